// The season window's delivery list from the main window: the farmer's last choices come from the
// settings and go back to them.
#include "FormFixture.h"

#include "DeliveryPage.h"
#include "SeasonWindow.h"

#include "common/DateValue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class TestFormDelivery : public FormFixture {
    Q_OBJECT

    DeliveryPage* openDelivery() {
        find<QAbstractButton>("ButtonSesong")->click();
        auto* season = m_window->findChild<SeasonWindow*>();
        return season ? season->findChild<DeliveryPage*>(QStringLiteral("DeliveryPage")) : nullptr;
    }

  private slots:
    void theChoicesComeFromTheSettingsAndGoBack() {
        useValidNumbers();
        m_settings.values[QStringLiteral("EtterSanking")] = QStringLiteral("2");
        m_settings.values[QStringLiteral("Rase")] = QStringLiteral("1");
        m_settings.values[QStringLiteral("Pristrinn")] = QStringLiteral("14,5 12");
        open();
        DeliveryPage* page = openDelivery();
        QVERIFY(page);
        QCOMPARE(page->choices().afterGathering, flokk::AfterGathering::FinishingFeed);
        QCOMPARE(page->choices().breed, flokk::Breed::Spael);
        QCOMPARE(page->choices().priceSteps, (std::vector<double>{12, 14.5}));
        QCOMPARE(page->choices().day, std::int64_t(flokk::DateToValue(2011, 5, 1))); // today

        auto* feeding = page->findChild<QComboBox*>(QStringLiteral("DeliveryAfterGathering"));
        feeding->setCurrentIndex(0);
        emit feeding->activated(0);
        auto* steps = page->findChild<QLineEdit*>(QStringLiteral("DeliverySteps"));
        steps->setText(QStringLiteral("13,1 15.1"));
        emit steps->editingFinished();
        QCOMPARE(m_settings.values.value(QStringLiteral("EtterSanking")), QStringLiteral("0"));
        QCOMPARE(m_settings.values.value(QStringLiteral("Rase")), QStringLiteral("1"));
        QCOMPARE(m_settings.values.value(QStringLiteral("Pristrinn")), QStringLiteral("13,1 15,1"));
    }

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
        QCOMPARE(page->choices().priceSteps, flokk::DefaultPriceSteps());
    }
};

QTEST_MAIN(TestFormDelivery)
#include "TestFormDelivery.moc"
