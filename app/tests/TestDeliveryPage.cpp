// The season window's delivery list: the farmer's choices move the lambs between the groups, the
// choices kept are handed on, and the page goes on paper.
#include "DeliveryPage.h"
#include "FileDialog.h"
#include "PdfExport.h"
#include "ReportTableModel.h"
#include "SeasonWindow.h"
#include "WeightHistogram.h"
#include "WeightOverTime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate DayZero(1899, 12, 30);
constexpr std::int64_t Day = 40'784; // 29.08.2011

flokk::SeasonLamb Lamb(const char* tag, flokk::LambSex sex, std::vector<flokk::LambWeighing> w) {
    return {tag + 7, tag, sex, std::move(w)};
}

// An ewe lamb weighed at the autumn weighing five days before, a ram lamb gaining 300 g/day
// until ten days before, an ewe lamb last weighed 50 days before, a ram lamb never weighed.
DeliveryPage::Source TheLambs() {
    DeliveryPage::Source source;
    source.lambs = std::vector<flokk::SeasonLamb>{
        Lamb("123456700105", flokk::LambSex::Ewe, {{Day - 5, 40, flokk::JobKind::AutumnWeighing}}),
        Lamb("123456700107", flokk::LambSex::Ram,
             {{Day - 50, 22, flokk::JobKind::OtherWeighings},
              {Day - 10, 34, flokk::JobKind::OtherWeighings}}),
        Lamb("123456700103", flokk::LambSex::Ewe, {{Day - 50, 25, flokk::JobKind::OtherWeighings}}),
        Lamb("123456700106", flokk::LambSex::Ram, {}),
    };
    source.choices.day = Day;
    source.choices.targets = {flokk::TargetKind::Live, 42, 45};
    return source;
}

QString Cell(const ReportTableModel* table, const QString& tag, int column) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->index(row, 0).data().toString() == tag)
            return table->index(row, column).data().toString();
    return {};
}

} // namespace

class TestDeliveryPage : public QObject {
    Q_OBJECT

  private slots:
    void theChoicesMoveTheLambsBetweenTheGroups() {
        std::vector<flokk::ForecastChoices> kept;
        DeliveryPage::Source source = TheLambs();
        source.keep = [&kept](const flokk::ForecastChoices& c) { kept.push_back(c); };
        DeliveryPage page(std::move(source), nullptr);
        const auto* table = page.table();
        const int group = 10, forecast = 6, step = 9;
        QCOMPARE(table->rowCount(), 4);
        // Infield, from the pen: 40 × 45/42 + 5 × 0.225.
        QCOMPARE(Cell(table, "123456700105", forecast), QStringLiteral("44,0"));
        QCOMPARE(Cell(table, "123456700105", group), QStringLiteral("kanskje"));
        QCOMPARE(Cell(table, "123456700103", group), QStringLiteral("vei på nytt"));
        QCOMPARE(Cell(table, "123456700106", group), QStringLiteral("aldri veid"));
        const auto* counts = page.findChild<QLabel*>("DeliveryCounts");
        QVERIFY(counts->text().startsWith(
            "klar 0, kanskje 1, ikke klar 1, vei på nytt 1, aldri veid 1."));
        QVERIFY(counts->text().contains("kjenn på holdet"));
        QCOMPARE(page.plot()->scale().from <= 37.3, true); // the ram lamb's forecast is drawn
        QVERIFY(kept.empty());                             // nothing chosen yet

        auto* feeding = page.findChild<QComboBox*>("DeliveryAfterGathering");
        feeding->setCurrentIndex(flokk::ChoiceNumber(flokk::AfterGathering::FinishingFeed));
        emit feeding->activated(feeding->currentIndex());
        QCOMPARE(Cell(table, "123456700105", forecast), QStringLiteral("44,9"));
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept.back().afterGathering, flokk::AfterGathering::FinishingFeed);

        page.findChild<QDoubleSpinBox*>("DeliveryTargetEwe")->setValue(37.5);
        QCOMPARE(Cell(table, "123456700105", group), QStringLiteral("klar"));
        QVERIFY(counts->text().startsWith("klar 1, kanskje 0"));

        auto* steps = page.findChild<QLineEdit*>("DeliverySteps");
        steps->setText("14 18");
        emit steps->editingFinished();
        QCOMPARE(Cell(table, "123456700105", step), QStringLiteral("18,0–")); // 44.9 × 0.42 = 18.8
        const flokk::PriceTable typed{{{14, 17.9}, {18, std::nullopt}}};
        QCOMPARE(kept.back().prices, typed);
        steps->setText("14 atten");
        emit steps->editingFinished();
        QVERIFY(!page.findChild<QLabel*>("DeliveryStepsNote")->isHidden());
        QCOMPARE(kept.back().prices, typed); // kept as they were

        // A change of unit takes the targets along: 37,5 kg live is 15,8 kg carcass off aftermath.
        auto* kind = page.findChild<QComboBox*>("DeliveryTargetKind");
        kind->setCurrentIndex(0);
        emit kind->activated(0);
        QCOMPARE(kept.back().targets.kind, flokk::TargetKind::Carcass);
        QCOMPARE(page.findChild<QDoubleSpinBox*>("DeliveryTargetEwe")->value(), 15.8);
        QCOMPARE(Cell(table, "123456700105", group), QStringLiteral("klar"));

        // Forty days on, the ram lamb's last weighing is 50 days old.
        page.findChild<QDateEdit*>("DeliveryDay")->setDate(DayZero.addDays(Day + 40));
        QCOMPARE(Cell(table, "123456700107", group), QStringLiteral("vei på nytt"));
        QCOMPARE(page.title(), QStringLiteral("Levering 08.10.2011"));
    }

    // The plot says why it is empty when every lamb must be weighed again, and marks the
    // lambs that may be ready beside those that are.
    void thePlotSaysWhyItIsEmpty() {
        DeliveryPage::Source source = TheLambs();
        source.choices.day = Day + 60;
        DeliveryPage page(std::move(source), nullptr);
        QVERIFY(page.plot()->emptyText().contains(QStringLiteral("Ingen lam har en prognose")));
        QCOMPARE(page.plot()->legend().size(), std::size_t{3});
        QCOMPARE(page.plot()->legend()[2].text, QStringLiteral("kanskje"));
    }

    void theSeasonWindowShowsItAndItGoesOnPaper() {
        flokk::SeasonOverview season;
        season.year = 2011;
        SeasonWindow window(season, {}, nullptr, TheLambs());
        auto* tabs = window.findChild<QTabWidget*>("SeasonTables");
        QCOMPARE(tabs->count(), 3);
        auto* page = window.findChild<DeliveryPage*>("DeliveryPage");
        QVERIFY(page);
        window.show();
        tabs->setCurrentWidget(page);
        QVERIFY(!window.findChild<WeightOverTime*>()->isVisible());
        tabs->setCurrentIndex(0);
        QVERIFY(window.findChild<WeightOverTime*>()->isVisible());
        QTemporaryDir folder;
        const QString file = folder.filePath("levering.pdf");
        QCOMPARE(WritePdf(file, {page->title(), "", page->plot(), page->lines(), page->table()}),
                 QString());
        QVERIFY(QFileInfo(file).size() > 1000);
        QCOMPARE(SeasonWindow(season, {}, nullptr).findChild<QTabWidget*>("SeasonTables")->count(),
                 2);
    }

    // The page in front goes on paper, each under its own name (the save answered as a cancel).
    void eachTabProposesItsOwnPdf() {
        flokk::SeasonOverview season;
        season.year = 2011;
        SeasonWindow window(season, {}, nullptr, TheLambs());
        window.show();
        auto* tabs = window.findChild<QTabWidget*>("SeasonTables");
        auto* pdf = window.findChild<QPushButton*>("ButtonPdf");
        const QString proposed[] = {"Sesongen 2011.pdf", "Ikke sett i 2011.pdf",
                                    "Levering 29.08.2011.pdf"};
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            FileDialog::instance()->setNextFileName(QString());
            pdf->click();
            QCOMPARE(FileDialog::instance()->lastRequest().proposedName, proposed[tab]);
        }
    }
};

QTEST_MAIN(TestDeliveryPage)
#include "TestDeliveryPage.moc"
