#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

// Where the window's outer frame (title bar and borders included) goes when the program starts.
// The settings hold the outer frame, so a close and a start leave the window where it was.
namespace WindowPlacement {

// Height of a title bar, enough to grab the window by it.
constexpr int TitleBarHeight = 30;

// screens: the available areas of the screens, the primary one first.
// Without a stored position the frame is centred on the primary screen. A stored frame whose
// title bar cannot be reached (above or beside every screen, or on one that has gone) is moved the
// least distance onto the screen it overlaps most, or the primary one.
QRect outerFrame(QSize size, std::optional<QPoint> storedTopLeft, const QList<QRect>& screens);

// The inner size that gives an outer size, for the frame the window manager draws.
QSize innerSize(QSize outer, QSize frameExtra);

// The least width from `least` to `widest` at which heightAt(width) is at most `room`; when none
// is, the least width at which it is as low as it gets. heightAt is taken never to grow with the
// width, as a wrapped text's height.
int leastWidthToFit(int least, int widest, int room, const std::function<int(int)>& heightAt);

} // namespace WindowPlacement
