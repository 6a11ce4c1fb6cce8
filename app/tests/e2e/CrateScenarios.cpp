// The crate sorting by the season's decisions: a weighing sent with the lambs ready for
// delivery to port 1, by real clicks, worked by the stick simulator, its gates held against the
// delivery list.

#include "WindowScenario.h"

#include "season/DeliveryList.h"

#include "common/DateValue.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Which gate each record went out through, as the simulator's crate kept it: tag and port.
std::map<std::string, int> GatesTaken(const QString& stickFolder) {
    std::map<std::string, int> gates;
    QFile file(QDir(stickFolder).filePath(QStringLiteral("porter.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return gates;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() >= 2)
            gates[fields[0].toStdString()] = fields[1].toInt();
    }
    return gates;
}

} // namespace

// The farmer's stored targets decide which lambs are ready; "Klar til levering" to port 1 and
// "Resten" to port 2, picked with the keyboard on the own-choice page. The preview counts the
// delivery list's ready lambs, and the simulator sends exactly those through port 1.
TEST_F(WindowScenario, TheLambsReadyForDeliveryGoToPortOne) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    QByteArray lamb;
    ASSERT_NO_FATAL_FAILURE(fetchALaterWeighing(lamb));
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    session.writeSetting(QStringLiteral("MalType"), QStringLiteral("1")); // live weight
    session.writeSetting(QStringLiteral("MalSoyelam"), QStringLiteral("50"));
    session.writeSetting(QStringLiteral("MalVaerlam"), QStringLiteral("52"));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});

    // The delivery tab's list for the day, by the same choices.
    flokk::ForecastChoices choices;
    choices.day = static_cast<std::int64_t>(flokk::DateToValue(2026, 9, 21));
    choices.targets = {flokk::TargetKind::Live, 50, 52};
    flokk::Farm farm = TheSampleFarm(2026);
    farm.tagScheme = flokk::TagScheme::HerdAndFive;
    const flokk::DeliveryList list = flokk::DeliveryListOf(
        flokk::ForecastRequest{session.dataFile(QString()).toStdString(), farm, choices});
    std::set<std::string> ready;
    for (const flokk::DeliveryLamb& listed : list.lambs)
        if (listed.outlook.group == flokk::ReadyGroup::Ready ||
            listed.outlook.group == flokk::ReadyGroup::TooHeavy)
            ready.insert(listed.tag);
    ASSERT_GT(ready.size(), 0u);
    ASSERT_LT(ready.size(), list.lambs.size()); // the targets part the lambs

    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 2);
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 1);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 1; }));
    // From no choice, the arrow key walks the items: the sixth is "Klar til levering".
    const auto pick = [](QComboBox* box, int downs) {
        Person::click(box);
        Person::keys(QStringLiteral("Escape"));
        for (int i = 0; i < downs; ++i)
            Person::keys(QStringLiteral("Down"));
    };
    auto* port1 = session.find<QComboBox>("Port1");
    auto* port2 = session.find<QComboBox>("Port2");
    pick(port1, 6);
    ASSERT_TRUE(Person::waitUntil([port1] { return port1->currentIndex() == 5; }))
        << onGui([port1] { return port1->currentIndex(); });
    EXPECT_EQ(onGui([port1] { return port1->currentText(); }), QStringLiteral("Klar til levering"));
    pick(port2, 1);
    ASSERT_TRUE(Person::waitUntil([port2] { return port2->currentIndex() == 0; }));

    auto* preview = session.find<QLabel>("LabelSortPreview");
    const QString counts = QStringLiteral("Port 1: %1 · ").arg(ready.size());
    EXPECT_TRUE(Person::waitUntil([preview, counts] { return preview->text().startsWith(counts); }))
        << onGui([preview] { return preview->text(); }).toStdString();
    EXPECT_TRUE(
        onGui([preview] {
            return preview->toolTip();
        }).startsWith(QStringLiteral("Port 1 – Klar til levering: %1 dyr: ").arg(ready.size())));

    Person::click(session.find<QWidget>("ButtonSend"));
    EXPECT_EQ(session.waitForMessage(),
              QStringLiteral("Staven er nå klar til Høstvekt med disponering\n"
                             "Les tilbake data når du er ferdig."));
    ASSERT_TRUE(session.answerMessage());
    ASSERT_EQ(session.simulator({QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                                 QStringLiteral("3"), QStringLiteral("--dato"),
                                 QStringLiteral("21/09/2026")}),
              0);

    const std::map<std::string, int> gates = GatesTaken(session.dataFile(QStringLiteral("stick")));
    ASSERT_FALSE(gates.empty());
    std::size_t throughOne = 0;
    for (const auto& [tag, port] : gates) {
        EXPECT_EQ(port, ready.count(tag) ? 1 : 2) << tag;
        throughOne += port == 1;
    }
    EXPECT_EQ(throughOne, ready.size());
}
