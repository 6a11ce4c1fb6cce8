#include "TypingLimit.h"

#include <QKeyEvent>
#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* edit, int maxTyped, std::function<void(bool)> onKey)
    : QObject(edit), m_edit(edit), m_maxTyped(maxTyped), m_onKey(std::move(onKey)) {
    edit->installEventFilter(this);
}

bool TypingLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool isCharacter = !text.isEmpty() && text.at(0).isPrint() &&
                             !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (m_onKey)
        m_onKey(isCharacter);
    if (isCharacter) {
        const auto after = m_edit->text().size() - m_edit->selectedText().size() + text.size();
        if (after > m_maxTyped)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
