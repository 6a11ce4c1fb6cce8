// What a farmer does with the window, scenario by scenario, through real mouse and keyboard.

#include "OnGui.h"
#include "Person.h"
#include "QtPrinters.h"
#include "SampleFarm.h"
#include "WeightHistogram.h"
#include "WeightOverTime.h"
#include "WindowSession.h"

#include "register/FlockImport.h"
#include "register/Tdyra.h"
#include "results/FinishFetch.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

namespace {

const QString SendReady = QStringLiteral("Staven er nå klar til Paringer (ikke semin)\n"
                                         "Les tilbake data når du er ferdig.");

// What of a window a person cannot read whole, on the window's thread: a control outside its
// parent, smaller than it needs, or a wrapped text shorter than its lines. The cells of a table
// scroll and are left out; a spin box is judged whole, its own text box sized by it.
QStringList CutOff(QWidget* topLevel) {
    QStringList cut;
    for (QWidget* widget : topLevel->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const auto* parentArea = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
        if (parentArea || widget->parentWidget()->inherits("QAbstractItemView") ||
            widget->parentWidget()->inherits("QAbstractSpinBox") ||
            widget->objectName().startsWith(QLatin1String("qt_scrollarea")))
            continue;
        const QString name = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            cut << name + QStringLiteral(" outside its parent");
        // Text and boxes; a container is judged by what it holds.
        const bool showsText =
            qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTabBar*>(widget);
        const QSize least = widget->minimumSizeHint();
        if (showsText && (widget->width() < least.width() || widget->height() < least.height()))
            cut << name + QStringLiteral(" smaller than it needs");
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->wordWrap() && label->height() < label->heightForWidth(label->width()))
            cut << name + QStringLiteral(" cut off at the bottom");
        // Laid over another: a layout given less room than it needs.
        for (QWidget* sibling :
             widget->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling < widget && sibling->isVisible() && !sibling->isWindow() &&
                sibling->geometry().intersects(widget->geometry()))
                cut << name + QStringLiteral(" over ") + sibling->objectName();
    }
    return cut;
}

class WindowScenario : public ::testing::Test {
  protected:
    WindowSession session;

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

// The open dialog lists the portal's flock file, proposes the farm's own by its name, and shows
// its size and date whole. Qt's own dialog: Windows' is the system's.
TEST_F(WindowScenario, TheOpenDialogProposesTheFarmsFileAndShowsItWhole) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' own open dialog";
#endif
    useValidNumbers();
    const QString folder = session.dataFile(QStringLiteral("nedlastet"));
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FLOKK_SAMPLES "/1234567890S.Dat"),
                            folder + QStringLiteral("/1234567890S.Dat")));
    session.writeSetting(QStringLiteral("Mappa"), folder + QLatin1Char('/'));
    ASSERT_TRUE(session.open());
    Person::click(session.find<QWidget>("Button1"));
    ASSERT_TRUE(fileDialogInFront());
    auto* dialog =
        onGui([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); });
    auto* details = onGui([dialog] { return dialog->findChild<QTreeView*>("treeView"); });
    ASSERT_TRUE(details);
    ASSERT_TRUE(Person::waitUntil(
        [details] { return details->model()->rowCount(details->rootIndex()) > 0; }));
    EXPECT_EQ(onGui([dialog] { return dialog->findChild<QLineEdit*>("fileNameEdit")->text(); }),
              QStringLiteral("1234567890S.Dat"));
    Person::pause(300); // the columns sized to what they show
    for (int column = 1; column <= 3; ++column)
        EXPECT_GE(onGui([details, column] { return details->header()->sectionSize(column); }),
                  onGui([details, column] {
                      return static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column);
                  }))
            << "column " << column;
    Person::keys(QStringLiteral("Escape"));
}

// The grey send button says why when the pointer rests on it: the transfer utility is missing,
// and where it belongs.
TEST_F(WindowScenario, TheGreySendButtonSaysWhy) {
    useValidNumbers();
    ASSERT_TRUE(QFile::remove(session.dataFile(QStringLiteral("DIVaze.exe"))));
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 2);
    auto* send = session.find<QWidget>("ButtonSend");
    EXPECT_FALSE(onGui([send] { return send->isEnabled(); }));
    const auto [window, point] = onGui([send] {
        return std::pair{static_cast<unsigned long>(send->window()->winId()),
                         send->mapTo(send->window(), send->rect().center())};
    });
    Person::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                     QStringLiteral("--window"), QString::number(Person::xWindow(window)),
                     QString::number(point.x()), QString::number(point.y())});
    EXPECT_TRUE(Person::waitUntil(
        [] {
            return QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("DIVaze.exe"));
        },
        5000));
}

TEST_F(WindowScenario, ClicksMadeDuringATransferAreThrownAway) {
    ASSERT_EQ(session.simulator({QStringLiteral("--treg"), QStringLiteral("4")}), 0);
    useValidNumbers();
    ASSERT_TRUE(session.open());
    const QPoint importButton = placeOf("Button1");
    const QPoint portalButton = placeOf("ButtonFlokkreg");
    showPage(1);
    pickJob("RadioSend", 3);
    Person::click(session.find<QWidget>("ButtonSend"));
    Person::pause(1000);
    // Empty spots of the sending page, where the settings page has its buttons.
    Person::clickWindow(session.windowId(), importButton);
    Person::clickWindow(session.windowId(), portalButton);
    Person::keys(QStringLiteral("Tab"));

    EXPECT_EQ(session.waitForMessage(), SendReady);
    EXPECT_FALSE(fileDialogShows());
    ASSERT_TRUE(session.answerMessage());
    EXPECT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Under paring")));
    ASSERT_TRUE(session.answerMessage());
    Person::pause(500);
    EXPECT_FALSE(fileDialogShows());
    EXPECT_TRUE(session.messageText().isEmpty());
}

// The updater started and, a moment later, a send, as a farmer's quick keys do: each program's
// end is handled once, one after the other, and every message that comes can be answered.
TEST_F(WindowScenario, TheUpdaterAndASendInQuickSuccessionNeverLockTheWindow) {
    useValidNumbers();
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 3);
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 3);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 3; }));
    int sent = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        Person::keys(QStringLiteral("alt+d"));
        Person::pause(400 + 10 * attempt); // about when the updater's end is first looked for
        Person::keys(QStringLiteral("alt+n"));
        for (QString message = session.waitForMessage(6000); !message.isEmpty();
             message = session.waitForMessage(3000)) {
            sent += message == SendReady;
            ASSERT_TRUE(session.answerMessage())
                << "attempt " << attempt << ": \"" << message.toStdString()
                << "\" cannot be answered";
        }
        // Conditions run on the window's thread.
        ASSERT_TRUE(Person::waitUntil([this] {
            return !session.find<QLabel>("StatusText")
                        ->text()
                        .contains(QStringLiteral("vent litt"), Qt::CaseInsensitive);
        })) << "attempt "
            << attempt;
    }
    EXPECT_GT(sent, 0);
}

TEST_F(WindowScenario, AUtilityThatCrashesIsAFailedSend) {
    ASSERT_EQ(session.simulator({QStringLiteral("--krasj")}), 0);
    useValidNumbers();
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 4);
    Person::click(session.find<QWidget>("ButtonSend"));
    EXPECT_EQ(session.waitForMessage(),
              QStringLiteral("Sendinga gikk ikke bra.\nOverføringsprogrammet stoppet uventet "
                             "(signal 6). Ingenting er lest eller endret; prøv igjen."));
    EXPECT_TRUE(session.answerMessage());
}

TEST_F(WindowScenario, CloseAndStartLeaveTheWindowExactlyWhereItWas) {
    ASSERT_TRUE(session.open());
    const QRect first = settledFrame();
    const QRect screen =
        onGui([] { return QGuiApplication::primaryScreen()->availableGeometry(); });
    EXPECT_TRUE(screen.contains(first)) << "first start off screen";
    for (int start = 2; start <= 3; ++start) {
        ASSERT_TRUE(session.closeByHand());
        ASSERT_TRUE(session.open());
        EXPECT_EQ(settledFrame(), first) << "start " << start;
    }
}

// Maximized by a double click on the title bar, closed, started again and restored the same
// way: the frame from before the maximizing comes back.
TEST_F(WindowScenario, AWindowClosedMaximizedIsRestoredToItsFormerFrame) {
    ASSERT_TRUE(session.open());
    const QRect normal = settledFrame();
    const auto doubleClickTitleBar = [this] {
        const QRect outer = frame();
        Person::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(outer.left() + outer.width() / 2),
                         QString::number(outer.top() + 6), QStringLiteral("click"),
                         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                         QStringLiteral("80"), QStringLiteral("1")});
    };
    const auto maximized = [this] { return session.window()->isMaximized(); };
    doubleClickTitleBar();
    ASSERT_TRUE(Person::waitUntil(maximized));
    ASSERT_NE(settledFrame(), normal);
    ASSERT_TRUE(session.closeByHand());
    ASSERT_TRUE(session.open());
    ASSERT_TRUE(Person::waitUntil(maximized));
    settledFrame();
    doubleClickTitleBar();
    ASSERT_TRUE(Person::waitUntil([&] { return !maximized(); }));
    EXPECT_EQ(settledFrame(), normal);
}

TEST_F(WindowScenario, AStoredTitleBarAboveTheScreenIsBroughtBack) {
    session.writeSetting(QStringLiteral("VinduTop"), QStringLiteral("-20"));
    session.writeSetting(QStringLiteral("VinduVen"), QStringLiteral("100"));
    ASSERT_TRUE(session.open());
    const QRect placed = settledFrame();
    const QRect screen =
        onGui([] { return QGuiApplication::primaryScreen()->availableGeometry(); });
    EXPECT_GE(placed.top(), screen.top());
    EXPECT_EQ(placed.left(), 100);
}

TEST_F(WindowScenario, ARightNumberPassesOnTheFirstTabClick) {
    session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
    ASSERT_TRUE(session.open());
    Person::click(session.find<QWidget>("EditDyHo"));
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("7654321"));
    Person::clickTab(pages(), 1);
    Person::pause(700);
    EXPECT_EQ(session.messageText(), QString());
    EXPECT_EQ(page(), 1);
}

TEST_F(WindowScenario, ComingBackFromAnotherProgramKeepsThePage) {
    useValidNumbers();
    ASSERT_TRUE(session.open());
    showPage(1);
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--annet-program")});
    ASSERT_TRUE(other.waitForStarted());
    Person::xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QStringLiteral("Annet program"), QStringLiteral("mousemove"),
                     QStringLiteral("--window"), QStringLiteral("%1"), QStringLiteral("50"),
                     QStringLiteral("50"), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(Person::waitUntil([this] { return !session.window()->isActiveWindow(); }));
    Person::click(session.find<QWidget>("StatusBar1"));
    ASSERT_TRUE(Person::waitUntil([this] { return session.window()->isActiveWindow(); }));
    Person::pause(300);
    EXPECT_EQ(page(), 1);
    other.kill();
    other.waitForFinished();
}

TEST_F(WindowScenario, TheEndOfTheUpdaterLeavesThePageAndStatusAlone) {
    useValidNumbers();
    ASSERT_TRUE(session.open());
    const QString before = status();
    showPage(1);
    Person::click(session.find<QWidget>("ButtonStav1"));
    Person::pause(3500); // the check every 500 ms and the pause of 2 s
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(status(), before);
}

// A first start with the mouse: a click into the zeros of either box lets typing replace them.
TEST_F(WindowScenario, AClickIntoTheZerosLetsTypingReplaceThem) {
    ASSERT_TRUE(session.open());
    const auto text = [this](const char* box) {
        return onGui([this, box] { return session.find<QLineEdit>(box)->text(); });
    };
    for (const char* box : {"EditDyHo", "EditProdNr"}) {
        Person::click(session.find<QWidget>(box));
        Person::pause(200);
        Person::type(
            QString::fromLatin1(box == std::string("EditDyHo") ? "7654321" : "1234567890"));
    }
    EXPECT_EQ(text("EditDyHo"), QStringLiteral("7654321"));
    EXPECT_EQ(text("EditProdNr"), QStringLiteral("1234567890"));
}

// A first start worked through with the keyboard alone.
TEST_F(WindowScenario, TheKeyboardAloneReachesEverything) {
    ASSERT_TRUE(session.open());
    Person::type(QStringLiteral("1234567890"));
    Person::keys(QStringLiteral("Tab"));
    Person::type(QStringLiteral("7654321"));
    EXPECT_EQ(onGui([this] { return session.find<QLineEdit>("EditProdNr")->text(); }),
              QStringLiteral("1234567890"));
    EXPECT_EQ(onGui([this] { return session.find<QLineEdit>("EditDyHo")->text(); }),
              QStringLiteral("7654321"));
    Person::keys(QStringLiteral("alt+s"));
    ASSERT_TRUE(Person::waitUntil([this] { return pages()->currentIndex() == 1; }, 3000));
    Person::keys(QStringLiteral("alt+p"));
    auto* send = session.find<QWidget>("ButtonSend");
    for (int i = 0; i < 12 && !onGui([send] { return send->hasFocus(); }); ++i)
        Person::keys(QStringLiteral("Tab"));
    ASSERT_TRUE(onGui([send] { return send->hasFocus(); }));
    const QImage focused = onGui([send] { return send->grab().toImage(); });
    Person::keys(QStringLiteral("Tab"));
    ASSERT_TRUE(Person::waitUntil([send] { return !send->hasFocus(); }, 3000));
    EXPECT_NE(onGui([send] { return send->grab().toImage(); }), focused) << "no focus to see";
    Person::keys(QStringLiteral("shift+Tab"));
    ASSERT_TRUE(Person::waitUntil([send] { return send->hasFocus(); }, 3000));
    Person::keys(QStringLiteral("Return"));
    EXPECT_EQ(session.waitForMessage(), SendReady);
    EXPECT_TRUE(session.answerMessage());
    EXPECT_TRUE(session.answerMessage());
}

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

TEST_F(WindowScenario, PastingIsCutToTheLimitAndLosesLineBreaks) {
    useValidNumbers();
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    ASSERT_TRUE(session.open());
    const auto paste = [this](const char* box, const QString& text) {
        onGui([text] { QGuiApplication::clipboard()->setText(text); });
        Person::click(session.find<QWidget>(box));
        Person::keys(QStringLiteral("ctrl+a"));
        Person::keys(QStringLiteral("ctrl+v"));
        Person::pause(300);
        return onGui([this, box] { return session.find<QLineEdit>(box)->text(); });
    };
    EXPECT_EQ(paste("EditProdNr", QStringLiteral("123456789012345")), QStringLiteral("1234567890"));
    EXPECT_EQ(paste("EditDyHo", QStringLiteral("1234567\r\n;9")), QStringLiteral("1234567"));
    showPage(1);
    pickJob("RadioSend", 1);
    Person::clickTab(session.find<QWidget>("PaCoZefSort"), 0);
    EXPECT_EQ(paste("StavNedre", QStringLiteral("045,0\r\nEND\r\nMACRO")),
              QStringLiteral("045,0ENDMACRO"));
}

} // namespace

// The report of the last read-back, in a window of its own beside the main one: its counts, the
// table filtered to one kind of row through the keyboard, and the main window still at work.
TEST_F(WindowScenario, TheReportOfTheLastReadBackShowsWhatWasCorrected) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));

    session.setNow({2026, 5, 20, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    showPage(0);
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr) << onGui([] {
                                      QString s;
                                      for (QWidget* w : QApplication::topLevelWidgets())
                                          s += w->objectName() + (w->isVisible() ? "+" : "-") + " ";
                                      return s + (QApplication::activeWindow()
                                                      ? QApplication::activeWindow()->objectName()
                                                      : "none");
                                  }).toStdString();
    EXPECT_EQ(onGui([report] { return report->findChild<QLabel*>("ReportCounts")->text(); }),
              QString::fromStdString(fetched.summary));
    // The weights over an axis fitted to them, with a legend of what the colours are.
    const auto* histogram = onGui([report] { return report->findChild<WeightHistogram*>(); });
    ASSERT_TRUE(histogram);
    EXPECT_GT(onGui([histogram] { return histogram->scale().from; }), 0.0);
    EXPECT_EQ(onGui([histogram] { return histogram->legend().size(); }), 2u);
    EXPECT_EQ(onGui([histogram] { return histogram->legend().back().text; }),
              QStringLiteral("rettet"));

    Person::keys(QStringLiteral("alt+v")); // "Vis:" and its list of kinds
    Person::keys(QStringLiteral("Down"));  // "Rettede vekter"
    auto* table = onGui([report] { return report->findChild<QTableView*>("ReportTable"); });
    const auto column = [table](int section) {
        QStringList cells;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            cells << table->model()->index(row, section).data().toString();
        return cells;
    };
    const auto shown = [column] { return column(6); };
    ASSERT_TRUE(Person::waitUntil([&] { return shown().size() < 254; }));
    const QStringList corrected = onGui(shown);
    EXPECT_FALSE(corrected.isEmpty());
    for (const QString& outcome : corrected)
        EXPECT_TRUE(outcome.startsWith(QStringLiteral("rettet fra "))) << outcome.toStdString();

    // Every reading again, the heaviest first: "Vekt sendt" clicked twice, numbers as numbers.
    Person::keys(QStringLiteral("alt+v"));
    Person::keys(QStringLiteral("Up"));
    ASSERT_TRUE(Person::waitUntil([&] { return shown().size() > corrected.size(); }));
    auto* header = onGui([table] { return table->horizontalHeader(); });
    const auto sentWeight = [header](QWidget*) {
        return QPoint(header->sectionViewportPosition(5) + header->sectionSize(5) / 2,
                      header->height() / 2);
    };
    Person::click(header->viewport(), sentWeight);
    Person::pause(800); // two clicks, not a double click
    Person::click(header->viewport(), sentWeight);
    const auto weights = [column] {
        QList<double> kilograms;
        for (const QString& cell : column(5))
            if (!cell.isEmpty())
                kilograms << QLocale(QLocale::NorwegianBokmal).toDouble(cell);
        return kilograms;
    };
    EXPECT_TRUE(Person::waitUntil([&] {
        const QList<double> kilograms = weights();
        return !kilograms.isEmpty() && std::is_sorted(kilograms.rbegin(), kilograms.rend());
    })) << onGui([&] { return column(5); }).join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(onGui(weights).value(0), 100.0) << "the rams first";
    onGui([report] {
        const QString folder = qEnvironmentVariable("FLOKK_E2E_SHOTS");
        QDir().mkpath(folder);
        report->grab().save(QDir(folder).filePath(QStringLiteral("ReportWindow.png")));
    });

    // The upload file written again from the report, as it was.
    const QString upload = session.desktopFile(QStringLiteral("Dozozez1234567890.Txt"));
    QFile written(upload);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    written.close();
    ASSERT_TRUE(QFile::remove(upload));
    Person::click(onGui([report] { return report->findChild<QWidget*>("ButtonSkrivPaNytt"); }));
    EXPECT_EQ(session.waitForMessage(),
              QStringLiteral("Fila til Flokkreg er skrevet på nytt: ") + upload);
    ASSERT_TRUE(session.answerMessage());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);
    ASSERT_TRUE(Person::waitUntil([report] { return report->isActiveWindow(); }));

    Person::keys(QStringLiteral("Escape")); // closes the report, not the program
    ASSERT_TRUE(Person::waitUntil([this] { return session.window()->isActiveWindow(); }));
}

// Before sending: the counts per port under the sorting pages are what the send writes, and the
// weight page shows the animals' last weighing against the two limits.
TEST_F(WindowScenario, ThePreviewOfTheSortingIsWhatTheSendWrites) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    std::size_t animals = 0;
    flokk::ForEachRegisterAnimal(session.dataFile(QStringLiteral("Sauer.Data")).toStdString(),
                                 [&animals](const flokk::TsauO&) { ++animals; });
    session.setNow({2026, 9, 20, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 2);
    Person::click(session.find<QWidget>("ComboBoxDyr"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down Down")); // herd number and five digits
    // Read on the window's thread, as waitUntil's checks run there.
    const auto label = [this](const char* name) { return session.find<QLabel>(name)->text(); };
    const auto text = [&](const char* name) { return onGui([&] { return label(name); }); };
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 0);
    ASSERT_TRUE(Person::waitUntil([&] {
        return label("LabelSortWeights").startsWith(QStringLiteral("Etter siste veiing i arkivet"));
    })) << text("LabelSortWeights").toStdString();
    EXPECT_EQ(text("LabelSortPreview"),
              QStringLiteral("Vekta velger port for %1 dyr · Ikke med: 0").arg(animals));
    EXPECT_TRUE(onGui([this] { return session.find<QWidget>("SortHistogram")->isVisible(); }));

    // A lower limit typed moves the split at once.
    const QString before = text("LabelSortWeights");
    Person::click(session.find<QWidget>("StavNedre"));
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("030,0"));
    ASSERT_TRUE(Person::waitUntil([&] { return label("LabelSortWeights") != before; }));
    onGui([this] {
        const QString folder = qEnvironmentVariable("FLOKK_E2E_SHOTS");
        QDir().mkpath(folder);
        session.window()->grab().save(QDir(folder).filePath(QStringLiteral("SortPreview.png")));
    });

    // Own choice per port: the rest through port 1, ewe lambs kept through port 2.
    Person::clickTab(sorting, 1);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 1; }, 3000));
    Person::click(session.find<QWidget>("Port1"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down")); // "Resten"
    Person::click(session.find<QWidget>("Port2"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down")); // "Livlam (søyelam)"
    ASSERT_TRUE(Person::waitUntil(
        [this] { return session.find<QComboBox>("Port2")->currentIndex() == 1; }));
    const QString shown = text("LabelSortPreview");
    Person::click(session.find<QWidget>("ButtonSend"));
    EXPECT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Staven er nå klar til ")));
    ASSERT_TRUE(session.answerMessage());

    std::map<QString, int> byPort;
    QFile sent(session.dataFile(QStringLiteral("Dyr.txt")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    int lines = 0;
    for (const QByteArray& line : sent.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() < 2)
            continue;
        ++lines;
        ++byPort[QString::fromLatin1(fields[fields.size() - 2])];
    }
    EXPECT_GT(byPort["1"], 0);
    EXPECT_GT(byPort["2"], 0);
    EXPECT_EQ(shown, QStringLiteral("Port 1: %1 · Port 2: %2 · Port 3: %3 · Ingen port: %4 · "
                                    "Ikke med: %5")
                         .arg(byPort["1"])
                         .arg(byPort["2"])
                         .arg(byPort["3"])
                         .arg(byPort["0"])
                         .arg(static_cast<int>(animals) - lines));
}

// Nothing of the window is cut off, on every page, the report, the season and an animal's
// history included: at the farmer's scaling too (run again with QT_SCALE_FACTOR=1.5, where the
// pictures are kept to be looked at).
TEST_F(WindowScenario, NothingIsCutOff) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    session.setNow({2026, 9, 20, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_EQ(onGui([this] { return session.window()->devicePixelRatioF(); }), scale);
    const auto picture = [scale](QWidget* topLevel, const QString& name) {
        Person::pause(300);
        onGui([topLevel, name, scale] {
            const QString folder = qEnvironmentVariable("FLOKK_E2E_SHOTS");
            QDir().mkpath(folder);
            topLevel->grab().save(QDir(folder).filePath(
                QStringLiteral("%1-%2.png").arg(name).arg(qRound(scale * 100))));
        });
    };
    const auto whole = [](QWidget* topLevel) {
        return onGui([topLevel] { return CutOff(topLevel); }).join(QStringLiteral("; "));
    };

    for (int index : {2, 0, 1}) {
        showPage(index);
        EXPECT_EQ(whole(session.window()), QString()) << "page " << index;
    }
    pickJob("RadioSend", 2);
    chooseTagScheme();
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    for (int index : {1, 2, 3, 0}) {
        Person::clickTab(sorting, index);
        ASSERT_TRUE(
            Person::waitUntil([sorting, index] { return sorting->currentIndex() == index; }));
        EXPECT_EQ(whole(session.window()), QString()) << "sorting page " << index;
    }
    ASSERT_TRUE(
        Person::waitUntil([this] { return session.find<QWidget>("SortHistogram")->isVisible(); }));
    picture(session.window(), QStringLiteral("Sortering"));

    showPage(0);
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(whole(report), QString()) << "the report";
    picture(report, QStringLiteral("Rapport"));
    Person::keys(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::waitUntil([this] { return session.window()->isActiveWindow(); }));

    // The season and an animal's weighings, with a second weighing to show.
    QByteArray lamb;
    ASSERT_TRUE(WriteLaterWeighing(session.dataFile(QString()), lamb));
    ASSERT_GT(FetchLaterWeighing(session.dataFile(QString()), session.desktopFile(QString())), 0u);
    QWidget* season = openSeason();
    ASSERT_TRUE(season);
    EXPECT_EQ(whole(season), QString()) << "the season";
    picture(season, QStringLiteral("Sesongen"));
    auto* seasonTabs = onGui([season] { return season->findChild<QTabWidget*>("SeasonTables"); });
    Person::clickTab(seasonTabs, 2);
    ASSERT_TRUE(Person::waitUntil([seasonTabs] { return seasonTabs->currentIndex() == 2; }));
    EXPECT_EQ(whole(season), QString()) << "the delivery list";
    picture(season, QStringLiteral("Levering"));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    QWidget* history = openHistoryOf(lamb);
    ASSERT_TRUE(history);
    EXPECT_EQ(whole(history), QString()) << "the history";
    picture(history, QStringLiteral("Historikk"));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}

// Which lambs are ready: the season window's delivery tab, its day and a target changed with
// real keys, the list on paper.
TEST_F(WindowScenario, TheDeliveryListOnAChosenDayAndTarget) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    QByteArray lamb;
    ASSERT_NO_FATAL_FAILURE(fetchALaterWeighing(lamb));
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    QWidget* season = openSeason();
    ASSERT_TRUE(season);
    auto* tabs = onGui([season] { return season->findChild<QTabWidget*>("SeasonTables"); });
    Person::clickTab(tabs, 2);
    ASSERT_TRUE(Person::waitUntil([tabs] { return tabs->currentIndex() == 2; }));
    auto* day = onGui([season] { return season->findChild<QDateEdit*>("DeliveryDay"); });
    auto* ewes =
        onGui([season] { return season->findChild<QDoubleSpinBox*>("DeliveryTargetEwe"); });
    const auto counts = [season] {
        return onGui([season] { return season->findChild<QLabel*>("DeliveryCounts")->text(); });
    };
    EXPECT_EQ(onGui([day] { return day->date(); }), QDate(2026, 9, 21));
    const QString before = counts();
    ASSERT_FALSE(before.isEmpty());

    // A day later, by the day's own field and the arrow key.
    Person::click(day);
    Person::keys(QStringLiteral("Home Up"));
    EXPECT_TRUE(Person::waitUntil([day] { return day->date() == QDate(2026, 9, 22); }));
    // A target so low that every lamb weighed lately is ready.
    Person::click(ewes);
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("5"));
    Person::keys(QStringLiteral("Tab"));
    EXPECT_TRUE(Person::waitUntil([ewes] { return ewes->value() == 5.0; }));
    EXPECT_TRUE(Person::waitUntil([&before, season] {
        return season->findChild<QLabel*>("DeliveryCounts")->text() != before;
    })) << before.toStdString();

    // Price groups typed to end at 15 kg carcass: the lambs past it are "for tung", a group of
    // their own in the counts and the table, and the groups are kept for the next time.
    auto* steps = onGui([season] { return season->findChild<QLineEdit*>("DeliverySteps"); });
    Person::click(steps);
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("13,1-15,0"));
    Person::keys(QStringLiteral("Tab"));
    EXPECT_TRUE(Person::waitUntil([season] {
        return season->findChild<QLabel*>("DeliveryCounts")->text().contains(
            QStringLiteral("for tung "));
    })) << counts().toStdString();
    EXPECT_TRUE(onGui([season] {
        const QAbstractItemModel* table =
            season->findChild<QTableView*>("DeliveryTable")->model();
        return table->rowCount() > 0 && table->index(0, 10).data().toString() == "for tung" &&
               table->index(0, 9).data().toString() == "over 15,0";
    }));
    EXPECT_EQ(session.readSetting(QStringLiteral("Pristrinn")), QStringLiteral("13,1-15,0"));

    ASSERT_NO_FATAL_FAILURE(savePdf(season, QStringLiteral("Levering 22.09.2026.pdf")));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}

// The season at a glance: the year's weighings side by side and the animals no weighing read,
// saved as a PDF for the barn; an animal's weighings from a tag typed and from a row of the
// report.
TEST_F(WindowScenario, TheSeasonAndAnAnimalsHistory) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    QByteArray lamb;
    ASSERT_NO_FATAL_FAILURE(fetchALaterWeighing(lamb));
    ASSERT_FALSE(lamb.isEmpty());
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    QWidget* season = openSeason();
    ASSERT_TRUE(season);
    const auto rows = [](QWidget* window, const char* table) {
        return onGui([window, table] {
            return window->findChild<QTableView*>(QString::fromLatin1(table))->model()->rowCount();
        });
    };
    EXPECT_EQ(rows(season, "SeasonTable"), 2);
    EXPECT_EQ(rows(season, "NotSeenTable"), 0); // every animal weighed this year
    const auto* plot = onGui([season] { return season->findChild<WeightOverTime*>(); });
    ASSERT_TRUE(plot);
    EXPECT_EQ(onGui([plot] { return plot->legend().front().text; }),
              QStringLiteral("snittvekt lam"));

    ASSERT_NO_FATAL_FAILURE(savePdf(season, QStringLiteral("Sesongen 2026.pdf")));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_EQ(page(), 0) << "closing the season leaves the reading page in front";

    // A tag typed on the reading page: its two weighings, the second flagged.
    QWidget* history = openHistoryOf(lamb);
    ASSERT_TRUE(history);
    EXPECT_EQ(rows(history, "HistoryTable"), 2);
    EXPECT_EQ(onGui([history] {
                  return history->findChild<QTableView*>("HistoryTable")
                      ->model()
                      ->index(1, 6)
                      .data()
                      .toString();
              }),
              QStringLiteral("tilvekst over 500 g per dag"));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_EQ(page(), 0) << "closing the history leaves the reading page in front";

    // From the report of the last read-back: the neighbour's sheep named, a row's history.
    showPage(0);
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_TRUE(report);
    EXPECT_EQ(onGui([report] { return report->findChild<QLabel*>("ReportNeighbours")->text(); }),
              QStringLiteral("Nabodyr:\ndyrehold 7654321 (1 dyr): 765432100012"));
    auto* table = onGui([report] { return report->findChild<QTableView*>("ReportTable"); });
    const auto firstRow = [table](QWidget*) {
        return QPoint(table->columnViewportPosition(0) + 20, table->rowViewportPosition(0) + 5);
    };
    Person::click(table->viewport(), firstRow, 2);
    QWidget* rowHistory = windowInFront(QStringLiteral("HistoryWindow"));
    ASSERT_TRUE(rowHistory);
    EXPECT_TRUE(onGui([rowHistory] { return rowHistory->windowTitle(); }).endsWith(onGui([table] {
        return table->model()->index(0, 0).data().toString();
    })));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape(report));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_EQ(page(), 0) << "closing the report leaves the reading page in front";
}
