// The pictures of the README's first run: the sample farm through one whole cycle in the real
// window, under a window manager, with real input. Each picture is the window or message as it
// stands on the screen, frame included. FLOKK_PICTURES names the folder; the font is fixed, and
// the season is the generator's farm on fixed days of 2026, so that the pictures come out the
// same on any machine and any day.

#include "OnGui.h"
#include "Person.h"
#include "WindowSession.h"

#include "generator/SampleFarm.h"
#include "register/Tdyra.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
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

// The season the pictures walk through, 2026: the flock file downloaded in spring once the
// lambs are born, the spring weighing, the gathering's autumn weighing and a delivery after it.
constexpr int Season = 2026;
constexpr flokk::CalendarDateTime FlockFileDay{Season, 6, 1, 10, 0, 0, 0};
constexpr flokk::CalendarDateTime SpringDay{
    Season, flokk::samples::SpringWeighingMonth, flokk::samples::SpringWeighingDay, 10, 0, 0, 0};
constexpr flokk::CalendarDateTime AutumnDay{
    Season, flokk::samples::AutumnWeighingMonth, flokk::samples::AutumnWeighingDay, 10, 0, 0, 0};
constexpr flokk::CalendarDateTime DeliveryDay{Season, 9, 22, 10, 0, 0, 0};

// The sample farm's flock file as the portal's download of the day in the data folder's FOLDER,
// fetched at 08:00 that day; empty when it could not be placed.
QString PlaceTheSampleDownload(const WindowSession& session, const QString& folder,
                               const flokk::CalendarDateTime& day) {
    const QString download = session.dataFile(folder + QStringLiteral("/1234567890S.Dat"));
    QDir().mkpath(QFileInfo(download).path());
    const QByteArray flock = QByteArray::fromStdString(flokk::samples::SampleFarmOn(day).flockFile);
    QFile file(download);
    if (!file.open(QIODevice::WriteOnly) || file.write(flock) != flock.size() ||
        !file.setFileTime(
            QDateTime(QDate(day.year, static_cast<int>(day.month), static_cast<int>(day.day)),
                      QTime(8, 0)),
            QFileDevice::FileModificationTime))
        return QString();
    return download;
}

// The season's weighing of the day (the spring's or the autumn's) as a file for the simulator's
// --vekter, in the data folder; empty when it could not be written.
QString PlaceTheWeighing(const WindowSession& session, const flokk::CalendarDateTime& day) {
    const flokk::samples::SampleFarmFiles farm = flokk::samples::SampleFarmOn(day);
    const bool autumn = day.month == flokk::samples::AutumnWeighingMonth;
    const QByteArray lines =
        QByteArray::fromStdString(autumn ? farm.autumnWeighing : farm.springWeighing);
    const QString name = session.dataFile(autumn ? QStringLiteral("Haugen/Høstvekt.txt")
                                                 : QStringLiteral("Haugen/Vårvekt.txt"));
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    if (lines.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        return QString();
    return name;
}

// The work in the barn on the day of a weighing: the animals weighed as the sample farm's file
// of that weighing has them.
int WeighInTheBarn(const WindowSession& session, const flokk::CalendarDateTime& day) {
    const QString weighing = PlaceTheWeighing(session, day);
    if (weighing.isEmpty())
        return -1;
    return session.simulator({QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                              QStringLiteral("3"), QStringLiteral("--dato"),
                              QString::asprintf("%02u/%02u/%04d", day.day, day.month, day.year),
                              QStringLiteral("--vekter"), weighing});
}

// The heaviest lamb of the season's autumn weighing, by its tag; empty when the register holds
// none of its lambs.
QByteArray TheHeaviestLamb(const WindowSession& session) {
    QSet<QByteArray> lambs; // the season's, by their tags
    flokk::ForEachRegisterAnimal(
        session.dataFile(QStringLiteral("Sauer.Data")).toStdString(),
        [&lambs](const flokk::TsauO& sheep) {
            if (sheep.Sau.FodAr == Season)
                lambs << "1234567" + QByteArray::fromStdString(sheep.Nummer()).right(5);
        });
    QByteArray heaviest;
    double most = 0;
    const QByteArray lines =
        QByteArray::fromStdString(flokk::samples::SampleFarmOn(AutumnDay).autumnWeighing);
    for (const QByteArray& line : lines.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() < 3 || !lambs.contains(fields[0]))
            continue;
        const double kilograms = QString::fromLatin1(fields[1]).replace(u',', u'.').toDouble();
        if (kilograms > most) {
            most = kilograms;
            heaviest = fields[0];
        }
    }
    return heaviest;
}

// Sends the job on the sending page and answers the stick's message; false when none came.
bool SendTheJob(const WindowSession& session) {
    Person::click(session.find<QWidget>("ButtonSend"));
    return !session.waitForMessage().isEmpty() && session.answerMessage();
}

// Reads the job back on the reading page and answers its messages; false when it could not.
bool ReadTheJobBack(const WindowSession& session, int kind) {
    if (!session.showPage(0) || !session.pickJob("RadioLes", kind))
        return false;
    Person::click(session.find<QWidget>("ButtonLes"));
    while (!session.waitForMessage(3000).isEmpty())
        if (!session.answerMessage())
            return false;
    return Person::waitUntil([&session] { return session.window()->isActiveWindow(); });
}

// The tag scheme chosen on the sorting tab "Ikke sorter Opd stav" (the sorting tabs open after).
void ChooseTheTagScheme(const WindowSession& session) {
    Person::click(session.find<QWidget>("ComboBoxDyr"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down Down"));
}

// Closes the window as the farmer does at the end of a day, after the browser's end has started
// the window's pause of two seconds, and opens it again on another day of the season.
bool OpenAgainOn(WindowSession& session, const flokk::CalendarDateTime& day) {
    Person::pause(3000);
    if (!session.closeByHand())
        return false;
    session.setNow(day);
    return session.open();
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
    session.setNow(FlockFileDay);
    const QString download =
        PlaceTheSampleDownload(session, QStringLiteral("Nedlastet"), FlockFileDay);
    ASSERT_FALSE(download.isEmpty());
    ASSERT_TRUE(session.open());
    QWidget* window = session.window();

    // In spring, the farm's numbers, then the flock file from the portal.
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

    // The spring weighing, read back the same day.
    ASSERT_TRUE(OpenAgainOn(session, SpringDay));
    ASSERT_TRUE(session.showPage(1));
    ASSERT_TRUE(session.pickJob("RadioSend", 0));
    ChooseTheTagScheme(session);
    ASSERT_TRUE(SendTheJob(session));
    ASSERT_EQ(WeighInTheBarn(session, SpringDay), 0);
    ASSERT_TRUE(ReadTheJobBack(session, 0));

    // The gathering's autumn weighing, sorted by weight into the crate's three ports by the
    // limits the program proposes; the tag scheme is kept from the spring.
    ASSERT_TRUE(OpenAgainOn(session, AutumnDay));
    window = session.window();
    ASSERT_TRUE(session.showPage(1));
    ASSERT_TRUE(session.pickJob("RadioSend", 2));
    ASSERT_EQ(onGui([&session] { return session.find<QComboBox>("ComboBoxDyr")->currentIndex(); }),
              2);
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
    const QString upload = session.desktopFile(QStringLiteral("Dozozez1234567890.Txt"));
    QFile::remove(upload); // the spring's, sent to the portal then
    ASSERT_EQ(WeighInTheBarn(session, AutumnDay), 0);
    ASSERT_TRUE(session.showPage(0));
    ASSERT_TRUE(session.pickJob("RadioLes", 2));
    ASSERT_TRUE(Save(window, QStringLiteral("6-les-fra-staven")));
    Person::click(session.find<QWidget>("ButtonLes"));
    for (char step = 'a'; !session.waitForMessage(3000).isEmpty(); ++step) {
        ASSERT_TRUE(Save(ActiveDialog(), QStringLiteral("7%1-lest-tilbake").arg(QChar(step))));
        ASSERT_TRUE(session.answerMessage());
    }
    EXPECT_TRUE(QFile::exists(upload));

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

    // A week on: the season at a glance, the lambs ready for delivery and one lamb's weighings.
    const QByteArray lamb = TheHeaviestLamb(session);
    ASSERT_FALSE(lamb.isEmpty());
    ASSERT_TRUE(OpenAgainOn(session, DeliveryDay));
    window = session.window();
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
    session.setNow(AutumnDay);
    session.writeSetting(QStringLiteral("Malform"), QStringLiteral("nn"));
    const QString download = PlaceTheSampleDownload(session, QStringLiteral("Nedlasta"), AutumnDay);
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
    ChooseTheTagScheme(session);
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 0);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 0; }));
    ASSERT_TRUE(Save(window, QStringLiteral("nn-4-send-til-staven")));
    Person::click(session.find<QWidget>("ButtonSend"));
    ASSERT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Staven er no klar")));
    ASSERT_TRUE(Save(ActiveDialog(), QStringLiteral("nn-5-staven-er-klar")));
    ASSERT_TRUE(session.answerMessage());

    ASSERT_EQ(WeighInTheBarn(session, AutumnDay), 0);
    ASSERT_TRUE(ReadTheJobBack(session, 2));
    ASSERT_TRUE(session.showPage(0));
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(Save(report, QStringLiteral("nn-8-siste-lesing")));
    Person::keys(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::waitUntil([window] { return window->isActiveWindow(); }));
}
