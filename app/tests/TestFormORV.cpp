/*
 * Drives the real main window with Qt Test and checks what the farmer reads, what lands on disk
 * and which programs are started. A test fills the settings first and then calls open(), because
 * the window takes them in as it is built; after that it clicks and types as a user would.
 * Messages and file dialogs are answered by script and recorded, and the clock stands at noon on 1
 * May 2011. Most transfers go to a launcher that only records them, so the test itself writes the
 * utility's files and then reports its end; two tests run the simulator as a real process instead.
 * Settings, records, register and desktop are reset before each test, but the temporary folder is
 * shared, so other files last until something removes them.
 */
#include "BrowserStandIn.h"
#include "Config.h"
#include "FakeLauncher.h"
#include "FileDialog.h"
#include "Launcher.h"
#include "MessageBox.h"
#include "NorwegianQt.h"
#include "PathConvert.h"
#include "SingleInstance.h"
#include "TFormORV.h"
#include "TypingLimit.h"
#include "WeightHistogram.h"
#include "WindowPlacement.h"

#include "common/Archive.h"
#include "common/DateText.h"
#include "common/FarmNumbers.h"
#include "common/ShellFolder.h"
#include "register/FlockImport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#undef MessageBox // the window's own MessageBox, not Windows' macro
#endif

#include <functional>
#include <memory>

// Qt Test runs the private slots that return void and take no parameters, in the order they are
// declared. Helpers such as registerPath(), readFile() and fetch() stand among them and are passed
// over because they return something or take a parameter. A new helper there needs one or the
// other, or it runs as a test.
class TestFormORV : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_dataFolder;
    // The window is given a pointer to this store, so a test can both prepare values before open()
    // and look at what the window wrote after close(). init() empties the values but leaves the
    // store's locale as it is.
    MemorySettingsStore m_settings;
    FakeLauncher m_launcher;
    // Declared last and so destroyed first: the window has been given pointers to the settings and
    // the launcher above and works in the temporary folder.
    std::unique_ptr<TFormORV> m_window;

    // Looks a control up by its object name and type, at any depth in the window. A wrong name or
    // type ends the whole test program with the name printed, so callers can use the result
    // without testing it for null.
    template <typename T> T* find(const char* name) {
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QTabWidget* pages() { return find<QTabWidget>("Sidekontroll"); }
    QTabWidget* sorting() { return find<QTabWidget>("PaCoZefSort"); }

    // Builds and shows a window on the current settings. Without a launcher of its own a test gets
    // the recording one. When a window is already open, the new one is built before the old one is
    // deleted, so a test that needs the old one gone first calls m_window.reset(). A failed check
    // here leaves only open(); the test that called it carries on, with the failure already
    // recorded.
    void open(Launcher* launcher = nullptr,
              const std::function<void(TFormORV&)>& beforeShow = nullptr) {
        FormServices services;
        services.dataFolder = m_dataFolder.path();
        services.settings = &m_settings;
        services.launcher = launcher ? launcher : &m_launcher;
        // The fixed clock makes the age of a flock file predictable: one written at noon on 20
        // April 2011 is exactly 11 days old.
        services.now = [] { return flokk::CalendarDateTime{2011, 5, 1, 12, 0, 0, 0}; };
        // No pause at the end of a transfer, so tests need not sit it out.
        services.finishPauseMs = 0;
        // Upload files go to a folder beside the other test data, not to the desktop of whoever
        // runs the tests.
        services.desktopFolder = [this] {
            return m_dataFolder.filePath(QStringLiteral("desktop")).toStdString();
        };
        m_window = std::make_unique<TFormORV>(services);
        // Runs between building and showing, so a change such as a larger font already counts when
        // the window settles its first size.
        if (beforeShow)
            beforeShow(*m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Numbers that pass the page guard, which wants a producer number of at least 100000000 and a
    // herd number of at least 1000000. Call it before open(); a window already open has read its
    // settings.
    void useValidNumbers() {
        m_settings.values[QStringLiteral("Prod")] = QStringLiteral("1234567890");
        m_settings.values[QStringLiteral("Dyh")] = QStringLiteral("1234567");
    }

    // The register's animals, as the window's title counts them.
    int animalsInTitle() { return m_window->windowTitle().section(QLatin1Char(' '), -1).toInt(); }

    // Valid numbers, a tag scheme chosen, the send page in front and a job picked.
    void openOnTheSendPage(int jobKind) {
        useValidNumbers();
        // With a scheme stored the sorting tabs accept clicks from the start; without one they
        // stay grey and the sorting remains on page 3.
        m_settings.values[QStringLiteral("Merker")] = QStringLiteral("2");
        open();
        clickTab(pages(), 1);
        pickJob("RadioSend", jobKind);
    }

    // Clicks the middle of the tab as a user does, so the page guard gets its say, and the click
    // may be refused. Nothing is checked here; the caller looks at currentIndex() when the outcome
    // matters.
    void clickTab(QTabWidget* tabs, int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Picks a job by its number in a button group. The group's object name is the given one with
    // "Group" added, so "RadioSend" finds "RadioSendGroup", and kind is the button's id there. The
    // page with the buttons has to be in front, since the click goes to a point on the screen.
    void pickJob(const char* group, int kind) {
        auto* buttons = m_window->findChild<QButtonGroup*>(QString::fromLatin1(group) + "Group");
        QVERIFY(buttons);
        QAbstractButton* radio = buttons->button(kind);
        // A radio button answers clicks on its circle and caption only.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        // Shows that the click really hit the button; otherwise the checks that follow would be
        // about the job picked before.
        QVERIFY(radio->isChecked());
    }

  private slots:
    // Runs once, before the first test, so that the buttons and labels Qt supplies are Norwegian
    // throughout.
    void initTestCase() { InstallNorwegianQtTexts(*QCoreApplication::instance()); }
    // Runs before each test, and before each row of a test with data, so no row sees what the last
    // one left in the settings, the records or the register.
    void init() {
        flokk::SetStartYear(2011); // the year the window's clock says
        // lastImportStatus() makes American English the default locale; this takes it back for the
        // tests after it.
        QLocale::setDefault(QLocale::c());
        m_settings.values.clear();
        m_launcher.starts.clear();
        MessageBox::shown().clear();
        // Messages are answered at once, so one that a test did not foresee is recorded instead of
        // waiting for a click.
        MessageBox::setAnswerAlways(MessageBox::Answer::Ok);
        QFile::remove(m_dataFolder.filePath(QStringLiteral("DIVaze.exe")));
        QFile::remove(registerPath());
        // Removed as a folder, since one test puts a folder where the utility's error file
        // belongs.
        QDir(dataFile(QStringLiteral("errors.dat"))).removeRecursively();
        QDir(dataFile(QStringLiteral("Arkiv"))).removeRecursively();
        QDir(m_dataFolder.filePath(QStringLiteral("desktop"))).removeRecursively();
        // The desktop folder is emptied and made again, so an upload file found there was written
        // by the running test.
        QDir().mkpath(m_dataFolder.filePath(QStringLiteral("desktop")));
    }
    // Runs after each test, also a failed one. The window goes first, while a message from it
    // would still be answered; only then is the scripted answer taken away.
    void cleanup() {
        m_window.reset();
        MessageBox::setAnswerAlways(MessageBox::Answer::None);
    }

    void firstStartShowsTheZeroTextsAndNeverImported() {
        open();
        // The last word of the title is the number of animals, 0 here because there is no register
        // yet. animalsInTitle() reads that same word.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 0"));
        QCOMPARE(find<QLabel>("StatusText")->text(), QStringLiteral("Aldri hentet"));
        QCOMPARE(find<QLineEdit>("EditProdNr")->text(), QStringLiteral("0000000000"));
        QCOMPARE(find<QLineEdit>("EditDyHo")->text(), QStringLiteral("00000000000000"));
        // Page 2 is the settings page, where the two numbers are filled in; 0 is reading from the
        // stick and 1 is sending to it.
        QCOMPARE(pages()->currentIndex(), 2);
        QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentIndex(), -1);
    }

    // Tries seven ways off the settings page with numbers that are all zeros: a click, the wheel,
    // Left, Right, Home, Ctrl+Tab and Ctrl+Shift+Tab. Each has to give the message once and leave
    // the page where it is.
    void pageGuardRefusesEveryRouteWithoutFlicker() {
        open();
        QSignalSpy changes(pages(), &QTabWidget::currentChanged);
        QTabBar* bar = pages()->tabBar();
        const QString message = QStringLiteral(
            "Det er viktig at både produsentnummer og dyreholdsnummer er rett utfylt.");

        clickTab(pages(), 0);
        // One notch of the wheel, 120 units of angle, sent straight to the tab bar. sendEvent()
        // returns when it has been handled, so its message comes before those of the keys.
        QWheelEvent wheel(bar->rect().center(), bar->mapToGlobal(bar->rect().center()), {},
                          QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Home);
        // From a field inside the page, Ctrl+Tab reaches the tab widget by a different path than
        // keys pressed on the tab bar itself.
        find<QLineEdit>("EditProdNr")->setFocus();
        QTest::keyClick(find<QLineEdit>("EditProdNr"), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(find<QLineEdit>("EditProdNr"), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);

        QCOMPARE(MessageBox::shown().size(), 7);
        for (const QString& shown : MessageBox::shown())
            QCOMPARE(shown, message);
        QCOMPARE(pages()->currentIndex(), 2);
        // No change of page was signalled at all, which rules out a page that was switched and
        // then switched back, with a flicker in between.
        QCOMPARE(changes.count(), 0);
    }

    void pageGuardLimits_data() {
        QTest::addColumn<QString>("producer");
        QTest::addColumn<QString>("herd");
        QTest::addColumn<bool>("passes");
        // Both limits are inclusive: 100000000 and 1000000 pass together, and one less in either
        // number is enough to be refused. The last row has a herd number of the right length whose
        // value is 0, so counting digits would not do.
        QTest::newRow("both at the limit") << "100000000"
                                           << "1000000" << true;
        QTest::newRow("producer below") << "99999999"
                                        << "1000000" << false;
        QTest::newRow("herd below") << "100000000"
                                    << "999999" << false;
        QTest::newRow("seven zeros") << "1234567890"
                                     << "0000000" << false;
    }
    void pageGuardLimits() {
        QFETCH(QString, producer);
        QFETCH(QString, herd);
        QFETCH(bool, passes);
        m_settings.values[QStringLiteral("Prod")] = producer;
        m_settings.values[QStringLiteral("Dyh")] = herd;
        open();
        clickTab(pages(), 1);
        QCOMPARE(pages()->currentIndex(), passes ? 1 : 2);
        // The message and the refusal belong together: a page that opens shows nothing, and one
        // that is refused says why.
        QCOMPARE(MessageBox::shown().isEmpty(), passes);
    }

    void activationBringsTheSettingsPageBackWithoutHandlers() {
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        QCOMPARE(pages()->currentIndex(), 1);
        // Made after the click on the tab, so it counts only what the activation does.
        QSignalSpy changes(pages(), &QTabWidget::currentChanged);
        // Coming back to the window puts the settings page in front, but without currentChanged,
        // so whatever hangs on a change of page does not run.
        m_window->FormActivate();
        QCOMPARE(pages()->currentIndex(), 2);
        QCOMPARE(changes.count(), 0);
    }

    void jobKindDecidesTheSortingPages_data() {
        QTest::addColumn<int>("kind");
        // One entry for each sorting page, 0 to 3. Page 3, no sorting, is there for each job, and
        // the two limit fields go with page 0: jobs 1 and 2 show both, the other three show
        // neither.
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<bool>("limits");
        QTest::newRow("spring weighing") << 0 << QList<bool>{false, true, false, true} << false;
        QTest::newRow("other weighings") << 1 << QList<bool>{true, true, true, true} << true;
        QTest::newRow("autumn weighing") << 2 << QList<bool>{true, true, true, true} << true;
        QTest::newRow("matings") << 3 << QList<bool>{false, false, false, true} << false;
        QTest::newRow("scanning") << 4 << QList<bool>{false, false, false, true} << false;
    }
    void jobKindDecidesTheSortingPages() {
        QFETCH(int, kind);
        QFETCH(QList<bool>, visible);
        QFETCH(bool, limits);
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        pickJob("RadioSend", kind);
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(sorting()->isTabVisible(page), visible[page]);
            if (!visible[page])
                QVERIFY(!sorting()->isTabEnabled(page)); // hidden means unreachable too
        }
        // isHidden() asks whether the field itself was hidden. isVisible() would also be false for
        // a field on a page behind another, and could not tell the two apart.
        QCOMPARE(!find<QLineEdit>("StavNedre")->isHidden(), limits);
        QCOMPARE(!find<QLineEdit>("StavOvre")->isHidden(), limits);
        // Whatever the job, the sorting starts on page 3, so nothing is sorted until the farmer
        // chooses it.
        QCOMPARE(sorting()->currentIndex(), 3);
        QVERIFY(!find<QCommandLinkButton>("ButtonSend")->isEnabled()); // no DIVaze.exe here
    }

    // A register too large to be a flock's: the preview says so in its line, where a choice of job
    // would otherwise have ended the program.
    void aBrokenRegisterIsToldByThePreview() {
        QFile broken(dataFile(QStringLiteral("Sauer.Data")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // One byte over the largest size accepted, so the size alone has to be what stops it.
        QVERIFY(broken.resize(flokk::LargestRegisterBytes + 1)); // sparse: nothing is written
        broken.close();
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        const QString told = find<QLabel>("LabelSortPreview")->text();
        QVERIFY2(told.startsWith(QStringLiteral("Registeret")), qPrintable(told));
        QVERIFY(broken.remove());
        // A different job from the one already picked, so that the choice changes and the preview
        // is worked out again. With the file gone the line now tells of a missing register, which
        // shows that the earlier trouble is not remembered.
        pickJob("RadioSend", 2);
        QCOMPARE(find<QLabel>("LabelSortPreview")->text(),
                 QString::fromUtf8(flokk::RegisterMissingMessage));
    }

    // Reading becomes possible as soon as a job is picked, with no utility in the folder; sending
    // also requires DIVaze.exe to be there.
    void sendNeedsTheTransferUtilityReadDoesNot() {
        useValidNumbers();
        open();
        clickTab(pages(), 0);
        QVERIFY(!find<QCommandLinkButton>("ButtonLes")->isEnabled());
        pickJob("RadioLes", 3);
        QVERIFY(find<QCommandLinkButton>("ButtonLes")->isEnabled());

        QFile utility(m_dataFolder.filePath(QStringLiteral("DIVaze.exe")));
        // An empty file will do, because the button goes by whether the file exists and nothing is
        // started here.
        QVERIFY(utility.open(QIODevice::WriteOnly));
        utility.close();
        clickTab(pages(), 1);
        pickJob("RadioSend", 2);
        QVERIFY(find<QCommandLinkButton>("ButtonSend")->isEnabled());
        QVERIFY(find<QCommandLinkButton>("ButtonSend")->toolTip().isEmpty());

        // Grey, the button says why, naming the folder the utility belongs in.
        QVERIFY(utility.remove());
        // The utility went missing while the page was open. Leaving the page, coming back and
        // picking the job again makes the window look for it anew.
        clickTab(pages(), 2);
        clickTab(pages(), 1);
        pickJob("RadioSend", 2);
        auto* send = find<QCommandLinkButton>("ButtonSend");
        QVERIFY(!send->isEnabled());
        QVERIFY(send->toolTip().contains(QStringLiteral("DIVaze.exe")));
        // The folder is compared in the platform's own form, with backslashes on Windows, as the
        // tooltip writes it.
        QVERIFY(send->toolTip().contains(QDir::toNativeSeparators(m_dataFolder.path())));
    }

    void sortingPagesWaitForATagScheme() {
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        // The sorting tabs are tried by mouse and by keyboard, and neither may cause even a
        // passing change of page.
        QSignalSpy changes(sorting(), &QTabWidget::currentChanged);
        clickTab(sorting(), 0);
        sorting()->tabBar()->setFocus();
        QTest::keyClick(sorting()->tabBar(), Qt::Key_Left);
        QCOMPARE(sorting()->currentIndex(), 3);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!sorting()->isTabEnabled(1));
        QVERIFY(!sorting()->isTabEnabled(2));
        QVERIFY(MessageBox::shown().isEmpty()); // refused silently, the grey tabs saying why
        QVERIFY(sorting()->tabToolTip(1).contains(QStringLiteral("merketype")));
        // Page 3 needs no tag scheme, so its tab has nothing to explain.
        QVERIFY(sorting()->tabToolTip(3).isEmpty());

        auto* scheme = find<QComboBox>("ComboBoxDyr");
        // From no choice at all, Down goes to the first scheme. setCurrentIndex() would not do
        // here, because a combo box emits activated only for a choice made by the user.
        scheme->setFocus();
        QTest::keyClick(scheme, Qt::Key_Down); // a user's pick: activated
        QCOMPARE(scheme->currentIndex(), 0);
        QVERIFY(sorting()->isTabEnabled(1));
        QVERIFY(sorting()->isTabEnabled(2));
        QVERIFY(sorting()->tabToolTip(1).isEmpty());
        clickTab(sorting(), 1);
        QCOMPARE(sorting()->currentIndex(), 1);

        // Every change of main page sets the sorting back to page 3.
        clickTab(pages(), 2);
        clickTab(pages(), 1);
        QCOMPARE(sorting()->currentIndex(), 3);
    }

    // The line under the sorting tabs stands out while a weighing would go unsorted.
    void aWeighingAboutToGoUnsortedStandsOut() {
        // Job 1 is a weighing, and the sorting starts on page 3, so as things stand it would go
        // unsorted and the line is bold.
        openOnTheSendPage(1);
        auto* line = find<QLabel>("LabelSortPreview");
        QCOMPARE(sorting()->currentIndex(), 3);
        QVERIFY(line->font().bold());
        clickTab(sorting(), 2);
        QCOMPARE(sorting()->currentIndex(), 2);
        QVERIFY(!line->font().bold());
        // Matings leave only sorting page 3 visible, the same page that made the line bold for the
        // weighing. So the bold type depends on the job and the page together.
        pickJob("RadioSend", 3); // matings: nothing to sort
        QVERIFY(!line->font().bold());
    }

    // A command link's focus frame is seen: a line round the button of at least 3:1 against
    // what the button shows without the focus, as asked of focus indicators.
    void theFocusFrameOfACommandLinkIsSeen() {
        // Takes one picture of the button without the focus and one with it, and counts the pixels
        // whose contrast between the two is at least 3:1.
        useValidNumbers();
        open();
        auto* button = find<QCommandLinkButton>("Button1");
        find<QLineEdit>("EditProdNr")->setFocus();
        // The focus may move only when events have been handled. A picture taken too early would
        // show the frame in both, and no difference would be found.
        QTRY_VERIFY(!button->hasFocus());
        const QImage without = button->grab().toImage();
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        const QImage with = button->grab().toImage();
        // Relative luminance, 0 for black and 1 for white: each colour channel is made linear
        // first and then weighted by how bright it looks to the eye.
        const auto luminance = [](QRgb rgb) {
            const auto channel = [](int value) {
                const double c = value / 255.0;
                return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
                   0.0722 * channel(qBlue(rgb));
        };
        int seen = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const double a = luminance(with.pixel(x, y)), b = luminance(without.pixel(x, y));
                // The ratio is the lighter over the darker, each with 0.05 added, so black against
                // white gives 1.05 / 0.05 = 21. Against white, a grey of 148 in each channel gives
                // 3.03 and counts; a grey of 149 gives 2.995 and does not.
                seen += (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0;
            }
        // A one-pixel line round a button of 200 by 60 has 2 * 260 - 4 = 516 pixels, and 260 are
        // asked for. So about half the frame must stand out, which leaves room for softened
        // corners but not for a mere underline.
        QVERIFY2(seen >= with.width() + with.height(), qPrintable(QString::number(seen)));
    }

    // The weight axis runs over the weights shown, the limits kept inside it always: lambs of
    // 15 to 75 kg fill the plot, not a third of 0 to 200.
    void theWeightAxisFitsTheWeightsAndKeepsTheLimits() {
        using Limit = WeightHistogram::Limit;
        // A limit whose third member is false does not stretch the axis: 200 is among the limits
        // here, and yet the axis has to end at 85 or lower, close above the heaviest lamb of 75.
        const auto lambs = WeightHistogram::FittedScale(
            {15, 40, 75}, {Limit{60, "lam", false}, Limit{200, "voksne", false}});
        QVERIFY(lambs.from <= 15 && lambs.from >= 5);
        QVERIFY(lambs.to >= 75 && lambs.to <= 85);
        // Limits given without the third member do widen it. The weights run from 30 to 40 only,
        // but the axis has to reach from 20 to 90 to show both lines.
        const auto limits =
            WeightHistogram::FittedScale({30, 40}, {Limit{20, "A"}, Limit{90, "B"}});
        QVERIFY(limits.from <= 20 && limits.to >= 90);
        // With no weights the limits alone decide. Neither the one that is not a number nor the
        // negative one may spoil the result: 45 lies within the axis, which ends below 60.
        const auto typedOnly = WeightHistogram::FittedScale(
            {}, {Limit{45, "A"}, Limit{std::nan(""), "B"}, Limit{-1, "C"}});
        QVERIFY(typedOnly.from <= 45 && typedOnly.to >= 45 && typedOnly.to < 60);
        // At most 42 bins on an axis, whatever its length: one of 70 kg needs bins of at least
        // 1.67 kg.
        for (const auto& scale : {lambs, limits, typedOnly})
            QVERIFY((scale.to - scale.from) / scale.bin <= 42);
    }

    // The window keeps its size as the weights of the last weighing come and go on the page of
    // sorting by weight, so it never grows with them and stays grown.
    void theWindowDoesNotGrowWhenTheWeightsAppear() {
        openOnTheSendPage(2);
        clickTab(sorting(), 0);
        QCOMPARE(sorting()->currentIndex(), 0);
        // The part of the page that holds the weights is in place even before there are weights to
        // show.
        QVERIFY(find<QWidget>("SortWeights")->isVisible());
        QTest::qWait(50); // the layout settled
        // Both the least size and the actual size are compared. Were only the least size to grow,
        // the window would be pushed larger at some later layout.
        const QSize least = m_window->minimumSizeHint();
        const QSize size = m_window->size();
        find<QWidget>("SortHistogram")->show(); // as a weighing in the archive shows it
        // The text over the weights appears together with the plot, so both are put in before the
        // sizes are taken again.
        find<QLabel>("LabelSortWeights")->setText(QStringLiteral("Etter siste veiing"));
        QTest::qWait(50);
        QCOMPARE(m_window->minimumSizeHint(), least);
        QCOMPARE(m_window->size(), size);
    }

    // Nor does it grow when that page first comes forward: the limits' room counts from the start.
    void theWindowDoesNotGrowWhenTheWeightPageComesForward() {
        openOnTheSendPage(2);
        // Waits for the layout here too, so that a late first layout is not mistaken for growth
        // caused by the page.
        QTest::qWait(50);
        const QSize size = m_window->size();
        clickTab(sorting(), 0);
        QCOMPARE(sorting()->currentIndex(), 0);
        QTest::qWait(50);
        QCOMPARE(m_window->size(), size);
    }

    // The herd number takes 7 typed characters and the producer number 10, but a longer text set
    // by the program, such as the 14 zeros, is shown uncut.
    void typingIsLimitedButProgramTextStaysWhole() {
        open();
        auto* herd = find<QLineEdit>("EditDyHo");
        QCOMPARE(herd->text().size(), 14); // put there by the program
        herd->setFocus();
        herd->end(false);
        // The text is already past its limit, so the key adds nothing, and the zeros beyond the
        // limit are not cut off either.
        QTest::keyClicks(herd, "5");
        QCOMPARE(herd->text(), QStringLiteral("00000000000000"));
        herd->clear();
        // Of nine digits typed into an empty box the first seven stay and the last two are
        // refused.
        QTest::keyClicks(herd, "123456789");
        QCOMPARE(herd->text(), QStringLiteral("1234567"));

        auto* producer = find<QLineEdit>("EditProdNr");
        producer->setFocus();
        producer->clear();
        QTest::keyClicks(producer, "123456789012");
        QCOMPARE(producer->text(), QStringLiteral("1234567890"));
    }

    // A key's handler sees the text before it: the import's shortcut pressed in the box, where
    // the focus stays, proposes the file of the number as it stood before the last key; leaving
    // the box takes the whole number.
    void aKeySeesTheTextBeforeIt() {
        open();
        auto* producer = find<QLineEdit>("EditProdNr");
        producer->setFocus();
        // Text set by the program counts at once; it is the key typed next that the handler has
        // not yet seen. The box then reads 123456789 while the number in use is still 12345678.
        producer->setText(QStringLiteral("12345678"));
        QTest::keyClicks(producer, "9");
        // An empty name means that the dialog was cancelled, so nothing is imported and only the
        // proposed name is looked at.
        FileDialog::instance()->setNextFileName(QString());
        QTest::keyClick(producer, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(FileDialog::instance()->lastRequest().proposedName,
                     QStringLiteral("12345678S.Dat"));
        // The shortcut works without moving the focus. Had the focus left the box, the whole
        // number would have been taken and the first proposal would have had nine digits.
        QCOMPARE(QApplication::focusWidget(), producer);
        find<QLineEdit>("EditDyHo")->setFocus(); // leaving the box
        FileDialog::instance()->setNextFileName(QString());
        QTest::keyClick(find<QLineEdit>("EditDyHo"), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(FileDialog::instance()->lastRequest().proposedName,
                     QStringLiteral("123456789S.Dat"));
    }

    void pastedTextIsCutAndCleaned_data() {
        // The text before an edit, the text the edit would give, the limit in characters, with 0
        // for no limit, and what should be left.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::newRow("15 digits over 10") << "0000000000"
                                           << "123456789012345" << 10 << "1234567890";
        QTest::newRow("into a longer program text") << "00000000000000"
                                                    << "000000070000000" << 7 << "00000000000000";
        // Nine characters against a limit of 7: the two too many come off the end of what was
        // pasted, so "abcdefg" becomes "abcde" and the 2 after it survives. Cutting the end of the
        // whole text would have lost that 2.
        QTest::newRow("cut where it went in") << "12"
                                              << "1abcdefg2" << 7 << "1abcde2";
        QTest::newRow("line break in a limit") << "045,0"
                                               << "045,0\r\nEND" << 0 << "045,0END";
        // The tab is taken out before the length is counted, so all seven digits stay. Cutting to
        // seven characters first would have lost the final 7.
        QTest::newRow("tab in the herd") << ""
                                         << "123\t4567" << 7 << "1234567";
        QTest::newRow("a deletion stays") << "1234567"
                                          << "12367" << 7 << "12367";
    }
    void pastedTextIsCutAndCleaned() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        // Tried on plain texts with no box involved, so each row shows the rule alone.
        QCOMPARE(TypingLimit::limited(before, after, limit).text, kept);
    }

    void settingsRoundTrip() {
        // The stored date is in Norwegian form. 9 April 1900 is day 100 counted from 30 December
        // 1899, the earliest day that is shown as a last import.
        m_settings.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
        m_settings.values = {
            {"Prod", "1234567890"}, {"Dyh", "7654321"},       {"VinduHi", "480"},
            {"VinduBr", "500"},     {"VinduTop", "40"},       {"VinduVen", "30"},
            {"Merker", "2"},        {"Hentet", "09.04.1900"}, {"Mappa", "/tmp/x/"}};
        open();
        QCOMPARE(find<QLineEdit>("EditProdNr")->text(), QStringLiteral("1234567890"));
        QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentIndex(), 2);
        QVERIFY(find<QLabel>("StatusText")->text().contains(QStringLiteral("1900")));
        FileDialog::instance()->setNextFileName(QString());
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder, QStringLiteral("/tmp/x/"));
        // The store is emptied before the window closes, so each value found afterwards was
        // written by the closing and is not simply left from the start.
        const auto before = m_settings.values;
        m_settings.values.clear();
        m_window->close();
        for (const char* key : {"Prod", "Dyh", "Merker", "Hentet", "Mappa"})
            QCOMPARE(m_settings.values.value(key), before.value(key));
        // Only their presence is checked: the window's least size and the platform may change the
        // stored frame.
        for (const char* key : {"VinduHi", "VinduBr", "VinduTop", "VinduVen"})
            QVERIFY(m_settings.values.contains(key));
        // The portal's address is written with its default, and a changed one is kept.
        QCOMPARE(m_settings.values.value("Portal"), QStringLiteral("https://flokkreg.example/sau"));
        open();
        // Changed in the store while the window is open, so the closing must not put back the
        // address it started with.
        m_settings.values["Portal"] = QStringLiteral("https://portal.example/sau");
        m_window->close();
        QCOMPARE(m_settings.values.value("Portal"), QStringLiteral("https://portal.example/sau"));
        // init() does not touch the store's locale, so it is put back here for the tests that
        // follow.
        m_settings.setLocale(QLocale::system());
    }

    // Maximized, the window is remembered so, with the size it had before for when the farmer
    // restores it.
    void aMaximizedWindowIsRememberedWithItsNormalSize() {
        m_settings.values = {
            {"VinduHi", "480"}, {"VinduBr", "500"}, {"VinduTop", "40"}, {"VinduVen", "30"}};
        open();
        const QSize normal = m_window->frameGeometry().size(); // at least the window's least size
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        // Maximizing can take effect some time after isMaximized() says so; the window is closed
        // only when its frame has really changed.
        QTRY_VERIFY(m_window->frameGeometry().size() != normal);
        m_window->close();
        QCOMPARE(m_settings.values.value("VinduMaks"), QStringLiteral("1"));
        // The normal size is stored, not the maximized one, and it is the frame's size with
        // borders and title bar.
        QCOMPARE(m_settings.values.value("VinduBr").toInt(), normal.width());
        QCOMPARE(m_settings.values.value("VinduHi").toInt(), normal.height());

        open();
        QTRY_VERIFY(m_window->isMaximized());
        // The restored window has to find its normal size from the stored values, since this
        // window has not been anything but maximized so far.
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMaximized());
        // Within a border's width: a frame not yet known at the start is not taken off.
        QTRY_VERIFY(qAbs(m_window->frameGeometry().width() - normal.width()) <= 20);
        m_window->close();
        QCOMPARE(m_settings.values.value("VinduMaks"), QStringLiteral("0"));
    }

    void storedTagSchemeOutOfRangeChoosesNone() {
        // The schemes are numbered 0 to 2, so these are one below, one above and something that is
        // not a number. All three leave the box with no choice.
        for (const char* stored : {"-1", "3", "x"}) {
            m_settings.values[QStringLiteral("Merker")] = QString::fromLatin1(stored);
            open();
            QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentIndex(), -1);
            QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentText(), QString());
            // Deleted before the next value is stored, so each value is met by a window that is
            // just starting.
            m_window.reset();
        }
    }

    void lastImportStatus_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("status");
        QTest::newRow("never") << ""
                               << "Aldri hentet";
        QTest::newRow("unreadable") << "i morgen"
                                    << "Aldri hentet";
        // 8 April 1900 is day 99 counted from 30 December 1899. Days below 100 count as no import
        // at all, and noon on that day is 99.5, still below; 9 April is day 100 and is shown.
        QTest::newRow("day 99") << "4/8/1900"
                                << "Aldri hentet";
        QTest::newRow("day 99 at noon") << "4/8/1900 12:00:00 PM"
                                        << "Aldri hentet";
        QTest::newRow("day 100") << "4/9/1900"
                                 << "Sist hentet 09/04/1900 kl 00:00";
        QTest::newRow("with time") << "12/17/2026 7:05:09 AM"
                                   << "Sist hentet 17/12/2026 kl 07:05";
        // A year of two digits is not guessed at: neither 1926 nor 2026 is shown.
        QTest::newRow("two-digit year") << "12/17/26"
                                        << "Aldri hentet";
    }
    void lastImportStatus() {
        QFETCH(QString, stored);
        QFETCH(QString, status);
        // Both the default locale and the store's are American, so the month comes first in what
        // is stored. The status line still puts the day first, and it leaves the seconds out.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_settings.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_settings.values[QStringLiteral("Hentet")] = stored;
        open();
        QCOMPARE(find<QLabel>("StatusText")->text(), status);
        m_settings.setLocale(QLocale::system());
    }

    void aWindowStoredOffScreenOpensOnThePrimaryScreen() {
        // Far above and far to the right of an ordinary screen, as when a second screen has been
        // taken away.
        m_settings.values = {{"VinduTop", "-9000"}, {"VinduVen", "12000"}};
        open();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.intersects(m_window->frameGeometry()));
        m_window.reset();
        m_settings.values = {{"VinduTop", "20"}, {"VinduVen", "10"}};
        open();
        // A position that can be reached is kept to the pixel: VinduVen is the frame's x and
        // VinduTop its y.
        QCOMPARE(m_window->frameGeometry().topLeft(), QPoint(10, 20));
    }

    void aStoredFrameIsMovedOnlyWhenItsTitleBarCannotBeReached_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("placed");
        // Two screens side by side; the frame is 500 by 400.
        QTest::newRow("on the first") << QPoint(10, 20) << QPoint(10, 20);
        QTest::newRow("on the second") << QPoint(1300, 100) << QPoint(1300, 100);
        // Moved down just enough for the title bar to be grasped; x is left alone.
        QTest::newRow("title bar above the top") << QPoint(100, -20) << QPoint(100, 0);
        // From x -300 a frame 500 wide still has 200 pixels on the screen, enough of its title bar
        // to drag it by, so it stays.
        QTest::newRow("left half off the screen") << QPoint(-300, 50) << QPoint(-300, 50);
        // 1280 - 500 = 780 puts the right edge at the screen's edge; y 300 already fits and is
        // kept.
        QTest::newRow("a screen that has gone") << QPoint(5000, 300) << QPoint(780, 300); // primary
        // 1024 - 400 = 624, so the whole frame stands on the screen with its foot at the bottom.
        QTest::newRow("below every screen") << QPoint(200, 2000) << QPoint(200, 624);
    }
    void aStoredFrameIsMovedOnlyWhenItsTitleBarCannotBeReached() {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, placed);
        // The screens are passed in, so the rule can be tried for two of them on a machine with
        // one. The first is the primary one.
        const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)};
        QCOMPARE(WindowPlacement::outerFrame(QSize(500, 400), stored, screens),
                 QRect(placed, QSize(500, 400)));
    }

    void theLeastWidthToFitAShortScreen_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("widest");
        QTest::addColumn<int>("width");
        // A wrapped text: 700 pixels tall at 500 wide, a line of 20 fewer for every 40 wider.
        QTest::newRow("fits as it is") << 700 << 1000 << 500;
        // 40 pixels too tall at 500, which takes two lines fewer and so 2 * 40 = 80 pixels more
        // width.
        QTest::newRow("fits wider") << 660 << 1000 << 580;
        QTest::newRow("fits only at the widest") << 600 << 700 << 700;
        // At 1000 the height is 700 - 20 * 12 = 460, still over 300. That height is reached
        // already at 500 + 12 * 40 = 980, and the narrowest width giving it is chosen.
        QTest::newRow("never fits: as short as it gets") << 300 << 1000 << 980;
        // The 10 pixels on offer are less than the 40 that would save a line, so widening gains
        // nothing and the width stays.
        QTest::newRow("never fits, and no shorter wider") << 300 << 510 << 500;
        QTest::newRow("no wider than its least") << 600 << 400 << 500;
    }
    void theLeastWidthToFitAShortScreen() {
        QFETCH(int, room);
        QFETCH(int, widest);
        QFETCH(int, width);
        // The whole-number division gives steps, as wrapped text does: from 500 to 539 the height
        // is 700, and at 540 it drops to 680.
        const auto heightAt = [](int w) { return 700 - 20 * ((w - 500) / 40); };
        QCOMPARE(WindowPlacement::leastWidthToFit(500, widest, room, heightAt), width);
    }

    // On a short screen (a laptop's, less its taskbar) the window is wider rather than reaching
    // under the taskbar, and its pages still have the lines their texts need.
    void aShortScreenGetsAWiderWindowNotATallerOne() {
        // As Windows' fonts do, and more: the help beside the jobs takes more lines than the
        // jobs, more than the test's screen holds at the window's least width (800 pixels
        // offscreen, 1024 on the virtual desktop under Wine).
        open(nullptr, [](TFormORV& window) {
            auto* help = window.findChild<QLabel*>(QStringLiteral("Label6"));
            QFont font = help->font();
            // Three quarters larger, 16 pixels becoming 28. QFontInfo gives the size really in
            // use, since a font set in points has no pixel size of its own to read.
            font.setPixelSize(QFontInfo(font).pixelSize() * 7 / 4);
            help->setFont(font);
        });
        const QRect screen = m_window->screen()->availableGeometry();
        const QSize hint = m_window->minimumSizeHint();
        QTRY_VERIFY(screen.contains(m_window->frameGeometry()));
        // Wider than the least width its contents ask for, so the fit on the screen was gained by
        // widening.
        QVERIFY(m_window->width() > hint.width());
        // At its least width it would have reached under the screen's foot.
        m_window->setMinimumSize(hint);
        // The minimum has to be lowered before this, because resize() does not go below it.
        m_window->resize(hint);
        // Waits until the pages have followed the window, with the same margin on both sides, so
        // the heights are worked out for the narrow width.
        QTRY_COMPARE(pages()->width(), hint.width() - 2 * pages()->x());
        // With ample room nothing makes the window widen, so this is the height it needs at its
        // least width, and it is more than the screen has.
        const int tall = m_window->leastSizeWithin(QSize(4000, 4000)).height();
        QVERIFY(tall > screen.height());

        // A room between that height and the least it gets at a laptop's width.
        const QSize shortest = m_window->leastSizeWithin(QSize(1366, 0));
        // Halfway between the two heights, 800 for 900 and 700, say. The least width is then too
        // tall and a wider one will do, so the search has something to find.
        const QSize room(1366, (tall + shortest.height()) / 2);
        const QSize fitted = m_window->leastSizeWithin(room);
        QVERIFY2(fitted.height() <= room.height(), qPrintable(QString::number(fitted.height())));
        QVERIFY(fitted.width() > hint.width() && fitted.width() <= shortest.width());
        m_window->setMinimumSize(fitted);
        m_window->resize(fitted);
        for (int index = 0; index < pages()->count(); ++index) {
            pages()->setCurrentIndex(index);
            QWidget* page = pages()->currentWidget();
            // A page gets its size when it comes forward, so its height is not looked at until its
            // width matches that of the first page.
            QTRY_COMPARE(page->width(), pages()->widget(0)->width());
            // The height the page's texts need when wrapped at this width has to fit in the height
            // it has; otherwise lines would be cut off.
            QVERIFY2(page->layout()->totalMinimumHeightForWidth(page->width()) <= page->height(),
                     qPrintable(page->objectName()));
        }
    }

    void portalOpensInTheBrowserWithoutWaiting() {
        m_settings.values[QStringLiteral("Portal")] = QStringLiteral("https://portal.example/sau");
        open();
        QTest::mouseClick(find<QCommandLinkButton>("ButtonFlokkreg"), Qt::LeftButton);
        QCOMPARE(m_launcher.starts.size(), 1);
        const QString address = QStringLiteral("https://portal.example/sau");
#ifdef Q_OS_WIN // the shell's open action, as a double-click on a link does
        QCOMPARE(m_launcher.starts[0].program, QStringLiteral("rundll32.exe"));
        QCOMPARE(m_launcher.starts[0].arguments,
                 (QStringList{QStringLiteral("url.dll,FileProtocolHandler"), address}));
#else
        QCOMPARE(m_launcher.starts[0].program, QStringLiteral("xdg-open"));
        QCOMPARE(m_launcher.starts[0].arguments, QStringList{address});
#endif
        // Not waited for: the browser's end is of no interest, and a transfer is the kind of start
        // that waits.
        QVERIFY(!m_launcher.starts[0].wait);

        // The fake launcher uses this up in its next start and reports the error from inside it,
        // so the message is there as soon as the click returns.
        m_launcher.failNextStart = true;
        QTest::mouseClick(find<QCommandLinkButton>("ButtonFlokkreg"), Qt::LeftButton);
        // value(0) gives an empty text when nothing was shown, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral(
                     "Går til innlogging på Flokkreg med internett explorer, gikk ikke bra."));
    }

    // Every control can be reached by a screen reader and by Alt and a letter, and the marks for
    // the letters change no text the farmer reads.
    void controlsAreNamedAndTheirLettersDoNotClash() {
        open();
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            // Parts that Qt builds into other controls are left out: the buttons of a tab bar and
            // the edit field inside a combo box. The control around them is what needs the name.
            const bool control =
                (qobject_cast<QAbstractButton*>(widget) &&
                 !qobject_cast<QTabBar*>(widget->parent())) ||
                (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parent())) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget);
            if (control)
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        // Turns "&Ja" into "alt+j", and a text without a mark into an empty one, so that letters
        // can be compared without regard to case.
        const auto letter = [](const QString& text) {
            return QKeySequence::mnemonic(text).toString().toLower();
        };
        // One main page is in front at a time, so a letter may be used again on another page. It
        // has to differ only from the main tabs, which can always be reached, and from the rest of
        // its own page.
        for (int page = 0; page < pages()->count(); ++page) {
            QStringList letters;
            for (int tab = 0; tab < pages()->count(); ++tab)
                letters << letter(pages()->tabText(tab));
            // The sorting tabs sit on the send page and add their letters there only.
            for (int tab = 0; page == 1 && tab < sorting()->count(); ++tab)
                letters << letter(sorting()->tabText(tab));
            for (QAbstractButton* button : pages()->widget(page)->findChildren<QAbstractButton*>())
                letters << letter(button->text());
            for (QLabel* label : pages()->widget(page)->findChildren<QLabel*>())
                if (label->buddy())
                    letters << letter(label->text());
            // Texts without a letter are all alike when empty and would otherwise count as a
            // clash.
            letters.removeAll(QString());
            // A set keeps one of each, so two controls sharing a letter make it smaller than the
            // list.
            QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
        }
        QCOMPARE(pages()->tabText(1).remove(u'&'), QStringLiteral("Sende ny jobb til staven"));
        QCOMPARE(find<QCommandLinkButton>("ButtonSend")->text().remove(u'&'),
                 QStringLiteral("Send data til staven"));
        QCOMPARE(find<QButtonGroup>("RadioSendGroup")->button(4)->text().remove(u'&'),
                 QStringLiteral("Skanning lammetall."));
    }

    void qtsOwnDialogTextsAreNorwegian() {
        QMessageBox question(QMessageBox::Warning, QString(), QString(),
                             QMessageBox::Yes | QMessageBox::No);
        // The mark before the first letter is part of the translated text, so Alt+J and Alt+N
        // answer the question.
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Nei"));
        QFileDialog dialog;
        // The platform's own file dialog takes its words from the system; Qt's is the one the
        // installed texts apply to.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Søk i:"));
        QCOMPARE(dialog.labelText(QFileDialog::FileType), QStringLiteral("Filtype:"));
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("Avbryt"));
    }

    void realMessageBoxIsPlainTextWithLineBreaks() {
        // Without a scripted answer a real box is shown, which is what this test wants to look at.
        MessageBox::setAnswerAlways(MessageBox::Answer::None);
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        // Queued beforehand, because information() does not return until the box is closed. The
        // box's own event loop runs this, which copies what is shown and then closes it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            format = box->textFormat();
            box->accept();
        });
        // The tags have to come out as typed, so a file name with such signs is shown as it is,
        // and the lone \r used in the window's messages becomes a line break.
        MessageBox::information(nullptr, QStringLiteral("<b>Sauer.Data</b>\rlinje to"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(text, QStringLiteral("<b>Sauer.Data</b>\nlinje to"));
    }

    void aSecondCopyRaisesTheFirst() {
        // The process number in the name keeps two test runs, or a running copy of the program,
        // from meeting each other.
        const QString name =
            QStringLiteral("FlokkregORV-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name);
        QVERIFY(first.claim());
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        SingleInstance second(name);
        // The second copy permits the first, by its process number, to come to the foreground.
        // Both live in this process here, so the number expected is its own.
        QList<qint64> permitted;
        second.setForegroundPermit([&permitted](qint64 pid) { permitted.append(pid); });
        // Refused because the first still holds the name. The same call asks the first to come
        // forward.
        QVERIFY(!second.claim());
        QCOMPARE(permitted, QList<qint64>{QCoreApplication::applicationPid()});
        // wait() sees only a signal that arrives while it waits; the count covers one that was
        // delivered earlier.
        QVERIFY(raised.wait(3000) || raised.count() == 1);
    }

    // A copy of the season-rules flock file, written at the given local time, for the import.
    QString flockFileFrom(const QDateTime& written) {
        const QString target = m_dataFolder.filePath(QStringLiteral("download/1234567890S.Dat"));
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy() does not overwrite, so a file from an earlier test would stay, with its
        // old time.
        QFile::remove(target);
        QFile::copy(QStringLiteral(FLOKK_FLOCK_FIXTURE), target);
        QFile file(target);
        // The time can be set only on an open file, and opening for both reading and writing
        // leaves the content whole. This time is what the import takes as the file's age.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(written, QFileDevice::FileModificationTime);
        return target;
    }
    QString registerPath() {
        return m_dataFolder.filePath(QStringLiteral("Sauer.Data"));
    }

    void importCancelledChangesNothing() {
        useValidNumbers();
        open();
        // The empty name is the cancelled dialog. Nothing may be written and no folder remembered,
        // so the second press starts from the same place as the first.
        FileDialog::instance()->setNextFileName(QString());
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(FileDialog::instance()->lastRequest().proposedName,
                 QStringLiteral("1234567890S.Dat"));
        // Nothing remembered: the user's documents, not the folder the program was started in.
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder,
                 QString::fromStdString(flokk::ShellFolder(1)));
        FileDialog::instance()->setNextFileName(QString());
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton); // still nothing
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder,
                 QString::fromStdString(flokk::ShellFolder(1)));
        QVERIFY(!QFile::exists(registerPath()));
    }

    void oldFileAnsweredNoThenYes() {
        useValidNumbers();
        open();
        // Eleven days before the window's clock, old enough to be asked about.
        const QString flock = flockFileFrom(QDateTime(QDate(2011, 4, 20), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(flock);
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Denne fila er 11 dager gammel, vil du bruke den like vel?"));
        // After a No there is no register, and the flock file is still there to be chosen again.
        QVERIFY(!QFile::exists(registerPath()));
        QVERIFY(QFile::exists(flock));

        FileDialog::instance()->setNextFileName(flock);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        // The folder was remembered from the first attempt, although that one ended with a No. It
        // is kept with a separator at its end.
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder,
                 QDir::toNativeSeparators(QFileInfo(flock).absolutePath() + QStringLiteral("/")));
        // A flock file that has been imported is deleted, in contrast to the one refused above.
        QVERIFY(!QFile::exists(flock));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 4"));
        // The status gives the time the flock file was written, 20 April, and not the time of the
        // import, which would be 1 May.
        QCOMPARE(find<QLabel>("StatusText")->text(),
                 QStringLiteral("Sist hentet 20/04/2011 kl 12:00"));

        // The same register as the core builds from the file (and so as the command line).
        std::ifstream fixture(FLOKK_FLOCK_FIXTURE, std::ios::binary);
        const flokk::Tdyra expected = flokk::ReadFlockFile(fixture, 1234567890, {2011, 2011});
        QFile written(registerPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Compared byte by byte, so the order of the animals and each field of their records have
        // to agree, not only their number.
        QCOMPARE(written.readAll().toStdString(), flokk::EncodeRegister(expected));
    }

    void aFreshFileIsImportedWithoutAQuestion() {
        useValidNumbers();
        open();
        FileDialog::instance()->setNextFileName(
            flockFileFrom(QDateTime(QDate(2011, 4, 25), QTime(0, 1))));
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QVERIFY(MessageBox::shown().isEmpty()); // 6.5 days: no question
        QCOMPARE(animalsInTitle(), 4);
    }

    // The register before the last import comes back after a Ja, and the count with it.
    void theLastImportCanBeUndone() {
        useValidNumbers();
        open();
        // There is nothing to go back to yet, so the answer is an explanation and no question.
        QTest::mouseClick(find<QCommandLinkButton>("ButtonAngreInnlesing"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Angringen av innlesingen gikk ikke bra.\rArkivet har ingen "
                                "innlesing å gå tilbake fra."));
        QFile::remove(registerPath());
        // An animal takes 24 bytes in the register, so these zeros make a register of one, easy to
        // tell from the four animals of the import.
        writeFile(registerPath(), QByteArray(24, '\0'));
        FileDialog::instance()->setNextFileName(
            flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0))));
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(animalsInTitle(), 4);

        MessageBox::shown().clear();
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(find<QCommandLinkButton>("ButtonAngreInnlesing"), Qt::LeftButton);
        QVERIFY(MessageBox::shown().value(0).startsWith(
            QStringLiteral("Vil du sette tilbake registeret slik det var før innlesingen i")));
        // Four records of 24 bytes, 96 in all: after the No the imported register is untouched.
        QCOMPARE(QFileInfo(registerPath()).size(), 4 * 24);

        MessageBox::setAnswerAlways(MessageBox::Answer::Yes); // and the message after it
        QTest::mouseClick(find<QCommandLinkButton>("ButtonAngreInnlesing"), Qt::LeftButton);
        // The very bytes from before the import are back, not a register built anew.
        QCOMPARE(readFile(registerPath()), QByteArray(24, '\0'));
        QCOMPARE(animalsInTitle(), 1);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 1"));
    }

    // The file named, and why it could not be read.
    void unreadableFileIsNamed() {
        useValidNumbers();
        open();
        const QString missing = dataFile(QStringLiteral("borte/1234567890S.Dat"));
        const QString folder = dataFile(QStringLiteral("mappe.Dat"));
        // A folder bearing a flock file's name, so the name alone gives no hint that it cannot be
        // read.
        QDir().mkpath(folder);
        for (const auto& [file, why] : {std::pair{missing, QStringLiteral("fila finnes ikke")},
                                        {folder, QStringLiteral("det er en mappe, ikke en fil")}}) {
            // Emptied for each round, since only the first message is compared.
            MessageBox::shown().clear();
            FileDialog::instance()->setNextFileName(file);
            QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
            QCOMPARE(
                MessageBox::shown().value(0),
                QStringLiteral("Kunne ikke åpne arkivert innhold i \"%1\": %2.").arg(file, why));
        }
        QCOMPARE(animalsInTitle(), 0);
    }

    void unwritableRegisterKeepsEverything() {
        useValidNumbers();
        open();
        // A folder with something in it stands where the register should be, so the file can be
        // neither written nor moved into place there.
        QDir().mkpath(registerPath() + QStringLiteral("/hindrer"));
        const QString flock = flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(flock);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QVERIFY(MessageBox::shown().value(0).startsWith(
            QStringLiteral("Innlesingen av flokkfila gikk ikke bra.\rKunne ikke skrive fila")));
        // The flock file is deleted only once the register has been written, so here it remains
        // for another try; the count and the status do not change either.
        QVERIFY(QFile::exists(flock));
        QCOMPARE(animalsInTitle(), 0);
        QCOMPARE(find<QLabel>("StatusText")->text(), QStringLiteral("Aldri hentet"));
        // init() removes the register as a file, which does not work on a folder, so the test
        // clears it away itself.
        QDir(registerPath()).removeRecursively();
    }

    void sendThroughTheRealLauncherAndTheSimulator() {
        const QString utility = m_dataFolder.filePath(QStringLiteral("DIVaze.exe"));
        QFile::remove(utility);
        // The simulator goes by the utility's name, so the window finds and starts it as it would
        // the real one.
        QVERIFY(QFile::copy(QStringLiteral(FLOKK_SIMULATOR), utility));
        {
            // Writes a register of two animals straight to disk before the window opens, without
            // an import.
            flokk::Tdyra list;
            for (const char* number : {"000101", "000102"}) {
                flokk::TsauO sheep;
                sheep.Sau.setNum6(number);
                sheep.Sau.FodAr = 2005; // old enough to carry the producer's tag
                sheep.Sau.Kjonn = 2;
                list.append(std::move(sheep));
            }
            list.Lagre(registerPath().toStdString());
        }
        useValidNumbers();
        m_settings.values[QStringLiteral("Merker")] = QStringLiteral("1"); // the producer's prefix
        // Starts real processes, so from here on the outcome comes through the event loop and has
        // to be waited for.
        ProcessLauncher launcher;
        open(&launcher);
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        auto* send = find<QCommandLinkButton>("ButtonSend");
        QVERIFY(send->isEnabled());

        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QCOMPARE(MessageBox::shown()[0],
                 QStringLiteral("Staven er nå klar til Andre veginger (hver veiing må leses før "
                                "neste)\rLes tilbake data når du er ferdig."));
        // The prefix of producer number 1234567890 and the animal's digits after the first two.
        QVERIFY(readFile(dataFile(QStringLiteral("Dyr.txt"))).startsWith("234567890101"));
        // The simulator puts what it receives in the folder "stick". Both files have to arrive
        // there byte for byte as the window wrote them.
        for (const char* name : {"Prog.Txt", "Dyr.txt"}) {
            QFile sent(m_dataFolder.filePath(QString::fromLatin1(name)));
            QFile loaded(
                m_dataFolder.filePath(QStringLiteral("stick/") + QString::fromLatin1(name)));
            QVERIFY(sent.open(QIODevice::ReadOnly) && loaded.open(QIODevice::ReadOnly));
            QCOMPARE(loaded.readAll(), sent.readAll());
        }

        // A stick that is not connected: the utility's own error, with the send prefix, even
        // though activation has brought the settings page to the front meanwhile.
        QCOMPARE(QProcess::execute(utility, {QStringLiteral("--frakoblet")}), 0);
        MessageBox::shown().clear();
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        QTest::mouseClick(send, Qt::LeftButton);
        // Called while the transfer is still running, right after the click and before any
        // waiting.
        m_window->FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QCOMPARE(MessageBox::shown()[0],
                 QStringLiteral("Sendinga gikk ikke bra, intern feilmelding er: Ingen lesestav er "
                                "koplet til. Kople til staven og prøv igjen.\r\n"));
        // The error file is removed once it has been shown, so the next transfer does not report
        // the same error again.
        QVERIFY(!QFile::exists(m_dataFolder.filePath(QStringLiteral("errors.dat"))));
        QFile::remove(utility);
        // init() leaves this folder alone, and the whole-cycle test starts with a stick of its
        // own.
        QDir(m_dataFolder.filePath(QStringLiteral("stick"))).removeRecursively();
    }

    void updaterStartsWithoutWaiting() {
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        QTest::mouseClick(find<QPushButton>("ButtonStav1"), Qt::LeftButton);
        QCOMPARE(m_launcher.starts.size(), 1);
        // Only the end of the path is compared, so the folder in front of the program's name does
        // not matter here.
        QVERIFY(m_launcher.starts[0].program.endsWith(QStringLiteral("ORvProg.EXE")));
        QCOMPARE(m_launcher.starts[0].arguments, QStringList{QStringLiteral("\\win1252")});
        QVERIFY(!m_launcher.starts[0].wait);
        // The same click once more, now with a start that fails: the launcher's error has to come
        // out as the updater's own message.
        m_launcher.failNextStart = true;
        QTest::mouseClick(find<QPushButton>("ButtonStav1"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Oppdatering av staven gikk ikke bra."));
    }

    // In the platform's own form, as the farmer and the utility are given them.
    QString desktopFile(const QString& name) {
        return QDir::toNativeSeparators(m_dataFolder.filePath(QStringLiteral("desktop/") + name));
    }
    // Separators have to be in the platform's form because some tests compare this path with an
    // argument given to the utility or with a path inside a message.
    QString dataFile(const QString& name) {
        return QDir::toNativeSeparators(m_dataFolder.filePath(name));
    }
    void writeFile(const QString& path, const QByteArray& content) {
        // The folder above is made first, so writing "errors.dat/låst" turns errors.dat into a
        // folder, as one test needs.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    QByteArray readFile(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty. Tests that care whether a file is there ask
        // QFile::exists() instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Picks a job on the reading page and presses read; the fake launcher does not run it.
    void fetch(int kind) {
        // With the fake launcher the transfer stays under way after this returns. A test then
        // writes the files the utility would have left and calls finish() or crash(), and only
        // that makes the window look at them.
        clickTab(pages(), 0);
        pickJob("RadioLes", kind);
        QTest::mouseClick(find<QCommandLinkButton>("ButtonLes"), Qt::LeftButton);
    }

    void wholeCycleInTheWindow() {
        // The portal start must not open a real browser.
        const BrowserStandIn browser(m_dataFolder.filePath(QStringLiteral("bin")));
        const QString utility = dataFile(QStringLiteral("DIVaze.exe"));
        QFile::remove(utility);
        QVERIFY(QFile::copy(QStringLiteral(FLOKK_SIMULATOR), utility));

        m_settings.values[QStringLiteral("Merker")] = QStringLiteral("2");
        m_settings.values[QStringLiteral("Portal")] = QStringLiteral("https://portal.example/sau");
        useValidNumbers();
        ProcessLauncher launcher;
        open(&launcher);

        // Import the flock file, send a weighing sorted by weight, work, fetch.
        FileDialog::instance()->setNextFileName(
            flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0))));
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(animalsInTitle(), 4);
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        // Page 0 sorts by weight, which needs the tag scheme stored above.
        clickTab(sorting(), 0);
        QCOMPARE(sorting()->currentIndex(), 0);
        QTest::mouseClick(find<QCommandLinkButton>("ButtonSend"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QVERIFY(MessageBox::shown()[0].startsWith(
            QStringLiteral("Staven er nå klar til Andre veginger")));
        // The test typed no limits, so these are the ones the window offers of itself, written
        // with a decimal comma and a line for each.
        QVERIFY(readFile(dataFile(QStringLiteral("Prog.Txt"))).contains("0:045,0\r\n1:072,0\r\n"));

        // Has the simulator do the weighing. The fixed seed gives the same weights each time, so
        // the checks below do not vary from run to run.
        QCOMPARE(QProcess::execute(utility, {QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                                             QStringLiteral("5")}),
                 0);
        MessageBox::shown().clear();
        // The same job as the one sent, so no question comes first and the single message is the
        // one about the result.
        fetch(1);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QVERIFY2(MessageBox::shown()[0].startsWith(QStringLiteral("Det er lest inn 4 endringer")),
                 qPrintable(MessageBox::shown()[0]));
        const QList<QByteArray> lines =
            readFile(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))).split('\n');
        // Four animals make five pieces, since the last line also ends in a line break and an
        // empty piece follows it.
        QCOMPARE(lines.size(), 5);
        for (int i = 0; i < 4; ++i) {
            const QList<QByteArray> fields = lines[i].split(';');
            QCOMPARE(fields.size(), 40);
            QVERIFY(fields[0].startsWith("1234567"));
            // Field 9 is the weight in tenths of a kilo, so the range allowed is over 0.5 kg and
            // up to 200 kg.
            const int tenths = fields[9].toInt();
            QVERIFY2(tenths > 5 && tenths <= 2000, fields[9].constData()); // corrected
        }
        // Looked at only where the browser could be replaced; elsewhere the rest of the cycle is
        // still checked.
        if (browser.available()) {
            QTRY_VERIFY_WITH_TIMEOUT(!browser.opened().isEmpty(), 10000);
            QTest::qWait(1500); // the launcher sees the browser end and lets its process go
            // The whole content is compared, so a second opening of the portal would show as a
            // second address.
            QCOMPARE(browser.opened(), QByteArray("https://portal.example/sau"));
        }
        QFile::remove(utility);
        QDir(dataFile(QStringLiteral("stick"))).removeRecursively();
    }

    // Another job than the one last sent: the farmer is asked before the stick is read.
    void aFetchOfAnotherJobThanTheOneSentAsks() {
        useValidNumbers();
        open();
        // Puts matings in the archive as sent at the window's time, without a transfer. The window
        // learns from the archive which job was sent last.
        flokk::ArchiveFiles(toPath(m_dataFolder.path()), {2011, 5, 1, 12, 0, 0, 0},
                            "Paringer sendt", {});
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        // Job 2 is the autumn weighing, which does not match the matings just archived.
        fetch(2);
        QVERIFY(MessageBox::shown().value(0).startsWith(
            QStringLiteral("Siste jobb sendt til staven var \"Paringer (ikke semin)\"")));
        // The No comes before the utility is started, so the stick has not been touched.
        QVERIFY(m_launcher.starts.isEmpty());
        MessageBox::setAnswerAlways(MessageBox::Answer::Yes);
        fetch(2);
        QCOMPARE(m_launcher.starts.size(), 1);
        // Ends the transfer the Ja began, so the window is not left in the middle of it.
        m_launcher.finish();
    }

    void fetchErrorWinsOverTheResultFile() {
        useValidNumbers();
        open();
        // A result left from an earlier read, already in the folder when this one begins.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700042;45,2;12/05/2011;\r\n");
        fetch(0);
        QCOMPARE(m_launcher.starts.value(0).arguments,
                 (QStringList{QStringLiteral("-g"), dataFile(QStringLiteral("Resultat.Txt")),
                              QStringLiteral("/nw")}));
        // A transfer is waited for, unlike the portal and the updater, since its files are looked
        // at when it ends.
        QVERIFY(m_launcher.starts.value(0).wait);
        writeFile(dataFile(QStringLiteral("errors.dat")), "Staven svarte ikke");
        // The weight differs from the earlier file, 45,3 for 45,2, so this is a new result that
        // would be uploaded if there were no error beside it.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700042;45,3;12/05/2011;\r\n");
        // An activation in mid-transfer must neither read the files early nor change which message
        // comes out.
        m_window->FormActivate();
        m_launcher.finish();
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral(
                     "Henting gikk ikke bra, intern feilmelding er: Staven svarte ikke\r\n")});
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("errors.dat"))));
        // The error is the only message, and no upload file is made from the result that came with
        // it.
        QVERIFY(!QFile::exists(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))));
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
    }

    void anUnreadableErrorFileIsReportedNotThrown() {
        useValidNumbers();
        open();
        fetch(4);
        // A file inside it makes errors.dat a folder, so it exists but cannot be read as a file.
        // This has to end in a message and not in an exception that leaves the window's handler.
        writeFile(dataFile(QStringLiteral("errors.dat/låst")), "");
        m_launcher.finish();
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral("Hentingen fra staven gikk ikke bra.\r\"%1\" er ikke "
                                            "en vanlig fil og kan ikke leses.")
                                 .arg(dataFile(QStringLiteral("errors.dat")))});
        QDir(dataFile(QStringLiteral("errors.dat"))).removeRecursively();
    }

    void aCrashedUtilityIsAFailedTransfer() {
        useValidNumbers();
        open();
        fetch(4);
        // The second line breaks off, as when the utility stops in the middle of writing. The
        // first line is whole, but it must not be uploaded either.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "1234567000420;2;12/05/2011;\r\n12345");
        // The fake launcher sends the same signal for a crash as for an ordinary end, and only the
        // recorded reason tells them apart. So the window has to ask for that reason before it
        // looks at the result.
        m_launcher.crash(QStringLiteral("signal 9"));
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral(
                     "Henting fra staven gikk ikke bra.\rOverføringsprogrammet stoppet uventet "
                     "(signal 9). Ingenting er lest eller endret; prøv igjen.")});
        QVERIFY(QDir(m_dataFolder.filePath(QStringLiteral("desktop"))).isEmpty());
        QCOMPARE(m_launcher.starts.size(), 1); // no portal
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
    }

    void aTransferKeepsItsStatusThroughAnActivation() {
        useValidNumbers();
        open();
        fetch(4);
        const QString running = QStringLiteral("Overføring pågår, vent litt …");
        QCOMPARE(find<QLabel>("StatusText")->text(), running);
        m_window->FormActivate();
        // Outside a transfer the line tells of the last import, and an activation may not bring
        // that text back while the stick is being read.
        QCOMPARE(find<QLabel>("StatusText")->text(), running);
        m_launcher.finish();
        // When the transfer has ended, the ordinary status returns.
        QCOMPARE(find<QLabel>("StatusText")->text(), QStringLiteral("Aldri hentet"));
    }

    void anOldResultFileIsNotUploadedAgain() {
        useValidNumbers();
        open();
        // Written before the read begins and not touched afterwards, so at the end it has to be
        // known as an old result and not sent a second time.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700042;45,2;12/05/2011;\r\n");
        fetch(0);
        m_launcher.finish(); // the utility wrote nothing
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral("Det var ingen dyr å sende her.")});
        QVERIFY(!QFile::exists(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))));
        // The old file is left where it was; it is only passed over.
        QVERIFY(QFile::exists(dataFile(QStringLiteral("Resultat.Txt"))));
        QCOMPARE(m_launcher.starts.size(), 1); // no portal
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
    }

    void aWeighingWithoutRegisterWarnsAndUploadsAgainstTheAdultLimit() {
        useValidNumbers();
        open();
        fetch(0);
        writeFile(dataFile(QStringLiteral("Resultat.Txt")),
                  "123456700042;75,0;12/05/2011;\r\n123456700043;250,0;12/05/2011;\r\n");
        m_launcher.finish();
        // The warning comes first, and then the count of what was read.
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(
            MessageBox::shown()[0],
            QStringLiteral("Siden du mangler dyr, vil det ikke bli feilsjekk av vekter og galt "
                           "skrevne vekter vil bli avvist."));
        QVERIFY(MessageBox::shown()[1].startsWith(QStringLiteral("Det er lest inn 2 endringer")));
        // Weights are written in tenths: 75,0 becomes 750. 250,0 would be 2500, above what an
        // adult may weigh, and is written as 250, a tenth of it, as if the comma had been put one
        // place wrong.
        QCOMPARE(
            readFile(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))),
            QByteArray("123456700042;;;;;;;;;750;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n"
                       "123456700043;;;;;;;;;250;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n"));
        QCOMPARE(m_launcher.starts.size(), 2);
        QVERIFY(!m_launcher.starts[1].wait); // the portal
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 0"));

        // The end of the browser: the pause only.
        MessageBox::shown().clear();
        // This end belongs to the portal's start and not to a transfer. The result file is still
        // in the folder, so treating it as a transfer's end would show messages again.
        m_launcher.finish();
        QVERIFY(MessageBox::shown().isEmpty());
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
        QFile::remove(desktopFile(QStringLiteral("Dozozez1234567890.Txt")));
    }

    // A number the boxes would not take, stored by hand: the page guard keeps it from naming
    // the upload file or the tags.
    void aProducerNumberThatCannotNameAFileIsStoppedByThePageGuard() {
        // The producer number becomes part of the upload file's name, as in Dozozez1234567890.Txt,
        // where a slash would be taken for a folder.
        m_settings.values[QStringLiteral("Prod")] = QStringLiteral("1234/5678901");
        m_settings.values[QStringLiteral("Dyh")] = QStringLiteral("1234567");
        open();
        clickTab(pages(), 0);
        QCOMPARE(pages()->currentIndex(), 2);
        QCOMPARE(MessageBox::shown().value(0),
                 QString::fromUtf8(flokk::NumbersNotPlausibleMessage));
        QVERIFY(m_launcher.starts.isEmpty());
    }

    // Written in one regional form, read after the farmer changed it (or after a first start
    // in an English Windows): the time of the last import survives.
    void lastImportSurvivesAChangeOfRegionalSettings() {
        const QLocale norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // Written in each of the two forms and read under the other, so neither order of day and
        // month may be mistaken for the other.
        for (const auto& [written, read] : {std::pair{english, norwegian}, {norwegian, english}}) {
            MemorySettingsStore store;
            store.setLocale(written);
            // 40310.5 is noon on 12 May 2010. With a 12 for the day, a mix-up of day and month
            // would still be a valid date, 5 December, and would show only in the value.
            store.writeDateTime(Config::Key::Hentet, 40310.5);
            // Any key can hold a date here. Zero has to come back as zero and not as the default
            // of -1 that stands for a missing value.
            store.writeDateTime(Config::Key::Prod, 0);
            store.setLocale(read);
            QCOMPARE(store.readDateTime(Config::Key::Hentet, -1), 40310.5);
            QCOMPARE(store.readDateTime(Config::Key::Prod, -1), 0.0);
        }
    }

#ifdef Q_OS_WIN
    // Every value a text value (REG_SZ) under the key's Data subkey, as the registry shows it.
    void registrySettingsAreTextValues() {
        // A key of the tests' own, away from the program's settings. It is deleted first as well,
        // in case an earlier run ended before its last line.
        const wchar_t* const testRoot = L"Software\\FlokkregORV-test";
        RegDeleteTreeW(HKEY_CURRENT_USER, testRoot);
        {
            // The block ends the store's life before the values are read through Windows' own
            // calls, so nothing is still held back in it.
            QtSettingsStore store(QStringLiteral("HKEY_CURRENT_USER\\Software\\FlokkregORV-test"),
                                  QSettings::NativeFormat);
            store.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
            store.writeText(Config::Key::Prod, QStringLiteral("1234567890"));
            // A negative number has to be stored as the text -1 and not as an unsigned number of
            // 32 bits.
            store.writeInt(Config::Key::Merker, -1);
            store.writeInt(Config::Key::VinduHi, 480);
            store.writeDateTime(Config::Key::Hentet, 40310.5);
        }
        const struct {
            const wchar_t* name;
            std::wstring text;
        } expected[] = {{L"Prod", L"1234567890"},
                        {L"Merker", L"-1"},
                        {L"VinduHi", L"480"},
                        { L"Hentet",
                          L"12.05.2010 12:00:00" }};
        for (const auto& value : expected) {
            DWORD type = 0;
            wchar_t text[256] = {};
            // The size is in bytes, and the call overwrites it with the length it found, so it is
            // set afresh for each value.
            DWORD size = sizeof text;
            // Accepts a value of any type and reports which it was, so a wrong type fails in the
            // comparison below and not here.
            QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, L"Software\\FlokkregORV-test\\Data",
                                  value.name, RRF_RT_ANY, &type, text, &size),
                     LSTATUS(ERROR_SUCCESS));
            QCOMPARE(type, DWORD(REG_SZ));
            QCOMPARE(std::wstring(text), value.text);
        }
        // A new store, so the values come from the registry and not from what the first one
        // remembers. The defaults, 7 and 0, differ from the values expected.
        QtSettingsStore store(QStringLiteral("HKEY_CURRENT_USER\\Software\\FlokkregORV-test"),
                              QSettings::NativeFormat);
        QCOMPARE(store.readInt(Config::Key::Merker, 7), -1);
        QCOMPARE(store.readDateTime(Config::Key::Hentet, 0), 40310.5);
        RegDeleteTreeW(HKEY_CURRENT_USER, testRoot);
    }
#endif

    void iniSettingsKeepTextValues() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("FlokkregORV.ini"));
        {
            // The file is written at the latest when this store is destroyed, at the end of the
            // block, and the second store then reads it from disk.
            QtSettingsStore store(file);
            store.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
            store.writeInt(Config::Key::Merker, -1);
            store.writeDateTime(Config::Key::Hentet, 40310.5);
        }
        QtSettingsStore store(file);
        store.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
        QCOMPARE(store.readInt(Config::Key::Merker, 7), -1);
        QCOMPARE(store.readDateTime(Config::Key::Hentet, 0), 40310.5);
        // Nothing was written under this key, so the default comes back.
        QCOMPARE(store.readText(Config::Key::Portal, QStringLiteral("d")), QStringLiteral("d"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The raw file is looked at as well: the values stand in a Data section, with the number
        // as plain text a person can read and edit.
        const QByteArray content = ini.readAll();
        QVERIFY(content.contains("[Data]"));
        QVERIFY(content.contains("Merker=-1"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The include after it is required
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFormORV)
#include "TestFormORV.moc"
