// The pictures of the README's first run: the sample farm through one whole cycle in the real
// window, under a window manager, with real input. Each picture is the window or message as it
// stands on the screen, frame included. FLOKK_PICTURES names the folder; the font is fixed so
// that the pictures come out the same on any machine.

#include "OnGui.h"
#include "Person.h"
#include "SampleFarm.h"
#include "WindowSession.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QDir PictureFolder() {
    const QString folder = qEnvironmentVariable("FLOKK_PICTURES");
    QDir().mkpath(folder);
    return QDir(folder);
}

// The top-level window as it stands on the screen, with the window manager's frame.
bool Save(QWidget* topLevel, const QString& name) {
    if (!topLevel)
        return false;
    Person::pause(400); // let it paint
    return onGui([topLevel, name] {
        const QRect frame = topLevel->windowHandle()->frameGeometry();
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(PictureFolder().filePath(name + QStringLiteral(".png")));
    });
}

// On the window's thread.
QWidget* ActiveDialogHere() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isActiveWindow() ? modal : nullptr;
}

// Waits until a dialog of the program has the focus; null after the timeout.
QWidget* ActiveDialog() {
    QWidget* dialog = nullptr;
    Person::waitUntil([&dialog] { return (dialog = ActiveDialogHere()) != nullptr; });
    return dialog;
}

// The sample flock file as the portal's download in the data folder's FOLDER, fetched at 08:00
// on the window's day; empty when it could not be placed.
QString PlaceTheSampleDownload(const WindowSession& session, const QString& folder) {
    const QString download = session.dataFile(folder + QStringLiteral("/1234567890S.Dat"));
    QDir().mkpath(QFileInfo(download).path());
    if (!QFile::copy(QStringLiteral(FLOKK_SAMPLES "/1234567890S.Dat"), download))
        return QString();
    QFile file(download);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime(QDate(2026, 5, 20), QTime(8, 0)),
                          QFileDevice::FileModificationTime))
        return QString();
    return download;
}

// The farm's numbers, typed as on the first start (the producer number's box has the focus).
void TypeTheFarmsNumbers() {
    Person::type(QStringLiteral("1234567890"));
    Person::keys(QStringLiteral("Tab"));
    Person::type(QStringLiteral("1234567"));
}

} // namespace

TEST(Pictures, OneWholeCycleWithTheSampleFarm) {
    ASSERT_FALSE(qEnvironmentVariable("FLOKK_PICTURES").isEmpty());
    onGui([] { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); });
    WindowSession session;
    session.setNow({2026, 5, 20, 10, 0, 0, 0});
    const QString download = PlaceTheSampleDownload(session, QStringLiteral("Nedlastet"));
    ASSERT_FALSE(download.isEmpty());
    ASSERT_TRUE(session.open());
    QWidget* window = session.window();

    // The farm's numbers, then the flock file from the portal.
    TypeTheFarmsNumbers();
    ASSERT_TRUE(Save(window, QStringLiteral("1-innstillinger")));
    Person::click(session.find<QWidget>("Button1"));
    ASSERT_TRUE(fileDialogInFront());
    Person::keys(QStringLiteral("End shift+Home"));
    Person::type(QDir::toNativeSeparators(download));
#ifndef Q_OS_WIN // Windows' own dialog is no window of the program's to picture
    ASSERT_TRUE(Save(ActiveDialog(), QStringLiteral("2-velg-dyrelista")));
#endif
    Person::keys(QStringLiteral("Return"));
    ASSERT_TRUE(Person::waitUntil([window] { return !window->windowTitle().endsWith(u' '); }));
    ASSERT_TRUE(Person::waitUntil([] { return ActiveDialogHere() == nullptr; }));
    ASSERT_TRUE(Save(window, QStringLiteral("3-dyrelista-lest-inn")));

    // An autumn weighing, sorted by weight into the crate's three ports.
    ASSERT_TRUE(session.showPage(1));
    ASSERT_TRUE(session.pickJob("RadioSend", 2));
    Person::click(session.find<QWidget>("ComboBoxDyr"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down Down"));
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 0);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 0; }));
    ASSERT_TRUE(Save(window, QStringLiteral("4-send-til-staven")));
#ifdef Q_OS_WIN
    return; // the README shows the Windows window at this step only
#endif
    Person::click(session.find<QWidget>("ButtonSend"));
    ASSERT_FALSE(session.waitForMessage().isEmpty());
    ASSERT_TRUE(Save(ActiveDialog(), QStringLiteral("5-staven-er-klar")));
    ASSERT_TRUE(session.answerMessage());

    // The work in the barn, then the records read back.
    ASSERT_EQ(session.simulator({QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                                 QStringLiteral("3"), QStringLiteral("--dato"),
                                 QStringLiteral("20/05/2026")}),
              0);
    ASSERT_TRUE(session.showPage(0));
    ASSERT_TRUE(session.pickJob("RadioLes", 2));
    ASSERT_TRUE(Save(window, QStringLiteral("6-les-fra-staven")));
    Person::click(session.find<QWidget>("ButtonLes"));
    for (char step = 'a'; !session.waitForMessage(3000).isEmpty(); ++step) {
        ASSERT_TRUE(Save(ActiveDialog(), QStringLiteral("7%1-lest-tilbake").arg(QChar(step))));
        ASSERT_TRUE(session.answerMessage());
    }
    EXPECT_TRUE(QFile::exists(session.desktopFile(QStringLiteral("Dozozez1234567890.Txt"))));

    // What the read-back did, record by record.
    ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));
    ASSERT_TRUE(session.showPage(0));
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(Save(report, QStringLiteral("8-siste-lesing")));
    Person::keys(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));

    // The next weighing, set up by the weights of this one.
    ASSERT_TRUE(session.showPage(1));
    ASSERT_TRUE(session.pickJob("RadioSend", 2));
    Person::clickTab(sorting, 0);
    ASSERT_TRUE(Person::waitUntil([&session] {
        return session.find<QLabel>("LabelSortWeights")->text().startsWith(QStringLiteral("Etter"));
    }));
    ASSERT_TRUE(Save(window, QStringLiteral("9-sortering-for-sending")));

    // Four months on, the farm weighed again: the season at a glance and one lamb's weighings.
    QByteArray lamb;
    ASSERT_TRUE(WriteLaterWeighing(session.dataFile(QString()), lamb));
    ASSERT_GT(FetchLaterWeighing(session.dataFile(QString()), session.desktopFile(QString())), 0u);
    ASSERT_TRUE(session.showPage(0));
    Person::click(session.find<QWidget>("ButtonSesong"));
    QWidget* season = windowInFront(QStringLiteral("SeasonWindow"));
    ASSERT_NE(season, nullptr);
    ASSERT_TRUE(Save(season, QStringLiteral("10-sesongen")));
    auto* seasonTabs =
        onGui([season] { return season->findChild<QTabWidget*>(QStringLiteral("SeasonTables")); });
    ASSERT_NE(seasonTabs, nullptr);
    Person::clickTab(seasonTabs, 2);
    ASSERT_TRUE(Person::waitUntil([seasonTabs] { return seasonTabs->currentIndex() == 2; }));
    ASSERT_TRUE(Save(season, QStringLiteral("12-levering")));
    Person::keys(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));
    ASSERT_TRUE(session.showPage(0));
    Person::click(session.find<QWidget>("EditOremerke"));
    Person::type(QString::fromLatin1(lamb));
    Person::keys(QStringLiteral("Return"));
    QWidget* history = windowInFront(QStringLiteral("HistoryWindow"));
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(Save(history, QStringLiteral("11-dyrets-historikk")));
}

// The first start and a weighing for a farm that writes Nynorsk: the settings page, the sending
// page, the stick's message and the report, each as the farmer sees it.
TEST(Pictures, TheFirstStartAndAWeighingInNynorsk) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the README shows the Nynorsk window from Linux";
#endif
    ASSERT_FALSE(qEnvironmentVariable("FLOKK_PICTURES").isEmpty());
    onGui([] { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); });
    WindowSession session;
    session.setNow({2026, 5, 20, 10, 0, 0, 0});
    session.writeSetting(QStringLiteral("Malform"), QStringLiteral("nn"));
    const QString download = PlaceTheSampleDownload(session, QStringLiteral("Nedlasta"));
    ASSERT_FALSE(download.isEmpty());
    ASSERT_TRUE(session.open());
    QWidget* window = session.window();

    TypeTheFarmsNumbers();
    ASSERT_TRUE(Save(window, QStringLiteral("nn-1-innstillingar")));
    Person::click(session.find<QWidget>("Button1"));
    ASSERT_TRUE(fileDialogInFront());
    Person::keys(QStringLiteral("End shift+Home"));
    Person::type(QDir::toNativeSeparators(download));
    Person::keys(QStringLiteral("Return"));
    ASSERT_TRUE(Person::waitUntil([window] { return !window->windowTitle().endsWith(u' '); }));
    ASSERT_TRUE(Person::waitUntil([] { return ActiveDialogHere() == nullptr; }));

    ASSERT_TRUE(session.showPage(1));
    ASSERT_TRUE(session.pickJob("RadioSend", 2));
    Person::click(session.find<QWidget>("ComboBoxDyr"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down Down"));
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 0);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 0; }));
    ASSERT_TRUE(Save(window, QStringLiteral("nn-4-send-til-staven")));
    Person::click(session.find<QWidget>("ButtonSend"));
    ASSERT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Staven er no klar")));
    ASSERT_TRUE(Save(ActiveDialog(), QStringLiteral("nn-5-staven-er-klar")));
    ASSERT_TRUE(session.answerMessage());

    ASSERT_EQ(session.simulator({QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                                 QStringLiteral("3"), QStringLiteral("--dato"),
                                 QStringLiteral("20/05/2026")}),
              0);
    ASSERT_TRUE(session.showPage(0));
    ASSERT_TRUE(session.pickJob("RadioLes", 2));
    Person::click(session.find<QWidget>("ButtonLes"));
    while (!session.waitForMessage(3000).isEmpty())
        ASSERT_TRUE(session.answerMessage());
    ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));
    ASSERT_TRUE(session.showPage(0));
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(Save(report, QStringLiteral("nn-8-siste-lesing")));
    Person::keys(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));
}
