// The archive's tables size their columns as Qt's own measure of the headings and first rows
// asks, whatever they remember of the texts measured before.
#include "ArchiveTable.h"
#include "ColumnWidths.h"
#include "ReportTableModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Rows whose texts repeat, with a wider one well below the rows on screen.
std::vector<flokk::ReportRow> Rows() {
    std::vector<flokk::ReportRow> rows;
    for (int row = 0; row < 300; ++row) {
        const std::string tag = "1234567" + std::to_string(10000 + row);
        const std::string outcome =
            row == 120 ? "hoppet over: vekt mangler eller er ikke over 0,5 kg" : "sendt som lest";
        rows.push_back(flokk::RowOfCells(
            {tag, row % 2 ? "lam" : "voksen", outcome, row == 200 ? "1234,5" : "45,5"}));
    }
    return rows;
}

const std::vector<std::string> Columns = {"Øremerke", "Lam/voksen", "Utfall", "Vekt"};

// Room for the columns whole: narrower, the widest would give way.
const QSize TableSize(1000, 300);

// The same rows in a plain table of Qt's, sized to its contents as far as the same rows.
struct PlainTable {
    ReportTableModel model{Rows(), Columns};
    QTableView table;
    PlainTable() {
        table.setModel(&model);
        table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        table.setSortingEnabled(true);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table.horizontalHeader()->setResizeContentsPrecision(250);
        table.resize(TableSize);
        table.show();
    }
};

void ExpectNoColumnNarrower(QTableView* table, QTableView* plain) {
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QVERIFY(QTest::qWaitForWindowExposed(plain));
    QCoreApplication::processEvents();
    for (int column = 0; column < table->model()->columnCount(); ++column)
        QVERIFY2(table->columnWidth(column) >= plain->columnWidth(column),
                 qPrintable(QStringLiteral("column %1: %2 against %3")
                                .arg(column)
                                .arg(table->columnWidth(column))
                                .arg(plain->columnWidth(column))));
}

} // namespace

class TestArchiveTable : public QObject {
    Q_OBJECT

  private slots:
    void everyColumnIsAsWideAsItsHeadingAndFirstRowsNeed() {
        ReportTableModel model(Rows(), Columns);
        const std::unique_ptr<QTableView> table(
            ArchiveTable(&model, QStringLiteral("Table"), nullptr));
        table->resize(TableSize);
        table->show();
        PlainTable plain;
        ExpectNoColumnNarrower(table.get(), &plain.table);
    }

    // A filter or a sort brings other rows first: they are measured, not what was remembered.
    void theColumnsFollowTheRowsShownFirst() {
        ReportTableModel model(Rows(), Columns);
        const std::unique_ptr<QTableView> table(
            ArchiveTable(&model, QStringLiteral("Table"), nullptr));
        table->resize(TableSize);
        table->show();
        PlainTable plain;
        ExpectNoColumnNarrower(table.get(), &plain.table);
        const auto wideOnly = [](const flokk::ReportRow& row) {
            return row.cells[2].size() > 20 || row.cells[3].size() > 4;
        };
        model.setFilter(wideOnly);
        plain.model.setFilter(wideOnly);
        ExpectNoColumnNarrower(table.get(), &plain.table);
        table->sortByColumn(3, Qt::DescendingOrder);
        plain.table.sortByColumn(3, Qt::DescendingOrder);
        ExpectNoColumnNarrower(table.get(), &plain.table);
    }

    // How the columns give way in less room: first the arrows' room, then the empty columns'
    // headings, then the words (the widest first), then the other headings; a tag never.
    void columnsGiveWayInTheirOrder_data() {
        using Kind = ColumnNeed::Kind;
        QTest::addColumn<int>("room");
        QTest::addColumn<std::vector<int>>("widths");
        // A tag, a number under a long heading, an outcome, a remark, an empty column.
        const std::vector<ColumnNeed> columns = {{100, 90, 70, 70, Kind::Whole},
                                                 {30, 110, 90, 60, Kind::Whole},
                                                 {150, 60, 40, 40, Kind::FreeText},
                                                 {200, 80, 60, 60, Kind::FreeText},
                                                 {0, 100, 80, 50, Kind::Empty}};
        m_columns = columns;
        QTest::newRow("all whole") << 700 << std::vector<int>{100, 110, 150, 200, 100};
        QTest::newRow("no arrows") << 620 << std::vector<int>{100, 90, 150, 200, 80};
        QTest::newRow("empty heading wrapped") << 590 << std::vector<int>{100, 90, 150, 200, 50};
        QTest::newRow("the remark gives way") << 540 << std::vector<int>{100, 90, 150, 150, 50};
        QTest::newRow("alike once as narrow") << 500 << std::vector<int>{100, 90, 130, 130, 50};
        QTest::newRow("both give way") << 380 << std::vector<int>{100, 90, 70, 70, 50};
        QTest::newRow("headings wrap") << 330 << std::vector<int>{100, 60, 60, 60, 50};
        QTest::newRow("the tag stays whole") << 100 << std::vector<int>{100, 60, 50, 60, 50};
    }
    void columnsGiveWayInTheirOrder() {
        QFETCH(int, room);
        QFETCH(std::vector<int>, widths);
        QCOMPARE(FitColumns(m_columns, room, 50), widths);
    }

  private:
    std::vector<ColumnNeed> m_columns;
};

QTEST_MAIN(TestArchiveTable)
#include "TestArchiveTable.moc"
