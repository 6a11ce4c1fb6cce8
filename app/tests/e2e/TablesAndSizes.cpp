// Tables and windows on a laptop's screen: a tag or a date is never cut, words give way first
// with their whole text in a tooltip, headings are whole or wrapped; every window's least size
// fits the screen less a taskbar, at 100 % and (run again with QT_SCALE_FACTOR=1.5) at 150 %.
// The report's and the delivery list's pictures go to FLOKK_PICTURES when it is set.

#include "ColumnWidths.h"
#include "OnGui.h"
#include "Person.h"
#include "ReportTableModel.h"
#include "SampleFarm.h"
#include "TFormORV.h"
#include "WindowSession.h"

#include "register/FlockImport.h"
#include "results/FinishFetch.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

double Scale() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// The sample farm's autumn weighing read back, then weighed again four months on: the report
// holds tags, dates, numbers, words and columns with nothing in them.
void FetchTheSampleSeason(WindowSession& session) {
    session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
    session.writeSetting(QStringLiteral("Dyh"), QStringLiteral("1234567"));
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    const std::filesystem::path data = session.dataFile(QString()).toStdString();
    ASSERT_NO_THROW(flokk::ImportFlockFile(FLOKK_SAMPLES "/1234567890S.Dat", 1234567890,
                                           {2026, 2026}, data / "Sauer.Data", true));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FLOKK_SAMPLES "/jobb-2/Resultat.Txt"),
                            session.dataFile(QStringLiteral("Resultat.Txt"))));
    flokk::FinishFetchRequest fetch;
    fetch.jobKind = flokk::JobKind::AutumnWeighing;
    fetch.dataFolder = data;
    fetch.farm = TheSampleFarm(2026);
    fetch.uploadFolder = session.desktopFile(QString()).toStdString();
    fetch.now = {2026, 5, 20, 12, 0, 0, 0};
    ASSERT_GT(flokk::FinishFetch(fetch).uploaded, 0u);
    QByteArray lamb;
    ASSERT_TRUE(WriteLaterWeighing(session.dataFile(QString()), lamb));
    ASSERT_GT(FetchLaterWeighing(session.dataFile(QString()), session.desktopFile(QString())), 0u);
}

// What a table cuts that it must not, on the window's thread: a tag, a date or another column
// of single words narrower than its cells; a heading word wider than its column, or a heading
// taller than its header; a cut cell of words without its whole text in a tooltip.
QStringList CutInTable(QTableView* table) {
    QStringList cut;
    QHeaderView* header = table->horizontalHeader();
    QAbstractItemModel* model = table->model();
    const QFontMetrics headingFont = header->fontMetrics();
    const int headingMargins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin);
    auto* view = static_cast<QAbstractItemView*>(table); // its measure is public here
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        const int width = table->columnWidth(column);
        const auto kind = static_cast<ColumnNeed::Kind>(
            model->headerData(column, Qt::Horizontal, ReportTableModel::ColumnKindRole).toInt());
        if (kind == ColumnNeed::Kind::Whole && width < view->sizeHintForColumn(column))
            cut << QStringLiteral("%1: %2 < %3")
                       .arg(heading)
                       .arg(width)
                       .arg(view->sizeHintForColumn(column));
        // A line may end after a "/" ("Lam/voksen").
        for (const QString& word :
             QString(heading).replace(u'/', QStringLiteral("/ ")).split(u' ', Qt::SkipEmptyParts))
            if (headingFont.horizontalAdvance(word) + headingMargins > width)
                cut << QStringLiteral("heading %1 wider than %2").arg(heading).arg(width);
        const QRect wrapped = headingFont.boundingRect(QRect(0, 0, width - headingMargins, 10000),
                                                       Qt::TextWordWrap | Qt::AlignCenter, heading);
        if (wrapped.height() > header->height())
            cut << QStringLiteral("heading %1 taller than its header").arg(heading);
        if (kind != ColumnNeed::Kind::FreeText || width >= view->sizeHintForColumn(column))
            continue;
        // The first row whose text is cut, scrolled to: its tooltip is the whole text. The style
        // paints a cell's text inside a margin on either side of the cell (less its grid line).
        const int textMargins =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int row = 0; row < std::min(model->rowCount(), 250); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            if (table->fontMetrics().horizontalAdvance(text) + textMargins <=
                table->visualRect(index).width())
                continue;
            table->scrollTo(index);
            const QRect cell = table->visualRect(index);
            if (!table->viewport()->rect().contains(cell.center()))
                break;
            QHelpEvent help(QEvent::ToolTip, cell.center(),
                            table->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(table->viewport(), &help);
            if (QToolTip::text() != text)
                cut << QStringLiteral("%1 cut without its tooltip: %2").arg(heading, text);
            QToolTip::hideText();
            table->scrollToTop();
            break;
        }
    }
    return cut;
}

// A button, a box or a tab outside its window or smaller than it needs; a table or a plot laid
// over another (a layout given less room than it counted on).
QStringList ControlsCut(QWidget* window) {
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow() && !widget->objectName().isEmpty() &&
            !widget->parentWidget()->inherits("QAbstractScrollArea"))
            for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly))
                if (sibling < widget && sibling->isVisible() && !sibling->isWindow() &&
                    !sibling->objectName().isEmpty() &&
                    sibling->geometry().intersects(widget->geometry()))
                    cut << widget->objectName() + QStringLiteral(" over ") + sibling->objectName();
        if (!widget->isVisible() || widget->isWindow() ||
            !(qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
              qobject_cast<QAbstractSpinBox*>(widget)))
            continue;
        if (widget->parentWidget()->inherits("QAbstractItemView") ||
            widget->parentWidget()->inherits("QAbstractSpinBox"))
            continue;
        const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QString name = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        if (!window->rect().contains(placed))
            cut << name + QStringLiteral(" outside the window");
        if (widget->height() < widget->minimumSizeHint().height())
            cut << name + QStringLiteral(" lower than it needs");
    }
    return cut;
}

// The window at its least size, frame included, against the screen less a taskbar: 1,366 by 728
// at 100 %, 1,920 by 1,040 pixels at 150 %.
std::string LeastSizeBeyondALaptop(QWidget* window) {
    return onGui([window] {
        const QMargins frame = window->windowHandle()->frameMargins();
        const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
        const double scale = Scale();
        const QSize room =
            scale > 1.2 ? QSize(qFloor(1920 / scale), qFloor(1040 / scale)) : QSize(1366, 728);
        // The main window takes the room of the screen it is on (the test's is taller than a
        // laptop's): its least size within the laptop's.
        auto* main = qobject_cast<TFormORV*>(window);
        const QSize least = main ? main->leastSizeWithin(room - frameExtra)
                                 : window->minimumSize().expandedTo(window->minimumSizeHint());
        const QSize needed = least + frameExtra;
        std::printf("%s: least %dx%d with its frame at %.0f %%\n", qPrintable(window->objectName()),
                    needed.width(), needed.height(), scale * 100);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return std::string();
        return QStringLiteral("least %1x%2 with its frame, room %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height())
            .toStdString();
    });
}

QString PictureFolder() {
    return qEnvironmentVariable("FLOKK_PICTURES");
}

void Picture(QWidget* window, const QString& name) {
    if (PictureFolder().isEmpty())
        return;
    Person::pause(400);
    onGui([window, name] {
        QDir().mkpath(PictureFolder());
        window->grab().save(QDir(PictureFolder()).filePath(name + QStringLiteral(".png")));
    });
}

// Resizes a window as a person drags its edge, and waits until its size has settled: that size,
// or its least (under Wine a window may keep a larger one).
void ResizeTo(QWidget* window, QSize size) {
    onGui([window, size] { window->resize(size); });
    Person::waitUntil(
        [window, size] {
            const QSize wanted = size.expandedTo(window->minimumSize());
            return qAbs(window->width() - wanted.width()) <= 1 &&
                   qAbs(window->height() - wanted.height()) <= 1;
        },
        3000);
    QSize last;
    for (int same = 0, round = 0; same < 3 && round < 30; ++round) {
        Person::pause(100);
        const QSize now = onGui([window] { return window->size(); });
        same = now == last ? same + 1 : 0;
        last = now;
    }
}

// Whether the screen has room for a window of this size with its frame.
bool ScreenHolds(QWidget* window, QSize size) {
    return onGui([window, size] {
        const QMargins frame = window->windowHandle()->frameMargins();
        const QSize room = window->screen()->availableGeometry().size();
        return size.width() + frame.left() + frame.right() <= room.width() &&
               size.height() + frame.top() + frame.bottom() <= room.height();
    });
}

class TablesAndSizes : public ::testing::Test {
  protected:
    WindowSession session;

    QWidget* openFromReadingPage(const char* button, const char* window) {
        if (!session.showPage(0))
            return nullptr;
        Person::click(session.find<QWidget>(button));
        return windowInFront(QString::fromLatin1(window));
    }
    void closeWithEscape() {
        Person::keys(QStringLiteral("Escape"));
        QWidget* front = session.window();
        ASSERT_TRUE(Person::waitUntil([front] { return front->isActiveWindow(); }));
    }
    // At 800 by 600 and 1,280 wide (the window's frame included), the tables cut nothing they
    // must not.
    void expectTablesWhole(QWidget* window, const QString& pictureName,
                           const std::function<QTableView*()>& table) {
        const int suffix = qRound(Scale() * 100);
        const struct {
            QSize size;
            QString name;
        } sizes[] = {{QSize(800, 600), QStringLiteral("800x600")},
                     {QSize(1280, 720), QStringLiteral("1280")}};
        const QSize frame = onGui([window] {
            const QMargins margins = window->windowHandle()->frameMargins();
            return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        });
        for (const auto& size : sizes) {
            // 1,280 logical pixels at 150 % is wider than the test's screen (and Wine's desktop).
            if (!ScreenHolds(window, size.size - frame))
                continue;
            ResizeTo(window, size.size - frame);
            Person::pause(200); // the columns fit once the layout has settled
            EXPECT_EQ(onGui([&table] { return CutInTable(table()); }).join(u'\n').toStdString(), "")
                << pictureName.toStdString() << " at " << size.name.toStdString();
            EXPECT_EQ(onGui([window] { return ControlsCut(window); }).join(u'\n').toStdString(), "")
                << pictureName.toStdString() << " at " << size.name.toStdString();
            Picture(window, QStringLiteral("%1-%2-%3").arg(pictureName, size.name).arg(suffix));
        }
    }
};

} // namespace

TEST_F(TablesAndSizes, TheReportAndTheDeliveryListNeverCutATagOrADate) {
    ASSERT_NO_FATAL_FAILURE(FetchTheSampleSeason(session));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());

    QWidget* report = openFromReadingPage("ButtonVisLesing", "ReportWindow");
    ASSERT_NE(report, nullptr);
    expectTablesWhole(report, QStringLiteral("Rapport"), [report] {
        return report->findChild<QTableView*>(QStringLiteral("ReportTable"));
    });
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());

    QWidget* season = openFromReadingPage("ButtonSesong", "SeasonWindow");
    ASSERT_NE(season, nullptr);
    auto* tabs = onGui([season] { return season->findChild<QTabWidget*>("SeasonTables"); });
    Person::clickTab(tabs, 2);
    ASSERT_TRUE(Person::waitUntil([tabs] { return tabs->currentIndex() == 2; }));
    expectTablesWhole(season, QStringLiteral("Levering"), [season] {
        return season->findChild<QTableView*>(QStringLiteral("DeliveryTable"));
    });
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}

// Each window's least size fits a laptop's screen less its taskbar, and at that size its
// controls are whole: the table is what gives way.
TEST_F(TablesAndSizes, EveryWindowFitsALaptop) {
    ASSERT_NO_FATAL_FAILURE(FetchTheSampleSeason(session));
    session.setNow({2026, 9, 21, 10, 0, 0, 0});
    ASSERT_TRUE(session.open());
    QWidget* main = session.window();
    EXPECT_EQ(LeastSizeBeyondALaptop(main), "") << "the main window";

    // At its least width its texts wrap the most: the least height is the one there.
    const auto atLeast = [](QWidget* window, const char* name) {
        EXPECT_EQ(LeastSizeBeyondALaptop(window), "") << name;
        // Where the screen holds it: a least height beyond the screen is told above.
        if (!ScreenHolds(window, onGui([window] { return window->minimumSize(); })))
            return;
        ResizeTo(window, QSize(1, 1));
        ResizeTo(window, QSize(1, 1)); // the height its width asks
        EXPECT_EQ(LeastSizeBeyondALaptop(window), "") << name;
        EXPECT_EQ(onGui([window] { return ControlsCut(window); }).join(u'\n').toStdString(), "")
            << name << " at its least size";
    };
    QWidget* report = openFromReadingPage("ButtonVisLesing", "ReportWindow");
    ASSERT_NE(report, nullptr);
    atLeast(report, "the report");
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());

    QWidget* season = openFromReadingPage("ButtonSesong", "SeasonWindow");
    ASSERT_NE(season, nullptr);
    auto* tabs = onGui([season] { return season->findChild<QTabWidget*>("SeasonTables"); });
    for (int tab : {0, 1, 2}) {
        Person::clickTab(tabs, tab);
        ASSERT_TRUE(Person::waitUntil([tabs, tab] { return tabs->currentIndex() == tab; }));
        atLeast(season, tab == 2 ? "the delivery list" : "the season");
    }
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());

    // An animal's weighings, from a tag typed on the reading page.
    ASSERT_TRUE(session.showPage(0));
    Person::click(session.find<QWidget>("EditOremerke"));
    Person::type(QStringLiteral("123456700108"));
    Person::keys(QStringLiteral("Return"));
    QWidget* history = windowInFront(QStringLiteral("HistoryWindow"));
    ASSERT_NE(history, nullptr);
    atLeast(history, "an animal's history");
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}
