/*
 * Works as an event filter on a tab widget and on its tab bar, and predicts which tab an input is
 * about to select. The prediction comes from tabAt for the mouse, from nextUsable for the wheel
 * and the keys, and from the tab texts for mnemonics; allow() then puts the question. The page has
 * not changed yet at that point, so currentIndex still gives the one being left.
 */
#include "TabGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

TabGuard::TabGuard(QTabWidget* tabs, Ask ask)
    : QObject(tabs), m_tabs(tabs), m_bar(tabs->tabBar()), m_ask(std::move(ask)) {
    tabs->installEventFilter(this);
    m_bar->installEventFilter(this);
}

// Walks from `from` in steps of `step`, past disabled and hidden tabs and around the ends. The tab
// `from` is not tried itself, and -1 means no other was found. Without tabs the loop does not run,
// so nothing is divided by zero.
int TabGuard::nextUsable(int from, int step) const {
    const int count = m_tabs->count();
    for (int i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, hence the second one: from 0,
        // step -1 and 4 tabs give -1, then 3.
        const int index = ((from + step * i) % count + count) % count;
        if (m_tabs->isTabEnabled(index) && m_tabs->isTabVisible(index))
            return index;
    }
    return -1;
}

int TabGuard::targetOfKey(int key, Qt::KeyboardModifiers modifiers, bool onTabBar) const {
    const int current = m_tabs->currentIndex();
    const bool control = modifiers & Qt::ControlModifier;
    if (control && (key == Qt::Key_Tab || key == Qt::Key_PageDown))
        return nextUsable(current, 1);
    if (control && (key == Qt::Key_Backtab || key == Qt::Key_PageUp))
        return nextUsable(current, -1);
    if (onTabBar && (key == Qt::Key_Right || key == Qt::Key_Down))
        return nextUsable(current, 1);
    if (onTabBar && (key == Qt::Key_Left || key == Qt::Key_Up))
        return nextUsable(current, -1);
    // Home starts one place before the first tab, so that tab 0 is tried first; End starts one
    // past the last.
    if (onTabBar && key == Qt::Key_Home)
        return nextUsable(-1, 1);
    if (onTabBar && key == Qt::Key_End)
        return nextUsable(m_tabs->count(), -1);
    return -1;
}

bool TabGuard::allow(int to) {
    const int from = m_tabs->currentIndex();
    // The -1 of nextUsable counts as allowed, so the wheel branch can pass it on unchecked.
    if (to < 0 || to == from)
        return true;
    return m_ask(from, to);
}

bool TabGuard::eventFilter(QObject* watched, QEvent* event) {
    // Only user input is looked at: other events also come while the tab widget is destroyed.
    QTabBar* bar = m_bar;
    const bool onTabBar = watched == bar;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (onTabBar) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int to = bar->tabAt(mouse->position().toPoint());
            if (to >= 0 && to != bar->currentIndex()) {
                if (event->type() != QEvent::MouseButtonPress)
                    return true; // the decision was made on the press
                if (!allow(to))
                    return true;
            }
        }
        break;
    case QEvent::Wheel:
        if (onTabBar) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const int delta =
                wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
            if (delta != 0 && !allow(nextUsable(m_tabs->currentIndex(), delta > 0 ? -1 : 1)))
                return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int to = targetOfKey(key->key(), key->modifiers(), onTabBar);
        if (to >= 0 && !allow(to)) {
            // Accepted as well as filtered out, or the key would go on to the parent widget.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::Shortcut:
        if (onTabBar) {
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            for (int i = 0; i < bar->count(); ++i) {
                if (QKeySequence::mnemonic(bar->tabText(i)) == shortcut->key() && !allow(i))
                    return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
