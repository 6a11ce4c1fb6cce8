/*
 * Blocks user input by filtering the events of the whole application while a count of closes is
 * above zero. The filter goes in at the first close() and out at the matching last open().
 */
#include "InputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

InputGate::~InputGate() {
    // The application object may be gone before the gate, and then there is no filter to remove.
    if (m_closed > 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void InputGate::close() {
    if (m_closed++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
}

void InputGate::open() {
    // An open() without a close() does nothing, so the count cannot go below zero.
    if (m_closed > 0 && --m_closed == 0)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Accepted as well as stopped, so that Qt does not offer the event to the parent widget.
        event->accept();
        return true;
    case QEvent::Close:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // An ignored close event leaves the window open, also when the program itself called
            // close().
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
