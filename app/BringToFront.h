#pragma once

class QWidget;

// Restores, raises and activates the window, as a later start of the program asks, and as the
// window does after a file dialog. Under Wine an X window manager keeps the keyboard's focus
// (in another program's window, or its own after Windows' dialog) through that, so there the
// window is minimized and shown again: a window shown again takes the focus.
void BringToFront(QWidget& window);
