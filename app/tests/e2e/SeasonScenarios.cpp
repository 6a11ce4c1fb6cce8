// The season's window: its fetches, the animals not seen, the delivery list and an animal's
// history.

#include "WindowScenario.h"

#include "WeightOverTime.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

// Which lambs are ready: the season window's delivery tab, its day and a target changed with
// real keys, the list on paper.
TEST_F(WindowScenario, TheDeliveryListOnAChosenDayAndTarget) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    QByteArray lamb;
    ASSERT_NO_FATAL_FAILURE(fetchALaterWeighing(lamb));
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    QWidget* season = openSeason();
    ASSERT_TRUE(season);
    auto* tabs = onGui([season] { return season->findChild<QTabWidget*>("SeasonTables"); });
    Person::clickTab(tabs, 2);
    ASSERT_TRUE(Person::waitUntil([tabs] { return tabs->currentIndex() == 2; }));
    auto* day = onGui([season] { return season->findChild<QDateEdit*>("DeliveryDay"); });
    auto* ewes =
        onGui([season] { return season->findChild<QDoubleSpinBox*>("DeliveryTargetEwe"); });
    const auto counts = [season] {
        return onGui([season] { return season->findChild<QLabel*>("DeliveryCounts")->text(); });
    };
    EXPECT_EQ(onGui([day] { return day->date(); }), QDate(2026, 9, 21));
    const QString before = counts();
    ASSERT_FALSE(before.isEmpty());

    // A day later, by the day's own field and the arrow key.
    Person::click(day);
    Person::keys(QStringLiteral("Home Up"));
    EXPECT_TRUE(Person::waitUntil([day] { return day->date() == QDate(2026, 9, 22); }));
    // A target so low that every lamb weighed lately is ready.
    Person::click(ewes);
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("5"));
    Person::keys(QStringLiteral("Tab"));
    EXPECT_TRUE(Person::waitUntil([ewes] { return ewes->value() == 5.0; }));
    EXPECT_TRUE(Person::waitUntil([&before, season] {
        return season->findChild<QLabel*>("DeliveryCounts")->text() != before;
    })) << before.toStdString();

    // Price groups typed to end at 15 kg carcass: the lambs past it are "for tung", a group of
    // their own in the counts and the table, and the groups are kept for the next time.
    auto* steps = onGui([season] { return season->findChild<QLineEdit*>("DeliverySteps"); });
    Person::click(steps);
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("13,1-15,0"));
    Person::keys(QStringLiteral("Tab"));
    EXPECT_TRUE(Person::waitUntil([season] {
        return season->findChild<QLabel*>("DeliveryCounts")
            ->text()
            .contains(QStringLiteral("for tung "));
    })) << counts().toStdString();
    EXPECT_TRUE(onGui([season] {
        const QAbstractItemModel* table = season->findChild<QTableView*>("DeliveryTable")->model();
        return table->rowCount() > 0 && table->index(0, 10).data().toString() == "for tung" &&
               table->index(0, 9).data().toString() == "over 15,0";
    }));
    EXPECT_EQ(session.readSetting(QStringLiteral("Pristrinn")), QStringLiteral("13,1-15,0"));

    ASSERT_NO_FATAL_FAILURE(savePdf(season, QStringLiteral("Levering 22.09.2026.pdf")));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}

// The season at a glance: the year's weighings side by side and the animals no weighing read,
// saved as a PDF for the barn; an animal's weighings from a tag typed and from a row of the
// report.
TEST_F(WindowScenario, TheSeasonAndAnAnimalsHistory) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    QByteArray lamb;
    ASSERT_NO_FATAL_FAILURE(fetchALaterWeighing(lamb));
    ASSERT_FALSE(lamb.isEmpty());
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    QWidget* season = openSeason();
    ASSERT_TRUE(season);
    const auto rows = [](QWidget* window, const char* table) {
        return onGui([window, table] {
            return window->findChild<QTableView*>(QString::fromLatin1(table))->model()->rowCount();
        });
    };
    EXPECT_EQ(rows(season, "SeasonTable"), 2);
    EXPECT_EQ(rows(season, "NotSeenTable"), 0); // every animal weighed this year
    const auto* plot = onGui([season] { return season->findChild<WeightOverTime*>(); });
    ASSERT_TRUE(plot);
    EXPECT_EQ(onGui([plot] { return plot->legend().front().text; }),
              QStringLiteral("snittvekt lam"));

    ASSERT_NO_FATAL_FAILURE(savePdf(season, QStringLiteral("Sesongen 2026.pdf")));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_EQ(page(), 0) << "closing the season leaves the reading page in front";

    // A tag typed on the reading page: its two weighings, the second flagged.
    QWidget* history = openHistoryOf(lamb);
    ASSERT_TRUE(history);
    EXPECT_EQ(rows(history, "HistoryTable"), 2);
    EXPECT_EQ(onGui([history] {
                  return history->findChild<QTableView*>("HistoryTable")
                      ->model()
                      ->index(1, 6)
                      .data()
                      .toString();
              }),
              QStringLiteral("tilvekst over 500 g per dag"));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_EQ(page(), 0) << "closing the history leaves the reading page in front";

    // From the report of the last read-back: the neighbour's sheep named, a row's history.
    showPage(0);
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_TRUE(report);
    EXPECT_EQ(onGui([report] { return report->findChild<QLabel*>("ReportNeighbours")->text(); }),
              QStringLiteral("Nabodyr:\ndyrehold 7654321 (1 dyr): 765432100012"));
    auto* table = onGui([report] { return report->findChild<QTableView*>("ReportTable"); });
    const auto firstRow = [table](QWidget*) {
        return QPoint(table->columnViewportPosition(0) + 20, table->rowViewportPosition(0) + 5);
    };
    Person::click(table->viewport(), firstRow, 2);
    QWidget* rowHistory = windowInFront(QStringLiteral("HistoryWindow"));
    ASSERT_TRUE(rowHistory);
    EXPECT_TRUE(onGui([rowHistory] { return rowHistory->windowTitle(); }).endsWith(onGui([table] {
        return table->model()->index(0, 0).data().toString();
    })));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape(report));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    EXPECT_EQ(page(), 0) << "closing the report leaves the reading page in front";
}
