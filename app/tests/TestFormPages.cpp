// The page guard, the sorting pages, the boxes' typing and the window's texts and controls.
#include "FormFixture.h"

#include "FileDialog.h"
#include "FocusFrameStyle.h"
#include "HistoryWindow.h"
#include "MessageBox.h"
#include "TypingLimit.h"
#include "WeightHistogram.h"

#include "common/FarmNumbers.h"
#include "register/Tdyra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// WCAG's contrast ratio, reckoned here on its own so that the program's is checked by it.
double ContrastOf(QRgb a, QRgb b) {
    // Relative luminance: each channel is scaled to 0..1, made linear, and weighted by how bright
    // the eye finds it. The weights sum to 1, so black gives 0 and white gives 1.
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
               0.0722 * channel(qBlue(rgb));
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // runs from 1 to 21: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Compares two pictures of the same spot pixel by pixel and counts those that differ by 3:1 or
// more; a comparison that holds adds 1. The loops run over the size of the first picture, so the
// second must be at least as large.
int PixelsChangedAtLeast3To1(const QImage& with, const QImage& without) {
    int seen = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            seen += ContrastOf(with.pixel(x, y), without.pixel(x, y)) >= 3.0;
    return seen;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. Stored numbers and files in the data folder are put in
// place before open(), so that the window starts with them.
class TestFormPages : public FormFixture {
    Q_OBJECT

  private slots:
    // Tries seven ways of leaving page 2 while the numbers are not valid: a click, a turn of the
    // wheel, three keys on the tab bar and two shortcuts from inside a box. Each must give the
    // message once, hence the count of 7.
    void pageGuardRefusesEveryRouteWithoutFlicker() {
        open();
        QSignalSpy changes(pages(), &QTabWidget::currentChanged);
        QTabBar* bar = pages()->tabBar();
        const QString message = QStringLiteral(
            "Det er viktig at både produsentnummer og dyreholdsnummer er rett utfylt.");

        clickTab(pages(), 0);
        // A wheel event made by hand, one notch of 120 upwards over the middle of the tab bar,
        // where Qt would otherwise step to the neighbouring tab.
        QWheelEvent wheel(bar->rect().center(), bar->mapToGlobal(bar->rect().center()), {},
                          QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Home);
        // With the focus in a box on the page, Ctrl+Tab and Ctrl+Shift+Tab reach the tab widget
        // from within rather than through the tab bar.
        find<QLineEdit>("EditProdNr")->setFocus();
        QTest::keyClick(find<QLineEdit>("EditProdNr"), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(find<QLineEdit>("EditProdNr"), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);

        QCOMPARE(MessageBox::shown().size(), 7);
        for (const QString& shown : MessageBox::shown())
            QCOMPARE(shown, message);
        QCOMPARE(pages()->currentIndex(), 2);
        // No change signal at all means that the page was never left. A guard that let the page
        // change and then put it back would also end on index 2, but would be caught here.
        QCOMPARE(changes.count(), 0);
    }

    // The limits themselves pass, and one less in either number is refused. The row of seven zeros
    // has as many digits as the lowest herd number that passes, so it shows that the value counts
    // and not the length.
    void pageGuardLimits_data() {
        QTest::addColumn<QString>("producer");
        QTest::addColumn<QString>("herd");
        QTest::addColumn<bool>("passes");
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
        // The window starts on page 2, so a refused click leaves it there. The message must appear
        // exactly when the click is refused.
        QCOMPARE(pages()->currentIndex(), passes ? 1 : 2);
        QCOMPARE(MessageBox::shown().isEmpty(), passes);
    }

    void activationBringsTheSettingsPageBackWithoutHandlers() {
        // Without valid numbers the page guard would refuse the click on tab 1, and the test would
        // never leave page 2.
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        QCOMPARE(pages()->currentIndex(), 1);
        // The spy is made after the click, so that the click's own page change is not counted.
        // FormActivate() must then move from page 1 to page 2 without sending the signal.
        QSignalSpy changes(pages(), &QTabWidget::currentChanged);
        m_window->FormActivate();
        QCOMPARE(pages()->currentIndex(), 2);
        QCOMPARE(changes.count(), 0);
    }

    // The kind is the number of the job's radio button, and the list tells which of sorting pages
    // 0 to 3 show for it. Page 3 shows for all five jobs, and the two limit boxes show for jobs 1
    // and 2.
    void jobKindDecidesTheSortingPages_data() {
        QTest::addColumn<int>("kind");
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
        // isHidden() asks whether the box itself has been hidden. isVisible() would be false also
        // for a box that merely lies on a sorting page not in front, and here page 3 is in front.
        QCOMPARE(!find<QLineEdit>("StavNedre")->isHidden(), limits);
        QCOMPARE(!find<QLineEdit>("StavOvre")->isHidden(), limits);
        QCOMPARE(sorting()->currentIndex(), 3);
        QVERIFY(!find<QCommandLinkButton>("ButtonSend")->isEnabled()); // no DIVaze.exe here
    }

    // A register too large to be a flock's: the preview says so in its line, where a choice of job
    // would otherwise have ended the program.
    void aBrokenRegisterIsToldByThePreview() {
        QFile broken(dataFile(QStringLiteral("Sauer.Data")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // One byte over the largest size accepted is enough to have the register refused, whatever
        // it holds.
        QVERIFY(broken.resize(flokk::LargestRegisterBytes + 1)); // sparse: nothing is written
        broken.close();
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        const QString told = find<QLabel>("LabelSortPreview")->text();
        QVERIFY2(told.startsWith(QStringLiteral("Registeret")), qPrintable(told));
        // With the file gone, a new choice of job must look for the register afresh: the line
        // changes from the complaint about its size to the message that it is missing.
        QVERIFY(broken.remove());
        pickJob("RadioSend", 2);
        QCOMPARE(find<QLabel>("LabelSortPreview")->text(),
                 QString::fromStdString(flokk::RegisterMissingMessage()));
    }

    // A choice of job is enough to enable the read button, while the send button also needs
    // DIVaze.exe in the data folder.
    void sendNeedsTheTransferUtilityReadDoesNot() {
        useValidNumbers();
        open();
        clickTab(pages(), 0);
        QVERIFY(!find<QCommandLinkButton>("ButtonLes")->isEnabled());
        pickJob("RadioLes", 3);
        QVERIFY(find<QCommandLinkButton>("ButtonLes")->isEnabled());

        // An empty file will do, since the button goes by the file being there and not by what it
        // holds.
        QFile utility(m_dataFolder.filePath(QStringLiteral("DIVaze.exe")));
        QVERIFY(utility.open(QIODevice::WriteOnly));
        utility.close();
        clickTab(pages(), 1);
        pickJob("RadioSend", 2);
        QVERIFY(find<QCommandLinkButton>("ButtonSend")->isEnabled());
        QVERIFY(find<QCommandLinkButton>("ButtonSend")->toolTip().isEmpty());

        // Grey, the button says why, naming the folder the utility belongs in.
        QVERIFY(utility.remove());
        // The page is left and entered again and the job picked anew, so that the button's state
        // is worked out after the file was removed.
        clickTab(pages(), 2);
        clickTab(pages(), 1);
        pickJob("RadioSend", 2);
        auto* send = find<QCommandLinkButton>("ButtonSend");
        QVERIFY(!send->isEnabled());
        QVERIFY(send->toolTip().contains(QStringLiteral("DIVaze.exe")));
        // The folder is compared with the platform's own separators, so on Windows the tool tip
        // must show backslashes.
        QVERIFY(send->toolTip().contains(QDir::toNativeSeparators(m_dataFolder.path())));
    }

    void sortingPagesWaitForATagScheme() {
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        // Made after the job is picked, so it counts just what the click and the arrow key below
        // bring about.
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
        QVERIFY(sorting()->tabToolTip(3).isEmpty());
        // It sends the farmer to the tab that holds the tag scheme's box, on this page.
        auto* scheme = find<QComboBox>("ComboBoxDyr");
        // indexOf() finds the tab only if the box lies directly on the tab's page; put inside
        // another container, it would give -1 and fail the next check.
        const int schemeTab = sorting()->indexOf(scheme->parentWidget());
        QVERIFY(schemeTab >= 0);
        QCOMPARE(pages()->widget(1)->isAncestorOf(scheme), true);
        // The tool tip must quote the tab's title as the farmer reads it, without the & that marks
        // its letter. Reading the title from the tab keeps the check valid if the title is
        // changed.
        for (const int grey : {1, 2})
            QVERIFY2(sorting()->tabToolTip(grey).contains(
                         u'"' + sorting()->tabText(schemeTab).remove(u'&') + u'"'),
                     qPrintable(sorting()->tabToolTip(grey)));
        QVERIFY(!sorting()->tabToolTip(1).contains(pages()->tabText(2).remove(u'&')));

        scheme->setFocus();
        // A key press is used because QComboBox sends activated for a user's choice and not for
        // setCurrentIndex(). From no choice at all, Down lands on the first entry, index 0.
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
        openOnTheSendPage(1);
        auto* line = find<QLabel>("LabelSortPreview");
        QCOMPARE(sorting()->currentIndex(), 3);
        QVERIFY(line->font().bold());
        // Sorting page 2 in front means that the weighing will be sorted, so the line goes back to
        // plain type.
        clickTab(sorting(), 2);
        QCOMPARE(sorting()->currentIndex(), 2);
        QVERIFY(!line->font().bold());
        // Job 3 leaves sorting page 3 alone on show, the very page that made the line bold for a
        // weighing. The check shows that the kind of job counts as well as the page.
        pickJob("RadioSend", 3); // matings: nothing to sort
        QVERIFY(!line->font().bold());
    }

    // A command link's focus frame is seen: a line round the button of at least 3:1 against
    // what the button shows without the focus, as asked of focus indicators.
    void theFocusFrameOfACommandLinkIsSeen() {
        useValidNumbers();
        open();
        auto* button = find<QCommandLinkButton>("Button1");
        // The picture without the frame must be taken while the focus is elsewhere, and
        // QTRY_VERIFY waits for the focus to have moved before each picture.
        find<QLineEdit>("EditProdNr")->setFocus();
        QTRY_VERIFY(!button->hasFocus());
        const QImage without = button->grab().toImage();
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        const QImage with = button->grab().toImage();
        const int seen = PixelsChangedAtLeast3To1(with, without);
        // A closed line one pixel wide round a picture of w by h has 2(w + h) - 4 pixels, and
        // about half of that is asked for. At 200 by 40 the line has 476 pixels and 240 must be
        // seen. The sizes are the picture's, which on a scaled screen are larger than the
        // button's.
        QVERIFY2(seen >= with.width() + with.height(), qPrintable(QString::number(seen)));
    }

    // So are the job choices' and a table's current cell's, in the style used on Linux and in
    // the Windows one: frames of at least 3:1 against what is there without the focus.
    void theFocusFramesOfJobChoicesAndTableCellsAreSeen_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QStringLiteral("Fusion");
        QTest::newRow("Windows") << QStringLiteral("Windows");
    }
    void theFocusFramesOfJobChoicesAndTableCellsAreSeen() {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create(style)));
        // Puts the style back also when a check fails, since a failed check returns from the test
        // at once. The name is captured by reference, so it must be declared before the guard in
        // order to outlive it.
        const auto restore =
            qScopeGuard([&before] { QApplication::setStyle(QStyleFactory::create(before)); });
        // area: of shown, which is target or a part of it
        const auto focusedAndNot = [](QWidget* target, QWidget* elsewhere, QWidget* shown,
                                      const QRect& area) {
            elsewhere->setFocus();
            QTRY_VERIFY(!target->hasFocus());
            const QImage without = shown->grab(area).toImage();
            target->setFocus();
            QTRY_VERIFY(target->hasFocus());
            const QImage with = shown->grab(area).toImage();
            const int seen = PixelsChangedAtLeast3To1(with, without);
            // Nearly the whole outline is asked for here, four pixels short of a closed line one
            // pixel wide. An area of 20 by 10 has an outline of 56 pixels, and 52 must be seen.
            QVERIFY2(
                seen >= 2 * (area.width() + area.height()) - 8,
                qPrintable(
                    QStringLiteral("%1 of %2x%3").arg(seen).arg(area.width()).arg(area.height())));
        };

        useValidNumbers();
        open();
        clickTab(pages(), 0);
        for (const char* name : {"RadioLes0", "RadioLes4"}) {
            auto* radio = find<QAbstractButton>(name);
            QStyleOptionButton option;
            option.initFrom(radio);
            // initFrom() fills in the rectangle, state and palette but not the text. Without the
            // text the style would put the focus rectangle round the indicator instead of the
            // label.
            option.text = radio->text();
            const QRect frame =
                radio->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, radio);
            focusedAndNot(radio, pages()->tabBar(), radio, frame);
        }

        flokk::AnimalHistory history{"123456700045", 2011, {}, {}};
        // Three readings give the table a row above and a row below the one looked at, so the
        // frame is tested between neighbouring cells.
        history.readings.resize(3);
        history.readings[1].fetchDate = "2011-06-10";
        history.readings[1].note = "tilvekst over 500 g per dag";
        HistoryWindow window(history, {}, nullptr);
        // The window lives on the stack, so Qt must not delete it when it is closed. This is
        // needed wherever a HistoryWindow is made this way.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = window.findChild<QTableView*>(QStringLiteral("HistoryTable"));
        QVERIFY(table);
        auto* close = window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
        for (const int column : {0, 6}) {
            const QModelIndex cell = table->model()->index(1, column);
            // The cell is made current before either picture is taken, so that it is the focus
            // that differs between them and not the choice of cell.
            table->setCurrentIndex(cell);
            // visualRect() is given in the viewport's coordinates, so the viewport is what gets
            // pictured, although the table is what takes the focus.
            focusedAndNot(table, close, table->viewport(), table->visualRect(cell));
        }
    }

    // The frame's colour, by the luminance formula of WCAG, stands out from the page and from
    // a table's cells, chosen or not, in the standard palettes of both styles.
    void theFocusFrameColourStandsOutFromWhatItIsDrawnOn() {
        // Checks the program's own ContrastRatio() against two known values. Grey 767676 has a
        // luminance of about 0.181, so against white it gives 1.05 / 0.231 = 4.54.
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QVERIFY(std::abs(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
        for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            // The factory hands the style over to the caller, and this one is never given to the
            // application, so it has to be deleted here.
            const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
            const QPalette palette = style->standardPalette();
            for (const QPalette::ColorRole role :
                 {QPalette::Window, QPalette::Base, QPalette::Highlight}) {
                const QColor background = palette.color(role);
                const QColor frame = FocusFrameStyle::frameColour(palette, background);
                // The ratio is reckoned with this file's ContrastOf(), so a mistake in the
                // program's formula cannot hide a frame colour that is too faint.
                const double ratio = ContrastOf(frame.rgb(), background.rgb());
                QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 %2: %3 on %4 is %5:1")
                                                      .arg(name)
                                                      .arg(role)
                                                      .arg(frame.name(), background.name())
                                                      .arg(ratio)));
            }
        }
    }

    // The weight axis runs over the weights shown, the limits kept inside it always: lambs of
    // 15 to 75 kg fill the plot, not a third of 0 to 200.
    void theWeightAxisFitsTheWeightsAndKeepsTheLimits() {
        using Limit = WeightHistogram::Limit;
        // A limit given with false does not stretch the axis: 200 is left outside, and the axis
        // ends between 75 and 85, close to the heaviest lamb.
        const auto lambs = WeightHistogram::FittedScale(
            {15, 40, 75}, {Limit{60, "lam", false}, Limit{200, "voksne", false}});
        QVERIFY(lambs.from <= 15 && lambs.from >= 5);
        QVERIFY(lambs.to >= 75 && lambs.to <= 85);
        // Limits given without the third value do count: the weights lie between 30 and 40, but
        // the axis must reach from 20 to 90.
        const auto limits =
            WeightHistogram::FittedScale({30, 40}, {Limit{20, "A"}, Limit{90, "B"}});
        QVERIFY(limits.from <= 20 && limits.to >= 90);
        // With no weights at all, the one usable limit decides. The axis must hold 45 and end
        // below 60, even with a limit that is not a number and a negative one in the list.
        const auto typedOnly = WeightHistogram::FittedScale(
            {}, {Limit{45, "A"}, Limit{std::nan(""), "B"}, Limit{-1, "C"}});
        QVERIFY(typedOnly.from <= 45 && typedOnly.to >= 45 && typedOnly.to < 60);
        // The width of the axis divided by that of a column gives the number of columns, which
        // must be at most 42 in all three cases.
        for (const auto& scale : {lambs, limits, typedOnly})
            QVERIFY((scale.to - scale.from) / scale.bin <= 42);
    }

    // The window keeps its size as the weights of the last weighing come and go on the page of
    // sorting by weight, so it never grows with them and stays grown.
    void theWindowDoesNotGrowWhenTheWeightsAppear() {
        openOnTheSendPage(2);
        clickTab(sorting(), 0);
        QCOMPARE(sorting()->currentIndex(), 0);
        QVERIFY(find<QWidget>("SortWeights")->isVisible());
        QTest::qWait(50); // the layout settled
        // The least size is noted along with the size itself. A window already larger than it
        // needs to be would keep its size even if its contents asked for more, and just the least
        // size would tell.
        const QSize least = m_window->minimumSizeHint();
        const QSize size = m_window->size();
        find<QWidget>("SortHistogram")->show(); // as a weighing in the archive shows it
        find<QLabel>("LabelSortWeights")->setText(QStringLiteral("Etter siste veiing"));
        QTest::qWait(50);
        QCOMPARE(m_window->minimumSizeHint(), least);
        QCOMPARE(m_window->size(), size);
    }

    // Nor does it grow when that page first comes forward: the limits' room counts from the start.
    void theWindowDoesNotGrowWhenTheWeightPageComesForward() {
        openOnTheSendPage(2);
        QTest::qWait(50);
        // Measured before the weight page has been in front, so that the room for it must already
        // be counted in.
        const QSize size = m_window->size();
        clickTab(sorting(), 0);
        QCOMPARE(sorting()->currentIndex(), 0);
        QTest::qWait(50);
        QCOMPARE(m_window->size(), size);
    }

    void typingIsLimitedButProgramTextStaysWhole() {
        open();
        auto* herd = find<QLineEdit>("EditDyHo");
        // The box holds 14 characters although typing stops at 7, so the limit applies to keys and
        // not to text set by the program.
        QCOMPARE(herd->text().size(), 14); // put there by the program
        herd->setFocus();
        // Moves the cursor to the end without selecting. Were the text selected, the 5 would
        // replace it instead of being added to it.
        herd->end(false);
        QTest::keyClicks(herd, "5");
        QCOMPARE(herd->text(), QStringLiteral("00000000000000"));
        herd->clear();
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
        producer->setText(QStringLiteral("12345678"));
        QTest::keyClicks(producer, "9");
        FileDialog::instance()->setNextFileName(QString());
        // The box now reads 123456789, but the name proposed is still made from 12345678, the text
        // as it was before the 9.
        QTest::keyClick(producer, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(FileDialog::instance()->lastRequest().proposedName,
                     QStringLiteral("12345678S.Dat"));
        QCOMPARE(QApplication::focusWidget(), producer);
        find<QLineEdit>("EditDyHo")->setFocus(); // leaving the box
        FileDialog::instance()->setNextFileName(QString());
        QTest::keyClick(find<QLineEdit>("EditDyHo"), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(FileDialog::instance()->lastRequest().proposedName,
                     QStringLiteral("123456789S.Dat"));
    }

    // Each row gives the text before and after an edit, the limit and what must be left. In "cut
    // where it went in" the edit makes 9 characters where 7 are allowed, so the pasted abcdefg
    // loses its last two and the 2 after it stays.
    void pastedTextIsCutAndCleaned_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::newRow("15 digits over 10") << "0000000000"
                                           << "123456789012345" << 10 << "1234567890";
        // The text before is already longer than the limit, so nothing more gets in: the 7 is
        // dropped and the 14 zeros stay whole instead of being cut to 7.
        QTest::newRow("into a longer program text") << "00000000000000"
                                                    << "000000070000000" << 7 << "00000000000000";
        QTest::newRow("cut where it went in") << "12"
                                              << "1abcdefg2" << 7 << "1abcde2";
        // A limit of 0 sets no length: all 8 characters of 045,0END are kept, and just the line
        // break is taken out.
        QTest::newRow("line break in a limit") << "045,0"
                                               << "045,0\r\nEND" << 0 << "045,0END";
        // The tab is taken out before the length is measured. Cut to 7 characters first, the text
        // would lose its last digit.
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
        QCOMPARE(TypingLimit::limited(before, after, limit).text, kept);
    }

    // Every control can be reached by a screen reader and by Alt and a letter, and the marks for
    // the letters change no text the farmer reads.
    void controlsAreNamedAndTheirLettersDoNotClash() {
        open();
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            // Left out are buttons that belong to a tab bar, and the line edit inside a combo box:
            // they are parts of a control that is itself checked for a name.
            const bool control =
                (qobject_cast<QAbstractButton*>(widget) &&
                 !qobject_cast<QTabBar*>(widget->parent())) ||
                (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parent())) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget);
            if (control)
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        // Gives the shortcut marked by & in a text, so that &Ja becomes alt+j, and an empty string
        // for a text without a mark.
        const auto letter = [](const QString& text) {
            return QKeySequence::mnemonic(text).toString().toLower();
        };
        // Letters must differ among what can be used together: the main tabs and the contents of
        // one main page. The same letter may serve on two different main pages.
        for (int page = 0; page < pages()->count(); ++page) {
            QStringList letters;
            for (int tab = 0; tab < pages()->count(); ++tab)
                letters << letter(pages()->tabText(tab));
            // The sorting tabs lie on main page 1, so their letters count there and nowhere else.
            for (int tab = 0; page == 1 && tab < sorting()->count(); ++tab)
                letters << letter(sorting()->tabText(tab));
            for (QAbstractButton* button : pages()->widget(page)->findChildren<QAbstractButton*>())
                letters << letter(button->text());
            // A letter in a label does something only when the label has a buddy to pass the focus
            // to; other labels are skipped.
            for (QLabel* label : pages()->widget(page)->findChildren<QLabel*>())
                if (label->buddy())
                    letters << letter(label->text());
            // Texts without a letter must go first, or two of them would look like a clash. After
            // that, a set as large as the list means that no letter occurs twice.
            letters.removeAll(QString());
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
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Nei"));
        QFileDialog dialog;
        // The system's own file dialog brings its own texts, so Qt's dialog is asked for to have
        // its translation tested.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Søk i:"));
        QCOMPARE(dialog.labelText(QFileDialog::FileType), QStringLiteral("Filtype:"));
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("Avbryt"));
    }

    // The two rows stand on either side of the change from singular to plural: 1 lesing, but 2
    // lesinger.
    void anAnimalsHistoryCountsItsReadingsInBokmal_data() {
        QTest::addColumn<int>("readings");
        QTest::addColumn<QString>("heading");
        QTest::newRow("one") << 1
                             << QStringLiteral(
                                    "Øremerke 123456700045, født 2011, 1 lesing i arkivet");
        QTest::newRow("two") << 2
                             << QStringLiteral(
                                    "Øremerke 123456700045, født 2011, 2 lesinger i arkivet");
    }
    void anAnimalsHistoryCountsItsReadingsInBokmal() {
        QFETCH(int, readings);
        QFETCH(QString, heading);
        flokk::AnimalHistory history{"123456700045", 2011, {}, {}};
        // The readings are left blank, as the heading needs just their number.
        history.readings.resize(static_cast<std::size_t>(readings));
        HistoryWindow window(history, {}, nullptr);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        const auto* label = window.findChild<QLabel*>(QStringLiteral("HistoryHeading"));
        QVERIFY(label);
        QCOMPARE(label->text(), heading);
    }

    void realMessageBoxIsPlainTextWithLineBreaks() {
        // With this answer set, the call below puts up a real QMessageBox, which the timer then
        // finds.
        MessageBox::setAnswerAlways(MessageBox::Answer::None);
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        // The timer must be started before the box is shown, because the call that shows it does
        // not return until it is closed. The function runs in the box's own event loop, reads its
        // text and format, and closes it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            format = box->textFormat();
            box->accept();
        });
        MessageBox::information(nullptr, QStringLiteral("<b>Sauer.Data</b>\rlinje to"));
        // As plain text the tags are shown as they were written, and the lone \r has become \n so
        // that the line breaks.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(text, QStringLiteral("<b>Sauer.Data</b>\nlinje to"));
    }

    // A number the boxes would not take, stored by hand: the page guard keeps it from naming
    // the upload file or the tags.
    void aProducerNumberThatCannotNameAFileIsStoppedByThePageGuard() {
        m_settings.values[QStringLiteral("Prod")] = QStringLiteral("1234/5678901");
        m_settings.values[QStringLiteral("Dyh")] = QStringLiteral("1234567");
        open();
        clickTab(pages(), 0);
        QCOMPARE(pages()->currentIndex(), 2);
        // value(0) gives an empty string when no message was shown, so the comparison fails in the
        // ordinary way instead of reading past the end of the list.
        QCOMPARE(MessageBox::shown().value(0),
                 QString::fromUtf8(flokk::NumbersNotPlausibleMessage()));
        QVERIFY(m_launcher.starts.isEmpty());
    }
};

// Supplies main(), which makes the application object and runs the slots. The include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFormPages)
#include "TestFormPages.moc"
