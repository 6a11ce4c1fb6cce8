/*
 * Computes window positions and sizes from plain rectangles and numbers, without touching a
 * window. outerFrame keeps a stored position while its title bar can be grabbed and otherwise
 * moves the frame onto a screen. leastWidthToFit searches for a width by asking the caller for
 * heights.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

bool titleBarReachable(const QRect& frame, const QRect& screen) {
    const QRect titleBar(frame.left(), frame.top(), frame.width(), TitleBarHeight);
    const QRect shared = titleBar.intersected(screen);
    // The full height and 100 pixels of the width must lie on one screen, or the whole width of a
    // narrower frame. Of a frame 800 wide, 100 pixels are left at -700, which is enough, but 50 at
    // -750 are not.
    return shared.height() == TitleBarHeight && shared.width() >= std::min(100, frame.width());
}

int overlap(const QRect& a, const QRect& b) {
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : shared.width() * shared.height();
}

int clamped(int value, int low, int high) {
    // For a frame larger than the screen, high is below low and low wins, so the left or top edge
    // stays visible: 2000 wide on 0 to 1919 gives 0.
    return std::max(low, std::min(value, std::max(low, high)));
}

} // namespace

QRect outerFrame(QSize size, std::optional<QPoint> storedTopLeft, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return QRect(storedTopLeft.value_or(QPoint(0, 0)), size);
    if (!storedTopLeft) {
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(screens.first().center());
        // Centring puts the top of a frame taller than the screen above it, title bar and all.
        frame.moveTop(std::max(frame.top(), screens.first().top()));
        frame.moveLeft(std::max(frame.left(), screens.first().left()));
        return frame;
    }
    QRect frame(*storedTopLeft, size);
    for (const QRect& screen : screens)
        if (titleBarReachable(frame, screen))
            return frame;
    QRect target = screens.first();
    for (const QRect& screen : screens)
        if (overlap(frame, screen) > overlap(frame, target))
            target = screen;
    // QRect's right() is the last pixel inside, hence the + 1. On a screen 1920 wide, a frame 800
    // wide at 1900 moves to 1120.
    frame.moveTo(clamped(frame.left(), target.left(), target.right() + 1 - frame.width()),
                 clamped(frame.top(), target.top(), target.bottom() + 1 - frame.height()));
    return frame;
}

QSize innerSize(QSize outer, QSize frameExtra) {
    return QSize(std::max(outer.width() - frameExtra.width(), 100),
                 std::max(outer.height() - frameExtra.height(), 100));
}

int leastWidthToFit(int least, int widest, int room, const std::function<int(int)>& heightAt) {
    if (widest <= least)
        return least;
    room = std::max(room, heightAt(widest)); // when nothing fits, the least width as short as any
    if (heightAt(least) <= room)
        return least;
    while (widest - least > 1) { // heightAt(least) does not fit, heightAt(widest) does
        // The middle lies strictly between the two, so each round narrows the gap. From 10 to 14,
        // where 13 is the first to fit, 12 fails, 13 fits, and 13 is returned.
        const int middle = least + (widest - least) / 2;
        (heightAt(middle) <= room ? widest : least) = middle;
    }
    return widest;
}

} // namespace WindowPlacement
