/*
 * Holds a line edit to a length in two stages. eventFilter turns away a typed character that would
 * make the text too long before the edit sees it. A change that comes another way reaches
 * edited(), which compares the new text with m_before and puts back what limited() leaves of it.
 */
#include "TypingLimit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

TypingLimit::TypingLimit(QLineEdit* edit, int maxTyped, std::function<void(bool)> onKey)
    : QObject(edit), m_edit(edit), m_maxTyped(maxTyped), m_onKey(std::move(onKey)),
      m_before(edit->text()) {
    edit->installEventFilter(this);
    // A paste, a drop or the context menu arrive as one edit of the text, not as keys.
    connect(edit, &QLineEdit::textEdited, this, &TypingLimit::edited);
    // QLineEdit sends textEdited before textChanged, so edited() still finds the text from before
    // the change here. A text set by the program sends only textChanged: it is remembered but not
    // limited.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

TypingLimit::Edit TypingLimit::limited(const QString& before, const QString& after, int maxTyped) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    // The suffix may not reach into the prefix, or repeated letters would count twice: "aa" to
    // "aaa" has prefix 2, suffix 0 and "a" inserted. With maxTyped 6, "12345" to "12xx345" has
    // prefix 2 and suffix 3, which leaves room for one x: "12x345", cursor 3.
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    inserted.removeIf([](QChar c) { return !c.isPrint(); });
    if (maxTyped > 0)
        inserted.truncate(std::max<qsizetype>(0, maxTyped - prefix - suffix));
    return {before.left(prefix) + inserted + before.right(suffix),
            static_cast<int>(prefix + inserted.size())};
}

void TypingLimit::edited(const QString& after) {
    const Edit edit = limited(m_before, after, m_maxTyped);
    if (edit.text == after)
        return;
    m_edit->setText(edit.text);
    // setText has moved the cursor to the end, so it is put back behind the inserted part.
    m_edit->setCursorPosition(edit.cursor);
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
    if (isCharacter && m_maxTyped > 0) {
        // A typed character replaces the selection: 5 characters with 2 selected become 4.
        const auto after = m_edit->text().size() - m_edit->selectedText().size() + text.size();
        if (after > m_maxTyped)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
