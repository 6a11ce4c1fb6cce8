// The windows over the archive: their tables read whole at the windows' own size, on a screen of
// 1920 by 1080 (offscreen-1920.json).
#include "FormFixture.h"

#include "HistoryWindow.h"
#include "ReportWindow.h"
#include "SeasonWindow.h"

#include "results/ReadBackReport.h"
#include "season/AnimalHistory.h"
#include "season/Season.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

flokk::ReadBackReport AReport() {
    flokk::ReadBackReport report;
    report.jobKind = flokk::JobKind::AutumnWeighing;
    flokk::ReportRecord record;
    record.tag = "123456700045";
    record.date = "12/09/2011";
    record.birthYear = 2011;
    record.lamb = true;
    record.weightRead = "045,5";
    record.weightSent = 45.5;
    record.previous = flokk::EarlierWeight{40660, 19.5};
    record.daysSince = 124;
    record.gramsPerDay = 210;
    record.doubt = "endret mer enn tilvekst og vomfyll forklarer";
    report.records.push_back(record);
    record.tag = "123456700046";
    record.skipped = "hoppet over: vekt mangler eller er ikke over 0,5 kg";
    record.weightSent.reset();
    report.records.push_back(record);
    report.notReadBack.push_back("123456700047");
    return report;
}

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

flokk::AnimalHistory AHistory() {
    flokk::AnimalHistory history{"123456700045", 2011, {}, {}};
    flokk::HistoryReading reading;
    reading.date = "12/05/2011";
    reading.weightRead = "019,5";
    reading.weightSent = 19.5;
    history.readings.push_back(reading);
    reading.date = "12/09/2011";
    reading.jobKind = flokk::JobKind::AutumnWeighing;
    reading.weightRead = "085,5";
    reading.weightSent = 85.5;
    reading.daysSince = 123;
    reading.gramsPerDay = 537;
    reading.note = "endret mer enn tilvekst og vomfyll forklarer";
    history.readings.push_back(reading);
    reading.weightSent.reset();
    reading.note = "hoppet over: vekt mangler eller er ikke over 0,5 kg";
    history.readings.push_back(reading);
    return history;
}

} // namespace

class TestFormArchive : public FormFixture {
    Q_OBJECT

  private slots:
    // At the window's own size every column shows whole, its heading and its cells, and the
    // table needs no sideways scrolling.
    void theTablesReadWholeAtTheWindowsSize_data() {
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
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QVERIFY(shown->width() <= shown->screen()->availableGeometry().width());
        const QList<QTableView*> tables = shown->findChildren<QTableView*>();
        QVERIFY(!tables.isEmpty());
        for (QTableView* table : tables) {
            if (auto* tabs = shown->findChild<QTabWidget*>())
                tabs->setCurrentIndex(tabs->indexOf(table->parentWidget()) < 0
                                          ? tabs->indexOf(table)
                                          : tabs->indexOf(table->parentWidget()));
            QTRY_VERIFY(table->isVisible());
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            const QHeaderView* header = table->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                const int needs = std::max(
                    header->sectionSizeHint(column),
                    static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
                QVERIFY2(table->columnWidth(column) >= needs,
                         qPrintable(QStringLiteral("%1 %2: %3 of %4")
                                        .arg(table->objectName())
                                        .arg(column)
                                        .arg(table->columnWidth(column))
                                        .arg(needs)));
            }
            const int right = table->columnViewportPosition(header->count() - 1) +
                              table->columnWidth(header->count() - 1);
            QVERIFY(right <= table->viewport()->width());
        }
    }
};

QTEST_MAIN(TestFormArchive)
#include "TestFormArchive.moc"
