// Nothing of the window is cut off, at the farmer's scaling too.

#include "ShotsFolder.h"
#include "WindowScenario.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// What of a window a person cannot read whole, on the window's thread: a control outside its
// parent, smaller than it needs, or a wrapped text shorter than its lines. The cells of a table
// scroll and are left out; a spin box is judged whole, its own text box sized by it.
QStringList CutOff(QWidget* topLevel) {
    QStringList cut;
    for (QWidget* widget : topLevel->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const auto* parentArea = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
        if (parentArea || widget->parentWidget()->inherits("QAbstractItemView") ||
            widget->parentWidget()->inherits("QAbstractSpinBox") ||
            widget->objectName().startsWith(QLatin1String("qt_scrollarea")))
            continue;
        const QString name = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            cut << name + QStringLiteral(" outside its parent");
        // Text and boxes; a container is judged by what it holds.
        const bool showsText =
            qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTabBar*>(widget);
        const QSize least = widget->minimumSizeHint();
        if (showsText && (widget->width() < least.width() || widget->height() < least.height()))
            cut << name + QStringLiteral(" smaller than it needs");
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->wordWrap() && label->height() < label->heightForWidth(label->width()))
            cut << name + QStringLiteral(" cut off at the bottom");
        // Laid over another: a layout given less room than it needs.
        for (QWidget* sibling :
             widget->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling < widget && sibling->isVisible() && !sibling->isWindow() &&
                sibling->geometry().intersects(widget->geometry()))
                cut << name + QStringLiteral(" over ") + sibling->objectName();
    }
    return cut;
}

} // namespace

// Nothing of the window is cut off, on every page, the report, the season and an animal's
// history included: at the farmer's scaling too (run again with QT_SCALE_FACTOR=1.5, where the
// pictures are kept to be looked at).
TEST_F(WindowScenario, NothingIsCutOff) {
    flokk::FetchReport fetched;
    ASSERT_NO_FATAL_FAILURE(fetchTheSampleFarmsAutumnWeighing(fetched));
    session.setNow({2026, 9, 20, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_EQ(onGui([this] { return session.window()->devicePixelRatioF(); }), scale);
    const auto picture = [scale](QWidget* topLevel, const QString& name) {
        Person::pause(300);
        onGui([topLevel, name, scale] {
            const QString folder = ShotsFolder();
            topLevel->grab().save(QDir(folder).filePath(
                QStringLiteral("%1-%2.png").arg(name).arg(qRound(scale * 100))));
        });
    };
    const auto whole = [](QWidget* topLevel) {
        return onGui([topLevel] { return CutOff(topLevel); }).join(QStringLiteral("; "));
    };

    for (int index : {2, 0, 1}) {
        showPage(index);
        EXPECT_EQ(whole(session.window()), QString()) << "page " << index;
    }
    pickJob("RadioSend", 2);
    chooseTagScheme();
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    for (int index : {1, 2, 3, 0}) {
        Person::clickTab(sorting, index);
        ASSERT_TRUE(
            Person::waitUntil([sorting, index] { return sorting->currentIndex() == index; }));
        EXPECT_EQ(whole(session.window()), QString()) << "sorting page " << index;
    }
    ASSERT_TRUE(
        Person::waitUntil([this] { return session.find<QWidget>("SortHistogram")->isVisible(); }));
    picture(session.window(), QStringLiteral("Sortering"));

    showPage(0);
    Person::click(session.find<QWidget>("ButtonVisLesing"));
    QWidget* report = windowInFront(QStringLiteral("ReportWindow"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(whole(report), QString()) << "the report";
    picture(report, QStringLiteral("Rapport"));
    Person::keys(QStringLiteral("Escape"));
    ASSERT_TRUE(Person::waitUntil([this] { return session.window()->isActiveWindow(); }));

    // The season and an animal's weighings, with a second weighing to show.
    QByteArray lamb;
    ASSERT_TRUE(WriteLaterWeighing(session.dataFile(QString()), lamb));
    ASSERT_GT(FetchLaterWeighing(session.dataFile(QString()), session.desktopFile(QString())), 0u);
    QWidget* season = openSeason();
    ASSERT_TRUE(season);
    EXPECT_EQ(whole(season), QString()) << "the season";
    picture(season, QStringLiteral("Sesongen"));
    auto* seasonTabs = onGui([season] { return season->findChild<QTabWidget*>("SeasonTables"); });
    Person::clickTab(seasonTabs, 2);
    ASSERT_TRUE(Person::waitUntil([seasonTabs] { return seasonTabs->currentIndex() == 2; }));
    EXPECT_EQ(whole(season), QString()) << "the delivery list";
    picture(season, QStringLiteral("Levering"));
    Person::clickTab(seasonTabs, 3);
    ASSERT_TRUE(Person::waitUntil([seasonTabs] { return seasonTabs->currentIndex() == 3; }));
    EXPECT_EQ(whole(season), QString()) << "what the delivery pays";
    picture(season, QStringLiteral("Oppgjor"));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
    QWidget* history = openHistoryOf(lamb);
    ASSERT_TRUE(history);
    EXPECT_EQ(whole(history), QString()) << "the history";
    picture(history, QStringLiteral("Historikk"));
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}
