// What the delivery pays by week: the season window's tab beside the delivery, a chosen lamb's
// best week read from it, the farmer's price table typed with real keys and kept.

#include "WindowScenario.h"

#include "PayPage.h"

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A cell of the row the farmer has chosen, as shown.
QString Cell(QTableView* table, int row, int column) {
    return onGui([=] { return table->model()->index(row, column).data().toString(); });
}

} // namespace

TEST_F(WindowScenario, TheBestWeekForAChosenLamb) {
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
    Person::clickTab(tabs, 3);
    ASSERT_TRUE(Person::waitUntil([tabs] { return tabs->currentIndex() == 3; }));
    auto* table = onGui([season] { return season->findChild<QTableView*>("PayTable"); });
    ASSERT_TRUE(Person::waitUntil([table] { return table->model()->rowCount() > 0; }));

    // The first lamb's row, chosen by a click: its best week is the week of its largest sum.
    Person::click(table, [](QWidget* view) {
        auto* shown = static_cast<QTableView*>(view);
        return shown->visualRect(shown->model()->index(0, 3)).center() + shown->viewport()->pos();
    });
    ASSERT_TRUE(Person::waitUntil([table] { return table->currentIndex().row() == 0; }));
    const int row = onGui([table] { return table->currentIndex().row(); });
    const QString best = Cell(table, row, 7);
    ASSERT_FALSE(best.isEmpty());
    auto* page = onGui([season] { return season->findChild<PayPage*>("PayPage"); });
    const auto weeks = onGui([page] { return page->pay().weeks; });
    int largest = 0;
    double most = -1;
    for (int week = 0; week < 4; ++week) {
        bool number = false;
        const double kroner = Cell(table, row, 3 + week).toDouble(&number);
        if (number && kroner > most) {
            most = kroner;
            largest = week;
        }
    }
    EXPECT_EQ(best, QString::number(weeks[static_cast<std::size_t>(largest)]));

    // A flat price typed in: kept as the farmer's setting.
    auto* text = onGui([season] { return season->findChild<QPlainTextEdit*>("PayTableText"); });
    Person::click(text);
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("gruppe 13,1-24,0 0"));
    Person::keys(QStringLiteral("Return"));
    Person::type(QStringLiteral("uke 30 80"));
    Person::click(onGui([season] { return season->findChild<QWidget*>("PayTableApply"); }));
    EXPECT_TRUE(Person::waitUntil([this] {
        return session.readSetting(QStringLiteral("Pristabell")) ==
               QStringLiteral("gruppe 13,1-24,0 0\nuke 30 80");
    })) << session.readSetting(QStringLiteral("Pristabell")).toStdString();

    ASSERT_NO_FATAL_FAILURE(savePdf(season, QStringLiteral("Oppgjør per uke 21.09.2026.pdf")));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}
