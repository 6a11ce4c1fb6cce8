// The windows over the archive: their tables read whole at the windows' own size, offscreen on a
// screen of 1920 by 1080 (offscreen-1920.json).
#include "ArchiveSamples.h"
#include "FormFixture.h"

#include "ColumnWidths.h"
#include "HistoryWindow.h"
#include "PdfExport.h"
#include "ReportTableModel.h"
#include "ReportWindow.h"
#include "SeasonWindow.h"

#include "results/ReadBackReport.h"
#include "season/AnimalHistory.h"
#include "season/Season.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPdfWriter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <numeric>

namespace {

// A season with one fetch and one animal not seen, so that both lists have a row to measure. The
// counts agree: 120 lambs and 134 adults make the 254 read. The PDF test takes fetches[0], so at
// least one fetch must stay.
flokk::SeasonOverview ASeason() {
    flokk::SeasonOverview season;
    season.year = 2011;
    season.registerFound = true;
    flokk::SeasonFetch fetch;
    fetch.date = "2011-09-12";
    fetch.jobKind = flokk::JobKind::AutumnWeighing;
    fetch.read = 254;
    fetch.lambs = {120, 45.5, 30, 60};
    fetch.adults = {134, 72.5, 55, 95};
    fetch.lambGramsPerDay = 245;
    season.fetches.push_back(fetch);
    season.notSeen.push_back({"000045", "123456700045", 2009, "2010-09-15", 60.0});
    return season;
}

} // namespace

// The tests here build the archive's windows themselves and never call open(), so m_window stays
// empty. The fixture's init() and cleanup() still run around each of them, and around each data
// row.
class TestFormArchive : public FormFixture {
    Q_OBJECT

  private slots:
    // At the window's own size every column shows whole, its heading and its cells, and the
    // table needs no sideways scrolling.
    void theTablesReadWholeAtTheWindowsSize_data() {
        // Only a name is handed over, as the test itself builds the window; a name it does not
        // know would get the history window.
        QTest::addColumn<QString>("window");
        QTest::newRow("report") << QStringLiteral("report");
        QTest::newRow("season") << QStringLiteral("season");
        QTest::newRow("history") << QStringLiteral("history");
    }
    void theTablesReadWholeAtTheWindowsSize() {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> shown;
        if (window == u"report")
            shown = std::make_unique<ReportWindow>(
                AReport(), QStringLiteral("2011-09-12 10.00.00 Høstvekt hentet"), [](QWidget*) {},
                ArchiveWindowContext{}, nullptr);
        else if (window == u"season")
            shown = std::make_unique<SeasonWindow>(ASeason(), ArchiveWindowContext{}, nullptr);
        else
            shown = std::make_unique<HistoryWindow>(AHistory(), ArchiveWindowContext{}, nullptr);
        // The unique_ptr owns the window. If closing it deleted it too, it would be destroyed
        // twice.
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QVERIFY(shown->width() <= shown->screen()->availableGeometry().width());
        const QList<QTableView*> tables = shown->findChildren<QTableView*>();
        QVERIFY(!tables.isEmpty());
        for (QTableView* table : tables) {
            // Only the page in front is visible and laid out, so the table's page is brought
            // forward before measuring. The table may lie in a page or be the page itself; in the
            // latter case its parent is no page, indexOf gives -1 for it, and the table's own
            // index is used.
            if (auto* tabs = shown->findChild<QTabWidget*>())
                tabs->setCurrentIndex(tabs->indexOf(table->parentWidget()) < 0
                                          ? tabs->indexOf(table)
                                          : tabs->indexOf(table->parentWidget()));
            QTRY_VERIFY(table->isVisible());
            // A screen narrower than the columns (the Windows build's desktop under Wine): as
            // wide as it allows, the widest columns giving way.
            const int room = shown->screen()->availableGeometry().width();
            if (table->sizeHint().width() > room) {
                // The window must come within 60 pixels of the screen's width before its columns
                // may be cut. The checks of each column below are then skipped, since they ask for
                // whole cells.
                QVERIFY(shown->width() >= room - 60);
                QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
                continue;
            }
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            const QHeaderView* header = table->horizontalHeader();
            // A heading may wrap (after a blank or a "/") and give up the room of a sort arrow
            // that does not show; its every word stays whole, and so do the cells.
            const int headingMargins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin);
            // The widest piece a wrapped heading cannot break further. A blank is put after each
            // "/" before splitting, so "Lam/voksen" is measured as "Lam/" and "voksen", the stroke
            // staying with the word before it.
            const auto longestWord = [header](int column) {
                int widest = 0;
                const QString heading =
                    header->model()->headerData(column, Qt::Horizontal).toString();
                for (const QString& word : QString(heading)
                                               .replace(u'/', QStringLiteral("/ "))
                                               .split(u' ', Qt::SkipEmptyParts))
                    widest = std::max(widest, header->fontMetrics().horizontalAdvance(word));
                return widest;
            };
            for (int column = 0; column < header->count(); ++column) {
                // QTableView makes sizeHintForColumn protected, while its base class has it
                // public. The cast gets at it, and as the method is virtual the table's own
                // version still runs.
                const int needs = std::max(
                    longestWord(column) + headingMargins,
                    static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
                QVERIFY2(table->columnWidth(column) >= needs,
                         qPrintable(QStringLiteral("%1 %2: %3 of %4")
                                        .arg(table->objectName())
                                        .arg(column)
                                        .arg(table->columnWidth(column))
                                        .arg(needs)));
            }
            // The right edge of the last column, in the viewport's own coordinates: the column's
            // start plus its width.
            const int right = table->columnViewportPosition(header->count() - 1) +
                              table->columnWidth(header->count() - 1);
            QVERIFY(right <= table->viewport()->width());
        }
    }

    // A window narrower than the columns (a screen of 1,280 pixels and a long skip reason): the
    // headings give up the sort arrow's room and wrap, the columns of words give way, cut short
    // and whole in their tooltips; a tag, a date or a number stays whole, and nothing scrolls
    // sideways.
    void aNarrowReportCutsItsWidestColumnsShort() {
        ReportWindow shown(
            AReport(), QStringLiteral("2011-09-12 10.00.00 Høstvekt hentet"), [](QWidget*) {},
            ArchiveWindowContext{}, nullptr);
        shown.setAttribute(Qt::WA_DeleteOnClose, false);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        auto* table = shown.findChild<QTableView*>(QStringLiteral("ReportTable"));
        QVERIFY(table);
        const QHeaderView* header = table->horizontalHeader();
        const int columns = header->count();
        // Both are measured while the window still has its own width: cells holds what the texts
        // in a column need, needs the larger of that and the heading as the header itself would
        // size it. The narrow window is held to the first, the widened one at the end to the
        // second.
        std::vector<int> needs, cells;
        for (int column = 0; column < columns; ++column) {
            cells.push_back(
                static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
            needs.push_back(std::max(header->sectionSizeHint(column), cells.back()));
        }
        // 500 pixels less than the columns want together, so some of them must give way whatever
        // the fonts measure.
        const int room = std::accumulate(needs.begin(), needs.end(), 0) - 500;
        const QSize whole = shown.size();
        // The window shrinks by as much as the viewport must, since frame and margins keep their
        // size: a viewport of 1600 that should be 1100 takes 500 off the window.
        shown.resize(shown.width() - (table->viewport()->width() - room), shown.height());
        QTRY_COMPARE(table->viewport()->width(), room);

        // The columns are fitted as events are handled, so this waits for the result instead of
        // reading it at once.
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        for (int column = 0; column < columns; ++column) {
            const int width = table->columnWidth(column);
            const auto kind = static_cast<ColumnNeed::Kind>(
                table->model()
                    ->headerData(column, Qt::Horizontal, ReportTableModel::ColumnKindRole)
                    .toInt());
            // Columns of free text may fall below their cells' width; the others may not. The
            // comparison is with cells and not needs, because a heading is allowed to wrap in any
            // column.
            QVERIFY2(kind == ColumnNeed::Kind::FreeText ||
                         width >= cells[static_cast<std::size_t>(column)],
                     qPrintable(QStringLiteral("%1: %2 of %3")
                                    .arg(column)
                                    .arg(width)
                                    .arg(cells[static_cast<std::size_t>(column)])));
        }

        // Sends the tooltip event straight to the viewport, at the middle of the cell, instead of
        // moving the mouse and waiting. It is handled before sendEvent returns, so
        // QToolTip::text() can be read right after.
        const auto pauseOver = [table](int row, int column) {
            const QRect cell = table->visualRect(table->model()->index(row, column));
            QHelpEvent pause(QEvent::ToolTip, cell.center(),
                             table->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(table->viewport(), &pause);
        };
        int skipped = 0; // the lamb skipped, by its tag
        // The row is searched for by its tag, so the order of the sample's rows does not matter.
        // The count is raised inside the check, which ends the test if the tag is missing instead
        // of running past the last row.
        while (table->model()->index(skipped, 0).data() != QStringLiteral("123456700046"))
            QVERIFY(++skipped < table->model()->rowCount());
        pauseOver(skipped, 0); // a whole tag: nothing more to show
        // The application has one tooltip text in common, so the cell that should show none is
        // tried before the one that sets it.
        QVERIFY(QToolTip::text().isEmpty());
        int outcome = 0;
        while (table->model()->headerData(outcome, Qt::Horizontal) != QStringLiteral("Utfall"))
            QVERIFY(++outcome < columns);
        // Makes sure the column really has given way; otherwise the tooltip checked next would not
        // be that of a shortened column.
        QVERIFY(table->columnWidth(outcome) < needs[static_cast<std::size_t>(outcome)]);
        pauseOver(skipped, outcome);
        QCOMPARE(QToolTip::text(), table->model()->index(skipped, outcome).data().toString());
        QVERIFY(
            QToolTip::text().endsWith(QStringLiteral("vekt mangler eller er ikke over 0,5 kg")));

        shown.resize(whole); // wide again: whole again
        // Compared with the widths measured before the window was narrowed, headings included, so
        // nothing of the squeeze may remain.
        for (int column = 0; column < columns; ++column)
            QTRY_VERIFY(table->columnWidth(column) >= needs[static_cast<std::size_t>(column)]);
    }

    // On paper every column's text, its heading in bold, keeps clear of the next one's by the
    // padding, wider than two blanks; columns too wide for the page together wrap their texts
    // between words, never inside one.
    void thePdfsColumnsNeverTouch_data() {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("row");
        // Turns the report code's UTF-8 strings into the QString lists that the layout takes.
        const auto texts = [](const std::vector<std::string>& cells) {
            QStringList list;
            for (const std::string& cell : cells)
                list << QString::fromStdString(cell);
            return list;
        };
        // The rows are picked by position, so the samples must keep at least two readings in the
        // history, the second with the note, and two rows in the report.
        const flokk::AnimalHistory history = AHistory();
        QTest::newRow("history, headings widest")
            << texts(flokk::HistoryColumns()) << texts(flokk::HistoryCells(history.readings[0]));
        QTest::newRow("history, a note")
            << texts(flokk::HistoryColumns()) << texts(flokk::HistoryCells(history.readings[1]));
        QTest::newRow("season") << texts(flokk::SeasonColumns())
                                << texts(flokk::SeasonCells(ASeason().fetches[0]));
        QTest::newRow("report, wrapped")
            << texts(flokk::ReportColumns()) << texts(flokk::ReportRows(AReport())[1].cells);
    }
    void thePdfsColumnsNeverTouch() {
        QFETCH(QStringList, header);
        QFETCH(QStringList, row);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&out);
        // Set before anything is laid out or measured, because the widths are counted in the
        // writer's pixels.
        pdf.setResolution(300);
        // 2250 pixels at 300 to the inch are 7.5 inches, or 190.5 of the sheet's 210 mm, which
        // leaves just under 10 mm on each side.
        const double page = 2250; // A4 less its margins at 300 dpi
        const PdfColumns columns = LayOutPdfColumns(header, {row}, page, &pdf);
        QFont bold = columns.font;
        bold.setBold(true);
        // Measured against the PDF writer and not the screen, so that the numbers are in the same
        // pixels as the columns' widths.
        const QFontMetricsF metrics(columns.font, &pdf), boldMetrics(bold, &pdf);
        QVERIFY(columns.padding >= 2 * metrics.horizontalAdvance(u' '));
        QCOMPARE(columns.widths.size(), static_cast<std::size_t>(header.size()));
        double total = 0;
        for (double width : columns.widths)
            total += width;
        // Columns that together fill the page are taken to be wrapped. The one pixel allows for
        // rounding: a total of 2249.5 counts as full, 1800 does not.
        const bool wraps = total > page - 1;
        // Columns that do not fill the page must hold the whole text and the padding on one line.
        // In wrapped ones each word with the padding has to fit by itself, as a wider word would
        // have to be broken or would reach into the next column.
        const auto fits = [&](const QString& text, const QFontMetricsF& by, double width) {
            if (!wraps)
                return by.horizontalAdvance(text) + columns.padding <= width;
            for (const QString& word : text.split(u' '))
                if (by.horizontalAdvance(word) + columns.padding > width)
                    return false;
            return true;
        };
        for (int column = 0; column < header.size(); ++column) {
            const double width = columns.widths[static_cast<std::size_t>(column)];
            QVERIFY2(fits(header[column], boldMetrics, width), qPrintable(header[column]));
            // A row shorter than the header gives an empty text here, which needs no more than the
            // padding.
            QVERIFY2(fits(row.value(column), metrics, width), qPrintable(row.value(column)));
        }
        QVERIFY(total <= page);
    }
};

// The main function made here creates the application object before the tests run; initTestCase()
// dereferences it, and no widget can be built without it.
QTEST_MAIN(TestFormArchive)
#include "TestFormArchive.moc"
