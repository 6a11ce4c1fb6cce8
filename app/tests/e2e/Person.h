#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A person at the X display: real pointer and keyboard input through xdotool, so that the window
// manager, focus and Qt's input queue all take part. Runs on the test thread. Under Wine, whose
// windows are X windows too, xdotool runs on the Linux side through the relay named by
// FLOKK_XDOTOOL_RELAY (see xdotool-relay).
namespace Person {

void xdotool(const QStringList& arguments);
// The X window of a top-level window's id (the same id on Linux; under Wine, the X window Wine
// made for it).
unsigned long xWindow(unsigned long windowId);

// Moves the pointer to a point of a widget (its centre by default) and clicks there, twice for a
// double click.
void click(QWidget* widget, std::function<QPoint(QWidget*)> where = {}, int times = 1);
// Clicks a tab of a tab widget.
void clickTab(QWidget* tabWidget, int index);
// Clicks a point of a top-level window given in its own coordinates.
void clickWindow(unsigned long windowId, QPoint point);
void type(const QString& text);
void keys(const QString& keySequence); // "ctrl+a", "Return", "alt+F4", "Down Down"

// Waits until the condition, checked on the window's thread, holds; false on a timeout.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
void pause(int milliseconds);

} // namespace Person
