#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;
class SettingsStore;

// Puts the main window on the screens: where the farmer left it (the outer frame kept in the
// settings), placed again once the window manager has framed it, and never shorter than what
// its wrapped texts need at its width (WindowPlacement holds the rules).
class WindowPlacer : public QObject {
  public:
    // leastSizeWithin: the window's least size when a room (a screen's available area less the
    // window's frame) is all it has.
    WindowPlacer(QWidget& window, std::function<QSize(QSize room)> leastSizeWithin);

    // Before the window is mapped: a size changed while it is being placed moves it under
    // Windows. Sized at the width a short screen needs, then at the height that width needs,
    // then placed at that size (a first start centred, not reaching under the screen's foot).
    void placeAtStart(const SettingsStore& settings);
    // The farmer's own resizing, once the window is placed.
    void resized();
    // The frame as the next start will place it; a maximized window keeps its normal frame.
    void store(SettingsStore& settings) const;
    // The window's frame with its title bar and borders.
    QRect outerFrame() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readStored(const SettingsStore& settings);
    void followTheFrame();
    void place();
    void fitLeastHeight();
    QSize roomOnScreen() const;

    QWidget& m_window;
    std::function<QSize(QSize)> m_leastSizeWithin;
    std::optional<QSize> m_storedOuterSize;
    std::optional<QPoint> m_storedTopLeft;
    bool m_startMaximized = false; // as the farmer left it
    // The window manager's borders round the normal window: a maximized one has others.
    std::optional<QMargins> m_normalMargins;
    bool m_framedNormal = false; // the normal size set with the frame known
    QRect m_wantedFrame;
    int m_checks = 0;
    bool m_placed = false; // where the farmer left it, or where a first start opened
};
