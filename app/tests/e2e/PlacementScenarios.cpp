// The window's place on the screen between starts, and its page when the farmer comes back to it.

#include "WindowScenario.h"

#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

// The tests open a real window, move or leave it with pointer input, and compare its frame or page
// before and after. Where a test restarts the window, closeByHand comes before the next open, so
// that the second start has only what the first one stored to go by.
TEST_F(WindowScenario, CloseAndStartLeaveTheWindowExactlyWhereItWas) {
    ASSERT_TRUE(session.open());
    const QRect first = settledFrame();
    const QRect screen =
        onGui([] { return QGuiApplication::primaryScreen()->availableGeometry(); });
    EXPECT_TRUE(screen.contains(first)) << "first start off screen";
    // Both restarts are compared with the first frame, not with the one before, so a small shift
    // at each start adds up instead of passing unnoticed.
    for (int start = 2; start <= 3; ++start) {
        ASSERT_TRUE(session.closeByHand());
        ASSERT_TRUE(session.open());
        EXPECT_EQ(settledFrame(), first) << "start " << start;
    }
}

// Maximized by a double click on the title bar, closed, started again and restored the same
// way: the frame from before the maximizing comes back.
TEST_F(WindowScenario, AWindowClosedMaximizedIsRestoredToItsFormerFrame) {
    ASSERT_TRUE(session.open());
    const QRect normal = settledFrame();
    // Reads the frame anew on each call, because the title bar moves when the window is maximized.
    // A frame with left 100 and width 800 is clicked at x = 500, six pixels below its top.
    const auto doubleClickTitleBar = [this] {
        const QRect outer = frame();
        Person::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(outer.left() + outer.width() / 2),
                         QString::number(outer.top() + 6), QStringLiteral("click"),
                         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                         QStringLiteral("80"), QStringLiteral("1")});
    };
    const auto maximized = [this] { return session.window()->isMaximized(); };
    doubleClickTitleBar();
    ASSERT_TRUE(Person::waitUntil(maximized));
    // Without a real change of frame here, the last comparison would prove nothing.
    ASSERT_NE(settledFrame(), normal);
    ASSERT_TRUE(session.closeByHand());
    ASSERT_TRUE(session.open());
    ASSERT_TRUE(Person::waitUntil(maximized));
    settledFrame();
    doubleClickTitleBar();
    ASSERT_TRUE(Person::waitUntil([&] { return !maximized(); }));
    EXPECT_EQ(settledFrame(), normal);
}

TEST_F(WindowScenario, AStoredTitleBarAboveTheScreenIsBroughtBack) {
    // Written before open, so that the start finds them. Only the top is out of range: the left
    // edge must stay at exactly 100.
    session.writeSetting(QStringLiteral("VinduTop"), QStringLiteral("-20"));
    session.writeSetting(QStringLiteral("VinduVen"), QStringLiteral("100"));
    ASSERT_TRUE(session.open());
    const QRect placed = settledFrame();
    const QRect screen =
        onGui([] { return QGuiApplication::primaryScreen()->availableGeometry(); });
    EXPECT_GE(placed.top(), screen.top());
    EXPECT_EQ(placed.left(), 100);
}

TEST_F(WindowScenario, ComingBackFromAnotherProgramKeepsThePage) {
    useValidNumbers();
    ASSERT_TRUE(session.open());
    showPage(1);
    QProcess other;
    // The test's own executable, started with a switch, so the other window belongs to a separate
    // process.
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--annet-program")});
    ASSERT_TRUE(other.waitForStarted());
    // The search waits for the window to appear; "%1" reaches xdotool as it stands and means the
    // first window found.
    Person::xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QStringLiteral("Annet program"), QStringLiteral("mousemove"),
                     QStringLiteral("--window"), QStringLiteral("%1"), QStringLiteral("50"),
                     QStringLiteral("50"), QStringLiteral("click"), QStringLiteral("1")});
    // Focus must be lost first, or the later wait for it would hold at once.
    ASSERT_TRUE(Person::waitUntil([this] { return !session.window()->isActiveWindow(); }));
    Person::click(session.find<QWidget>("StatusBar1"));
    ASSERT_TRUE(Person::waitUntil([this] { return session.window()->isActiveWindow(); }));
    // Leaves time for a late page change to show before the check.
    Person::pause(300);
    EXPECT_EQ(page(), 1);
    other.kill();
    other.waitForFinished();
}
