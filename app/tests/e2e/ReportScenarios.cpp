// The report of the last read-back, and the sorting's preview before the next send.

#include "ShotsFolder.h"
#include "WindowScenario.h"

#include "WeightHistogram.h"
#include "register/Tdyra.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// The report of the last read-back, in a window of its own beside the main one: its counts, the
// table filtered to one kind of row through the keyboard, and the main window still at work.
TEST_F(WindowScenario, TheReportOfTheLastReadBackShowsWhatWasCorrected) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));

    session.setNow({2026, 5, 20, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    showPage(0);
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr) << onGui([] {
                                      QString s;
                                      for (QWidget* w : QApplication::topLevelWidgets())
                                          s += w->objectName() + (w->isVisible() ? "+" : "-") + " ";
                                      return s + (QApplication::activeWindow()
                                                      ? QApplication::activeWindow()->objectName()
                                                      : "none");
                                  }).toStdString();
    EXPECT_EQ(onGui([report] { return report->findChild<QLabel*>("ReportCounts")->text(); }),
              QString::fromStdString(fetched.summary));
    // The weights over an axis fitted to them, with a legend of what the colours are.
    const auto* histogram = onGui([report] { return report->findChild<WeightHistogram*>(); });
    ASSERT_TRUE(histogram);
    EXPECT_GT(onGui([histogram] { return histogram->scale().from; }), 0.0);
    EXPECT_EQ(onGui([histogram] { return histogram->legend().size(); }), 2u);
    EXPECT_EQ(onGui([histogram] { return histogram->legend().back().text; }),
              QStringLiteral("rettet"));

    Person::keys(QStringLiteral("alt+v")); // "Vis:" and its list of kinds
    Person::keys(QStringLiteral("Down"));  // "Rettede vekter"
    auto* table = onGui([report] { return report->findChild<QTableView*>("ReportTable"); });
    const auto column = [table](int section) {
        QStringList cells;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            cells << table->model()->index(row, section).data().toString();
        return cells;
    };
    const auto shown = [column] { return column(6); };
    ASSERT_TRUE(Person::waitUntil([&] { return shown().size() < 254; }));
    const QStringList corrected = onGui(shown);
    EXPECT_FALSE(corrected.isEmpty());
    for (const QString& outcome : corrected)
        EXPECT_TRUE(outcome.startsWith(QStringLiteral("rettet fra "))) << outcome.toStdString();

    // Every reading again, the heaviest first: "Vekt sendt" clicked twice, numbers as numbers.
    Person::keys(QStringLiteral("alt+v"));
    Person::keys(QStringLiteral("Up"));
    ASSERT_TRUE(Person::waitUntil([&] { return shown().size() > corrected.size(); }));
    auto* header = onGui([table] { return table->horizontalHeader(); });
    const auto sentWeight = [header](QWidget*) {
        return QPoint(header->sectionViewportPosition(5) + header->sectionSize(5) / 2,
                      header->height() / 2);
    };
    Person::click(header->viewport(), sentWeight);
    Person::pause(800); // two clicks, not a double click
    Person::click(header->viewport(), sentWeight);
    const auto weights = [column] {
        QList<double> kilograms;
        for (const QString& cell : column(5))
            if (!cell.isEmpty())
                kilograms << QLocale(QLocale::NorwegianBokmal).toDouble(cell);
        return kilograms;
    };
    EXPECT_TRUE(Person::waitUntil([&] {
        const QList<double> kilograms = weights();
        return !kilograms.isEmpty() && std::is_sorted(kilograms.rbegin(), kilograms.rend());
    })) << onGui([&] { return column(5); }).join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(onGui(weights).value(0), 100.0) << "the rams first";
    onGui([report] {
        const QString folder = ShotsFolder();
        report->grab().save(QDir(folder).filePath(QStringLiteral("ReportWindow.png")));
    });

    // The upload file written again from the report, as it was.
    const QString upload = session.desktopFile(QStringLiteral("Dozozez1234567890.Txt"));
    QFile written(upload);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    written.close();
    ASSERT_TRUE(QFile::remove(upload));
    Person::click(onGui([report] { return report->findChild<QWidget*>("ButtonSkrivPaNytt"); }));
    EXPECT_EQ(session.waitForMessage(),
              QStringLiteral("Fila til Flokkreg er skrevet på nytt: ") + upload);
    ASSERT_TRUE(session.answerMessage());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);
    ASSERT_TRUE(Person::waitUntil([report] { return report->isActiveWindow(); }));

    Person::keys(QStringLiteral("Escape")); // closes the report, not the program
    ASSERT_TRUE(Person::waitUntil([this] { return session.window()->isActiveWindow(); }));
}

// Before sending: the counts per port under the sorting pages are what the send writes, and the
// weight page shows the animals' last weighing against the two limits.
TEST_F(WindowScenario, ThePreviewOfTheSortingIsWhatTheSendWrites) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    std::size_t animals = 0;
    flokk::ForEachRegisterAnimal(session.dataFile(QStringLiteral("Sauer.Data")).toStdString(),
                                 [&animals](const flokk::TsauO&) { ++animals; });
    session.setNow({2026, 9, 20, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 2);
    Person::click(session.find<QWidget>("ComboBoxDyr"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down Down")); // herd number and five digits
    // Read on the window's thread, as waitUntil's checks run there.
    const auto label = [this](const char* name) { return session.find<QLabel>(name)->text(); };
    const auto text = [&](const char* name) { return onGui([&] { return label(name); }); };
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 0);
    ASSERT_TRUE(Person::waitUntil([&] {
        return label("LabelSortWeights").startsWith(QStringLiteral("Etter siste veiing i arkivet"));
    })) << text("LabelSortWeights").toStdString();
    EXPECT_EQ(text("LabelSortPreview"),
              QStringLiteral("Vekta velger port for %1 dyr · Ikke med: 0").arg(animals));
    EXPECT_TRUE(onGui([this] { return session.find<QWidget>("SortHistogram")->isVisible(); }));

    // A lower limit typed moves the split at once.
    const QString before = text("LabelSortWeights");
    Person::click(session.find<QWidget>("StavNedre"));
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("030,0"));
    ASSERT_TRUE(Person::waitUntil([&] { return label("LabelSortWeights") != before; }));
    onGui([this] {
        const QString folder = ShotsFolder();
        session.window()->grab().save(QDir(folder).filePath(QStringLiteral("SortPreview.png")));
    });

    // Own choice per port: the rest through port 1, ewe lambs kept through port 2.
    Person::clickTab(sorting, 1);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 1; }, 3000));
    Person::click(session.find<QWidget>("Port1"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down")); // "Resten"
    Person::click(session.find<QWidget>("Port2"));
    Person::keys(QStringLiteral("Escape"));
    Person::keys(QStringLiteral("Down Down")); // "Livlam (søyelam)"
    ASSERT_TRUE(Person::waitUntil(
        [this] { return session.find<QComboBox>("Port2")->currentIndex() == 1; }));
    const QString shown = text("LabelSortPreview");
    Person::click(session.find<QWidget>("ButtonSend"));
    EXPECT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Staven er nå klar til ")));
    ASSERT_TRUE(session.answerMessage());

    std::map<QString, int> byPort;
    QFile sent(session.dataFile(QStringLiteral("Dyr.txt")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    int lines = 0;
    for (const QByteArray& line : sent.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() < 2)
            continue;
        ++lines;
        ++byPort[QString::fromLatin1(fields[fields.size() - 2])];
    }
    EXPECT_GT(byPort["1"], 0);
    EXPECT_GT(byPort["2"], 0);
    EXPECT_EQ(shown, QStringLiteral("Port 1: %1 · Port 2: %2 · Port 3: %3 · Ingen port: %4 · "
                                    "Ikke med: %5")
                         .arg(byPort["1"])
                         .arg(byPort["2"])
                         .arg(byPort["3"])
                         .arg(byPort["0"])
                         .arg(static_cast<int>(animals) - lines));
}
