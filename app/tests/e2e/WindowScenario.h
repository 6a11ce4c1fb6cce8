// The end-to-end scenarios' fixture: one window session per scenario, and the steps that
// several scenarios take (the sample farm's weighings archived, the first start, a PDF saved).

#pragma once

#include "OnGui.h"
#include "Person.h"
#include "QtPrinters.h"
#include "SampleFarm.h"
#include "WindowSession.h"

#include "language/ProgramTexts.h"

#include "register/FlockImport.h"
#include "results/FinishFetch.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>

inline const QString SendReady = QStringLiteral("Staven er nå klar til Paringer (ikke semin)\n"
                                                "Les tilbake data når du er ferdig.");

class WindowScenario : public ::testing::Test {
  protected:
    WindowSession session;

    // Every scenario starts in Bokmål, as a fresh program does, whatever the one before chose:
    // the core's texts are the process's, and some scenarios use the core before the window.
    void SetUp() override {
        onGui([] { InstallProgramTexts(flokk::WrittenForm::Bokmal, QString(), qApp); });
    }

    void useValidNumbers() {
        session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
        session.writeSetting(QStringLiteral("Dyh"), QStringLiteral("1234567"));
    }
    QTabWidget* pages() const { return session.find<QTabWidget>("Sidekontroll"); }
    int page() const {
        return onGui([this] { return pages()->currentIndex(); });
    }
    QString status() const {
        return onGui([this] { return session.find<QLabel>("StatusText")->text(); });
    }
    void showPage(int index) {
        ASSERT_TRUE(session.showPage(index)) << "page " << index << " did not come forward";
    }
    void pickJob(const char* group, int kind) { ASSERT_TRUE(session.pickJob(group, kind)); }
    // The sample farm imported and its autumn weighing (samples/jobb-2) fetched and archived
    // before the window opens.
    void fetchTheSampleFarmsAutumnWeighing(flokk::FetchReport& fetched) {
        useValidNumbers();
        const std::filesystem::path data = session.dataFile(QString()).toStdString();
        ASSERT_NO_THROW(flokk::ImportFlockFile(FLOKK_SAMPLES "/1234567890S.Dat", 1234567890,
                                               {2026, 2026}, data / "Sauer.Data", true));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FLOKK_SAMPLES "/jobb-2/Resultat.Txt"),
                                session.dataFile(QStringLiteral("Resultat.Txt"))));
        flokk::FinishFetchRequest fetch;
        fetch.jobKind = flokk::JobKind::AutumnWeighing;
        fetch.dataFolder = data;
        fetch.farm = TheSampleFarm(2026);
        fetch.uploadFolder = session.desktopFile(QString()).toStdString();
        fetch.now = {2026, 5, 20, 12, 0, 0, 0};
        fetched = flokk::FinishFetch(fetch);
        ASSERT_EQ(fetched.uploaded, 254u);
    }
    // A second weighing of the sample farm, four months after the first.
    void fetchALaterWeighing(QByteArray& tooHeavy) {
        const QString data = session.dataFile(QString());
        ASSERT_TRUE(WriteLaterWeighing(data, tooHeavy));
        ASSERT_GT(FetchLaterWeighing(data, session.desktopFile(QString())), 0u);
    }
    // The season's window, opened from the reading page.
    QWidget* openSeason() {
        showPage(0);
        Person::click(session.find<QWidget>("ButtonSesong"));
        return windowInFront(QStringLiteral("SeasonWindow"));
    }
    // An animal's history, from its tag typed on the reading page and Enter.
    QWidget* openHistoryOf(const QByteArray& tag) {
        showPage(0);
        Person::click(session.find<QWidget>("EditOremerke"));
        Person::type(QString::fromLatin1(tag));
        Person::keys(QStringLiteral("Return"));
        return windowInFront(QStringLiteral("HistoryWindow"));
    }
    // On paper: the window's PDF saved through Qt's own dialog answered as a person does, the
    // file whole, the window in front again.
    void savePdf(QWidget* window, const QString& name) {
        const QString pdf = session.dataFile(name);
        Person::click(onGui([window] { return window->findChild<QWidget*>("ButtonPdf"); }));
        ASSERT_TRUE(fileDialogInFront());
        Person::keys(QStringLiteral("End shift+Home"));
        Person::type(QDir::toNativeSeparators(pdf));
        Person::keys(QStringLiteral("Return"));
        EXPECT_EQ(session.waitForMessage(),
                  QStringLiteral("PDF-fila er lagret: ") + QDir::toNativeSeparators(pdf));
        ASSERT_TRUE(session.answerMessage());
        QFile saved(pdf);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
        ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));
    }
    // Closes a window of the program's with Escape, the main window coming back to the front.
    void closeWithEscape(QWidget* backTo = nullptr) {
        Person::keys(QStringLiteral("Escape"));
        QWidget* front = backTo ? backTo : session.window();
        ASSERT_TRUE(Person::waitUntil([front] { return front->isActiveWindow(); }));
    }
    // The first start: the numbers typed, and the flock file from the portal (written 30 April
    // 2011, the day before the window's clock) read through the open dialog.
    void firstStartAndImport() {
        const QString download = session.dataFile(QStringLiteral("nedlastet/1234567890S.Dat"));
        QDir().mkpath(QFileInfo(download).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(FLOKK_FLOCK_FIXTURE), download));
        {
            QFile file(download);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(QDateTime(QDate(2011, 4, 30), QTime(12, 0)),
                             QFileDevice::FileModificationTime);
        }
        ASSERT_TRUE(session.open());
        Person::type(QStringLiteral("1234567890"));
        Person::keys(QStringLiteral("Tab"));
        Person::type(QStringLiteral("1234567"));
        Person::click(session.find<QWidget>("Button1"));
        ASSERT_TRUE(fileDialogInFront());
        // The proposed name selected as both dialogs take it (Windows' name box has no ctrl+a).
        Person::keys(QStringLiteral("End shift+Home"));
        Person::type(QDir::toNativeSeparators(download));
        Person::keys(QStringLiteral("Return"));
        ASSERT_TRUE(Person::waitUntil(
            [this] { return session.window()->windowTitle().endsWith(QStringLiteral(" 4")); }));
        EXPECT_FALSE(QFile::exists(download));
    }
    // The first season's autumn weighing from the first start to the report of its read-back,
    // the stick's and the read-back's messages as given; the upload file's path.
    QString autumnWeighingFromTheFirstStart(const QString& ready, const QString& readBack) {
        session.writeSetting(QStringLiteral("Portal"),
                             QStringLiteral("https://portal.example/sau"));
        const QString opened = qEnvironmentVariable("FLOKK_E2E_OPENED");
        QFile::remove(opened);
        firstStartAndImport();
        if (::testing::Test::HasFatalFailure())
            return QString();

        showPage(1);
        pickJob("RadioSend", 2);
        chooseTagScheme();
        auto* sorting = session.find<QTabWidget>("PaCoZefSort");
        Person::clickTab(sorting, 0);
        EXPECT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 0; }, 3000));
        Person::click(session.find<QWidget>("ButtonSend"));
        EXPECT_EQ(session.waitForMessage(), ready);
        EXPECT_TRUE(session.answerMessage());

        EXPECT_EQ(session.simulator({QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                                     QStringLiteral("5"), QStringLiteral("--dato"),
                                     QStringLiteral("01/05/2011")}),
                  0);
        showPage(0);
        pickJob("RadioLes", 2);
        Person::click(session.find<QWidget>("ButtonLes"));
        EXPECT_TRUE(session.waitForMessage().startsWith(readBack))
            << session.messageText().toStdString();
        EXPECT_TRUE(session.messageText().endsWith(QStringLiteral("Dozozez1234567890.Txt")));
        EXPECT_TRUE(session.answerMessage());
        const QString upload = session.desktopFile(QStringLiteral("Dozozez1234567890.Txt"));
        EXPECT_TRUE(QFile::exists(upload)) << upload.toStdString();
        // The stand-in makes the file before it writes the address: wait for the line.
        EXPECT_TRUE(Person::waitUntil([opened] { return QFileInfo(opened).size() > 0; }));

        showPage(0); // a message brings the settings page forward
        // The window ignores clicks in its pause after the browser's end, which under Wine can
        // end later than the browser noted its address: a person clicks again.
        QWidget* report = nullptr;
        for (int click = 0; click < 3 && !report; ++click) {
            Person::click(session.find<QWidget>("ButtonVisLesing"));
            report = windowInFront(QStringLiteral("ReportWindow"), 3000);
        }
        EXPECT_NE(report, nullptr);
        if (report) {
            EXPECT_EQ(onGui([report] {
                          return report->findChild<QTableView*>("ReportTable")->model()->rowCount();
                      }),
                      4);
        }
        m_report = report;
        return upload;
    }
    QWidget* m_report = nullptr; // the report the last autumn weighing opened
    // Chooses the tag scheme "herd number and five digits" when none is chosen yet.
    void chooseTagScheme() {
        if (onGui([this] { return session.find<QComboBox>("ComboBoxDyr")->currentIndex(); }) >= 0)
            return;
        Person::click(session.find<QWidget>("ComboBoxDyr"));
        Person::keys(QStringLiteral("Escape"));
        Person::keys(QStringLiteral("Down Down Down"));
    }
    // Where a control sits in the window, in the window's own coordinates.
    QPoint placeOf(const char* name) const {
        return onGui([&] {
            QWidget* widget = session.find<QWidget>(name);
            return widget->mapTo(session.window(), widget->rect().center());
        });
    }
    bool fileDialogShows() const {
        return onGui([] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QFileDialog*>(widget) && widget->isVisible())
                    return true;
            return false;
        });
    }
    QRect frame() const {
        return onGui([this] { return session.window()->windowHandle()->frameGeometry(); });
    }
    // Waits until the window manager has framed the window and left it in place.
    QRect settledFrame() const {
        Person::waitUntil([this] {
            const QRect outer = session.window()->windowHandle()->frameGeometry();
            return outer.size() != session.window()->size() && outer.width() > 100;
        });
        QRect last;
        for (int i = 0, same = 0; i < 40 && same < 5; ++i) {
            Person::pause(100);
            const QRect now = frame();
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }
};
