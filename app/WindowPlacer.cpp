#include "WindowPlacer.h"

#include "Config.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WindowPlacer::WindowPlacer(QWidget& window, std::function<QSize(QSize room)> leastSizeWithin)
    : QObject(&window), m_window(window), m_leastSizeWithin(std::move(leastSizeWithin)) {
    m_window.installEventFilter(this);
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Started maximized, the normal size was set before the frame was known: the outer size
    // taken for the inner one. Placed again as the farmer left it once the frame is there.
    if (watched == &m_window && type == QEvent::WindowStateChange && !m_framedNormal && m_placed &&
        !(m_window.windowState() &
          (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        followTheFrame();
    if (watched == &m_window && (type == QEvent::Move || type == QEvent::Resize) &&
        !(m_window.windowState() &
          (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        const QWindow* native = m_window.windowHandle();
        const QMargins margins = native ? native->frameMargins() : QMargins();
        if (!margins.isNull())
            m_normalMargins = margins;
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacer::placeAtStart(const SettingsStore& settings) {
    readStored(settings);
    followTheFrame();
    m_window.layout()->activate();
    m_window.setMinimumWidth(m_leastSizeWithin(roomOnScreen()).width());
    place();
    m_window.layout()->activate();
    fitLeastHeight();
    place();
    if (m_startMaximized)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

void WindowPlacer::readStored(const SettingsStore& settings) {
    const auto stored = [&settings](Config::Key key) { return settings.readStoredInt(key); };
    const QRect frame = outerFrame();
    const auto height = stored(Config::Key::VinduHi);
    const auto width = stored(Config::Key::VinduBr);
    const auto top = stored(Config::Key::VinduTop);
    const auto left = stored(Config::Key::VinduVen);
    if (height || width)
        m_storedOuterSize = QSize(width.value_or(frame.width()), height.value_or(frame.height()));
    if (top || left)
        m_storedTopLeft = QPoint(left.value_or(frame.left()), top.value_or(frame.top()));
    m_startMaximized = settings.readInt(Config::Key::VinduMaks, 0) == 1;
}

// The frame is only known once the window manager has drawn it: place the window again then.
// How a window manager reads a requested position varies (outer corner, inner corner, a border
// off), so the position is corrected by what it did until the frame stands right.
void WindowPlacer::followTheFrame() {
    auto* timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this,
            [this, timer, margins = QMargins(), settled = 0, placed = false]() mutable {
                if (m_window.isMaximized()) { // the window manager places it; its normal frame
                    timer->deleteLater();     // is kept
                    m_placed = true;
                    return;
                }
                const QWindow* native = m_window.windowHandle();
                const QMargins now = native ? native->frameMargins() : QMargins();
                const bool framed =
                    !now.isNull() && now == margins; // drawn, and not still changing
                margins = now;
                if (framed && !placed) {
                    // A first start stays where it opened, now that its whole frame is known.
                    if (!m_storedTopLeft)
                        m_storedTopLeft = outerFrame().topLeft();
                    place();
                    placed = true;
                    m_framedNormal = true;
                } else if (framed) {
                    const QPoint off = m_wantedFrame.topLeft() - outerFrame().topLeft();
                    settled = off.isNull() ? settled + 1 : 0;
                    if (!off.isNull())
                        m_window.move(m_window.pos() + off);
                }
                if (settled >= 2 || ++m_checks >= 60) {
                    m_checks = 0;
                    timer->deleteLater();
                    m_placed = true;
                }
            });
    timer->start();
}

// QWidget::frameGeometry lags behind (1 by 1 pixel for a while at start on X11); the native
// window's own frame is right as soon as the window manager has drawn it.
QRect WindowPlacer::outerFrame() const {
    const QWindow* native = m_window.windowHandle();
    return native ? native->frameGeometry() : m_window.frameGeometry();
}

void WindowPlacer::place() {
    const QWindow* native = m_window.windowHandle();
    const QMargins margins = native ? native->frameMargins() : QMargins();
    const QSize frameExtra(margins.left() + margins.right(), margins.top() + margins.bottom());
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    const QSize outer = m_storedOuterSize.value_or(m_window.size() + frameExtra)
                            .expandedTo(m_window.minimumSize() + frameExtra);
    m_wantedFrame = WindowPlacement::outerFrame(outer, m_storedTopLeft, screens);
    m_window.resize(WindowPlacement::innerSize(m_wantedFrame.size(), frameExtra));
    m_window.move(m_wantedFrame.topLeft());
}

void WindowPlacer::resized() {
    if (m_placed)
        fitLeastHeight();
}

// The screen's available area less the window's frame; before the window manager has drawn the
// frame, less a title bar.
QSize WindowPlacer::roomOnScreen() const {
    const QScreen* shown = m_window.screen();
    if (!shown)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QWindow* native = m_window.windowHandle();
    QMargins frame = native ? native->frameMargins() : QMargins();
    if (frame.isNull())
        frame.setTop(WindowPlacement::TitleBarHeight);
    return shown->availableGeometry().marginsRemoved(frame).size();
}

void WindowPlacer::fitLeastHeight() {
    const QSize wanted = m_leastSizeWithin(roomOnScreen());
    if (m_window.minimumSize() != wanted)
        m_window.setMinimumSize(wanted);
}

void WindowPlacer::store(SettingsStore& settings) const {
    // Started maximized and never restored: the frame it was placed at.
    const QRect frame = !m_window.isMaximized() ? outerFrame()
                        : m_normalMargins ? m_window.normalGeometry().marginsAdded(*m_normalMargins)
                                          : m_wantedFrame;
    settings.writeInt(Config::Key::VinduHi, frame.height());
    settings.writeInt(Config::Key::VinduBr, frame.width());
    settings.writeInt(Config::Key::VinduTop, frame.top());
    settings.writeInt(Config::Key::VinduVen, frame.left());
    settings.writeInt(Config::Key::VinduMaks, m_window.isMaximized() ? 1 : 0);
}
