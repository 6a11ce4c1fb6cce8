// The season window's delivery list from the main window: the farmer's last choices come from the
// settings and go back to them.
#include "FormFixture.h"

#include "DeliveryPage.h"
#include "SeasonWindow.h"

#include "common/DateValue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

// Checks that the delivery list takes its choices from the settings and writes changed ones back.
// A test first fills m_settings, and the clock where the day matters, then calls open() and goes
// through openDelivery() to the page, whose choices() it compares with what was stored. The first
// test also works the page's controls and reads the settings again. The stored values have to be
// in place before the page is made, since it is the page's starting state that is compared.
class TestFormDelivery : public FormFixture {
    Q_OBJECT

    DeliveryPage* openDelivery() {
        // The season window is looked up among the main window's children once the click has made
        // it. Without one the answer is null, so callers check the pointer before using it.
        find<QAbstractButton>("ButtonSesong")->click();
        auto* season = m_window->findChild<SeasonWindow*>();
        return season ? season->findChild<DeliveryPage*>(QStringLiteral("DeliveryPage")) : nullptr;
    }

  private slots:
    void theChoicesComeFromTheSettingsAndGoBack() {
        useValidNumbers();
        m_settings.values[QStringLiteral("EtterSanking")] = QStringLiteral("2");
        m_settings.values[QStringLiteral("Rase")] = QStringLiteral("1");
        // Just the lower limits are given, out of order and with a decimal comma. Sorted, they
        // become 12 to 14.4, a tenth under the next step, and 14.5 with no upper limit.
        m_settings.values[QStringLiteral("Pristrinn")] = QStringLiteral("14,5 12");
        m_settings.values[QStringLiteral("MalType")] = QStringLiteral("1");
        m_settings.values[QStringLiteral("MalSoyelam")] = QStringLiteral("40");
        m_settings.values[QStringLiteral("MalVaerlam")] = QStringLiteral("42.5");
        m_settings.values[QStringLiteral("HostveidEtterbeite")] = QStringLiteral("1");
        open();
        DeliveryPage* page = openDelivery();
        QVERIFY(page);
        QCOMPARE(page->choices().afterGathering, flokk::AfterGathering::FinishingFeed);
        QCOMPARE(page->choices().breed, flokk::Breed::Spael);
        QCOMPARE(page->choices().prices, (flokk::PriceTable{{{12, 14.4}, {14.5, std::nullopt}}}));
        QCOMPARE(page->choices().targets.kind, flokk::TargetKind::Live);
        QCOMPARE(page->choices().targets.ewe, 40.0);
        QCOMPARE(page->choices().targets.ram, 42.5);
        QCOMPARE(page->choices().weighedFrom, flokk::WeighedFrom::AftermathGrazing);
        QCOMPARE(page->choices().day, std::int64_t(flokk::DateToValue(2011, 5, 1))); // today

        auto* feeding = page->findChild<QComboBox*>(QStringLiteral("DeliveryAfterGathering"));
        feeding->setCurrentIndex(0);
        // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the
        // test emits it itself. The same holds for setText() and editingFinished() below.
        emit feeding->activated(0);
        auto* steps = page->findChild<QLineEdit*>(QStringLiteral("DeliverySteps"));
        steps->setText(QStringLiteral("13,1 15.1"));
        emit steps->editingFinished();
        QCOMPARE(m_settings.values.value(QStringLiteral("EtterSanking")), QStringLiteral("0"));
        // A choice that was not touched keeps its stored value when another one is saved.
        QCOMPARE(m_settings.values.value(QStringLiteral("Rase")), QStringLiteral("1"));
        QCOMPARE(m_settings.values.value(QStringLiteral("Pristrinn")),
                 QStringLiteral("13,1-15,0 15,1-"));
        // Carcass weight, spæl off aftermath: 40 × 0.39 and 42.5 × 0.37.
        auto* kind = page->findChild<QComboBox*>(QStringLiteral("DeliveryTargetKind"));
        kind->setCurrentIndex(0);
        emit kind->activated(0);
        QCOMPARE(m_settings.values.value(QStringLiteral("MalType")), QStringLiteral("0"));
        QCOMPARE(m_settings.values.value(QStringLiteral("MalSoyelam")), QStringLiteral("15.6"));
        // 42.5 × 0.37 is 15.725, stored with one decimal as 15.7.
        QCOMPARE(m_settings.values.value(QStringLiteral("MalVaerlam")), QStringLiteral("15.7"));
        QCOMPARE(m_settings.values.value(QStringLiteral("HostveidEtterbeite")),
                 QStringLiteral("1"));
    }

    // On a January day the list is of last season's lambs: its days reach from that season's new
    // year to the end of June, with today among them.
    void aJanuaryDayListsLastSeasonsLambs() {
        useValidNumbers();
        m_now = {2012, 1, 5, 12, 0, 0, 0};
        open();
        DeliveryPage* page = openDelivery();
        QVERIFY(page);
        QCOMPARE(page->choices().day, std::int64_t(flokk::DateToValue(2012, 1, 5)));
        auto* day = page->findChild<QDateEdit*>(QStringLiteral("DeliveryDay"));
        QVERIFY(day);
        QCOMPARE(day->minimumDate(), QDate(2011, 1, 1));
        QCOMPARE(day->maximumDate(), QDate(2012, 6, 30));
        QCOMPARE(day->date(), QDate(2012, 1, 5));
    }

    // The three values fail in different ways: a number that is no choice, a breed's name where
    // its number is stored, and price steps without any number. The page must still open, with the
    // default in place of each.
    void storedValuesThatAreNoChoiceGiveTheDefaults() {
        useValidNumbers();
        m_settings.values[QStringLiteral("EtterSanking")] = QStringLiteral("7");
        m_settings.values[QStringLiteral("Rase")] = QStringLiteral("spæl");
        m_settings.values[QStringLiteral("Pristrinn")] = QStringLiteral("billig");
        open();
        DeliveryPage* page = openDelivery();
        QVERIFY(page);
        const flokk::ForecastChoices defaults;
        QCOMPARE(page->choices().afterGathering, defaults.afterGathering);
        QCOMPARE(page->choices().breed, defaults.breed);
        QCOMPARE(page->choices().prices, flokk::DefaultPriceTable());
        QCOMPARE(page->choices().targets.ewe, defaults.targets.ewe);
    }
};

QTEST_MAIN(TestFormDelivery)
#include "TestFormDelivery.moc"
