// The farmer's whole cycle, from the first start to the registry's file, in Bokmål and in Nynorsk.

#include "WindowScenario.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

#include <gtest/gtest.h>

// The farmer's cycle: numbers, the flock file through the open dialog, every job to the stick
// with its sorting, the work in the barn, the read-back, the upload file and the portal.
TEST_F(WindowScenario, TheWholeCycle) {
    session.writeSetting(QStringLiteral("Portal"), QStringLiteral("https://portal.example/sau"));
    const QString opened = qEnvironmentVariable("FLOKK_E2E_OPENED");
    QFile::remove(opened);
    firstStartAndImport();
    if (HasFatalFailure())
        return;

    struct Job {
        int kind;
        int sortingPage; // 3: no sorting
        const char* caption;
    };
    // The weighing that is worked and read back goes last.
    const Job jobs[] = {{0, 1, "Vårvekter "},
                        {2, 2, "Høstvekt med disponering"},
                        {3, 3, "Paringer (ikke semin)"},
                        {4, 3, "Skanning lammetall."},
                        {1, 0, "Andre veginger (hver veiing må leses før neste)"}};
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.caption);
        showPage(1);
        pickJob("RadioSend", job.kind);
        chooseTagScheme();
        auto* sorting = session.find<QTabWidget>("PaCoZefSort");
        if (job.sortingPage != 3)
            Person::clickTab(sorting, job.sortingPage);
        ASSERT_TRUE(Person::waitUntil(
            [sorting, &job] { return sorting->currentIndex() == job.sortingPage; }, 3000));
        if (job.sortingPage == 1) {
            Person::click(session.find<QWidget>("Port1"));
            Person::keys(QStringLiteral("Escape"));
            Person::keys(QStringLiteral("Down")); // "Resten"
        }
        Person::click(session.find<QWidget>("ButtonSend"));
        EXPECT_EQ(session.waitForMessage(),
                  QStringLiteral("Staven er nå klar til ") + QString::fromUtf8(job.caption) +
                      QStringLiteral("\nLes tilbake data når du er ferdig."));
        ASSERT_TRUE(session.answerMessage());
        if (job.kind == 3) { // and how to register a ram
            ASSERT_TRUE(session.answerMessage());
        }
        QFile sent(session.dataFile(QStringLiteral("Prog.Txt")));
        QFile loaded(session.dataFile(QStringLiteral("stick/Prog.Txt")));
        ASSERT_TRUE(sent.open(QIODevice::ReadOnly) && loaded.open(QIODevice::ReadOnly));
        EXPECT_EQ(loaded.readAll(), sent.readAll());
    }
    QFile script(session.dataFile(QStringLiteral("Prog.Txt")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_TRUE(script.readAll().contains("0:045,0\r\n1:072,0\r\n"));

    ASSERT_EQ(session.simulator(
                  {QStringLiteral("--arbeid"), QStringLiteral("--seed"), QStringLiteral("5")}),
              0);
    showPage(0);
    pickJob("RadioLes", 1);
    Person::click(session.find<QWidget>("ButtonLes"));
    EXPECT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Det er lest inn 4 endringer")))
        << session.messageText().toStdString();
    ASSERT_TRUE(session.answerMessage());
    QFile upload(session.desktopFile(QStringLiteral("Dozozez1234567890.Txt")));
    ASSERT_TRUE(upload.open(QIODevice::ReadOnly));
    EXPECT_EQ(upload.readAll().count("\r\n"), 4);
    // The stand-in makes the file before it writes the address: wait for the line.
    ASSERT_TRUE(Person::waitUntil([opened] { return QFileInfo(opened).size() > 0; }));
    QFile browser(opened);
    ASSERT_TRUE(browser.open(QIODevice::ReadOnly));
    EXPECT_EQ(browser.readAll().trimmed(), QByteArray("https://portal.example/sau"));
}

// The first season's autumn weighing, from the first start to the registry's file: the numbers
// typed, the flock file read, the weighing sent sorted by weight, the work in the barn, the
// read-back and its report. Run by both builds; the upload file is copied to FLOKK_E2E_UPLOAD,
// where one is named, so that the two can be compared byte for byte.
TEST_F(WindowScenario, TheAutumnWeighingFromTheFirstStart) {
    const QString upload = autumnWeighingFromTheFirstStart(
        QStringLiteral("Staven er nå klar til Høstvekt med disponering\n"
                       "Les tilbake data når du er ferdig."),
        QStringLiteral("Det er lest inn 4 endringer"));
    if (HasFatalFailure())
        return;
    if (const QString copy = qEnvironmentVariable("FLOKK_E2E_UPLOAD"); !copy.isEmpty()) {
        QDir().mkpath(QFileInfo(copy).path());
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(upload, copy));
    }
    // The browser's end starts the window's pause of two seconds; the session must not close
    // the window inside it.
    Person::pause(3000);
}

// The same first start and autumn weighing for a farm that writes Nynorsk: the choice made on
// the settings page, the program started again, and every step, message and window in Nynorsk,
// while the stick's script and the registry's file are the same bytes as in Bokmål.
TEST_F(WindowScenario, TheFirstStartAndAWholeCycleInNynorsk) {
    // The choice, as a farmer makes it on the first start; it takes effect at the next.
    ASSERT_TRUE(session.open());
    auto* form = session.find<QComboBox>("ComboBoxMalform");
    ASSERT_NE(form, nullptr);
    Person::click(form);
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down"));
    ASSERT_TRUE(Person::waitUntil([form] { return form->currentIndex() == 1; }, 3000));
    ASSERT_TRUE(session.closeByHand());
    ASSERT_EQ(session.readSetting(QStringLiteral("Malform")), QStringLiteral("nn"));

    autumnWeighingFromTheFirstStart(
        QStringLiteral("Staven er no klar til Haustvekt med disponering\n"
                       "Les tilbake data når du er ferdig."),
        QStringLiteral("Det er lest inn 4 endringar"));
    ASSERT_NE(m_report, nullptr);
    EXPECT_EQ(onGui([this] { return session.find<QTabWidget>("Sidekontroll")->tabText(0); }),
              QStringLiteral("&Les inn utført jobb frå staven"));
    EXPECT_EQ(onGui([this] {
                  auto* filter = m_report->findChild<QComboBox*>(QStringLiteral("ReportFilter"));
                  return filter->itemText(filter->count() - 1);
              }),
              QStringLiteral("Ikkje lest tilbake"));
    QFile script(session.dataFile(QStringLiteral("Prog.Txt")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_TRUE(script.readAll().contains("0:045,0\r\n1:072,0\r\n")); // the stick's own words
    Person::pause(3000); // the window's pause after the browser, before the session closes it
}
