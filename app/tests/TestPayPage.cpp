// The delivery tab's companion: what its lambs pay by week, the farmer's price table kept as a
// setting (a table that does not read gives the defaults with a note naming the setting), the
// totals as bars, and the page on paper.
#include "DeliveryPage.h"
#include "PayPage.h"
#include "PayWeeksPlot.h"
#include "PdfExport.h"
#include "ReportTableModel.h"
#include "SeasonWindow.h"
#include "WeightOverTime.h"

#include "settings/Config.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::int64_t Day = 40'784; // Monday 29.08.2011, week 35

// Two ewe lambs gathered a fortnight before and weighed again a week before, gaining 200 g/day:
// one of 40 kg on the day (18 kg carcass), one of 30 kg; and a kept one.
std::vector<flokk::SeasonLamb> TheLambs() {
    const auto lamb = [](const char* tag, double today, bool kept) {
        return flokk::SeasonLamb{tag + 6,
                                 tag,
                                 flokk::LambSex::Ewe,
                                 {{Day - 14, today - 2.8, flokk::JobKind::AutumnWeighing},
                                  {Day - 7, today - 1.4, flokk::JobKind::OtherWeighings}},
                                 kept};
    };
    return {lamb("123456700105", 40, false), lamb("123456700107", 30, false),
            lamb("123456700103", 45, true)};
}

DeliveryPage::Source Delivery() {
    DeliveryPage::Source source;
    source.lambs = TheLambs();
    source.season = 2011;
    source.choices.day = Day;
    source.choices.targets = {flokk::TargetKind::Live, 42, 45};
    return source;
}

} // namespace

class TestPayPage : public QObject {
    Q_OBJECT

  private slots:
    void aGarbledTableGivesTheDefaultsWithANoteNamingTheSetting() {
        MemorySettingsStore store;
        store.writeText(Config::Key::Pristabell, "gruppe 13,1-24,0 0\nuke 35 åtti\n");
        const PayPage::Source source = PayPage::FromSettings(store, TheLambs());
        QCOMPARE(source.table, flokk::DefaultPayTable());
        QVERIFY2(source.tableNote.contains("Pristabell") && source.tableNote.contains("linje 2"),
                 qPrintable(source.tableNote));
        PayPage page(source, nullptr);
        QVERIFY(page.findChild<QLabel*>("PayNotes")->text().startsWith(source.tableNote));

        // A table that reads is kept and reckoned with; the note goes.
        auto* typed = page.findChild<QPlainTextEdit*>("PayTableText");
        typed->setPlainText("gruppe 13,1-24,0 0\nuke 35 80\n");
        page.findChild<QPushButton*>("PayTableApply")->click();
        QCOMPARE(store.readText(Config::Key::Pristabell, {}),
                 QString("gruppe 13,1-24,0 0\nuke 35 80\n"));
        QCOMPARE(page.table().weekPrices.front().kroner, 80.0);
        QVERIFY(!page.findChild<QLabel*>("PayNotes")->text().contains("linje"));
        QCOMPARE(PayPage::FromSettings(store, {}).table, page.table());
    }

    void theSeasonWindowReckonsItForTheDeliveryTabAndItGoesOnPaper() {
        MemorySettingsStore store;
        flokk::SeasonOverview season;
        season.year = 2011;
        SeasonWindow window(season, {}, nullptr, Delivery(),
                            PayPage::FromSettings(store, TheLambs()));
        auto* tabs = window.findChild<QTabWidget*>("SeasonTables");
        QCOMPARE(tabs->count(), 4);
        auto* page = window.findChild<PayPage*>("PayPage");
        QVERIFY(page);
        window.show();
        tabs->setCurrentWidget(page);
        QVERIFY(!window.findChild<WeightOverTime*>()->isVisible());
        // The kept lamb is not offered.
        QCOMPARE(page->rows()->rowCount(), 2);
        QCOMPARE(page->pay().weeks, (std::array<int, flokk::PayWeeks>{35, 36, 37, 38}));
        const auto& bars = page->plot()->bars();
        QCOMPARE(bars.size(), flokk::PayWeeks);
        QCOMPARE(bars.front().name, QString("uke 35"));
        QVERIFY(bars.front().kroner > 1000);
        QVERIFY(
            page->findChild<QLabel*>("PaySummary")->text().contains("Uke 35 (levert 29.08.2011)"));
        QVERIFY(page->findChild<QLabel*>("PayNotes")->text().contains("Stjernelam"));

        QTemporaryDir folder;
        const QString file = folder.filePath("oppgjor.pdf");
        QCOMPARE(WritePdf(file, {page->title(), "", page->plot(), page->lines(), page->rows()}),
                 QString());
        QVERIFY(QFileInfo(file).size() > 1000);
    }

    // The season's window opens without the lambs; the delivery tab reads them once, and the pay
    // tab reckons with the same.
    void theLambsAreReadWhenTheDeliveryIsTurnedTo() {
        MemorySettingsStore store;
        flokk::SeasonOverview season;
        season.year = 2011;
        int reads = 0;
        const SeasonLambsToRead lambs([&reads] {
            ++reads;
            return TheLambs();
        });
        DeliveryPage::Source delivery = Delivery();
        delivery.lambs = lambs;
        SeasonWindow window(season, {}, nullptr, delivery, PayPage::FromSettings(store, lambs));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(reads, 0);
        auto* tabs = window.findChild<QTabWidget*>("SeasonTables");
        auto* page = window.findChild<DeliveryPage*>("DeliveryPage");
        tabs->setCurrentWidget(page);
        QCOMPARE(reads, 1);
        QCOMPARE(page->table()->rowCount(), 3);
        tabs->setCurrentWidget(window.findChild<PayPage*>("PayPage"));
        QCOMPARE(reads, 1);
        QCOMPARE(window.findChild<PayPage*>("PayPage")->rows()->rowCount(), 2);
    }
};

QTEST_MAIN(TestPayPage)
#include "TestPayPage.moc"
