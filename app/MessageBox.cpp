/*
 * Shows modal boxes, or answers in their place when a canned answer is set. information() and
 * question() look at g_next first: unless it is None they record the text and use the answer, else
 * run() shows a real box. This state is shared by the whole process and stays until it is used up
 * or set anew.
 */
#include "MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {

Answer g_next = Answer::None;
bool g_always = false;
QStringList g_shown;

Answer takeCanned() {
    const Answer answer = g_next;
    // An answer from setNextAnswer serves one box, one from setAnswerAlways every box until it is
    // changed.
    if (!g_always)
        g_next = Answer::None;
    return answer;
}

QMessageBox::StandardButton run(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton byDefault = QMessageBox::NoButton) {
    QMessageBox box(icon, QStringLiteral("FlokkregORV"), toDisplayText(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (byDefault != QMessageBox::NoButton)
        box.setDefaultButton(byDefault);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QString toDisplayText(const QString& text) {
    QString display = text;
    // Pairs go first, or "\r\n" would become two line breaks.
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    display.replace(u'\r', u'\n');
    return display;
}

void information(QWidget* parent, const QString& text) {
    if (g_next != Answer::None) {
        g_shown << text;
        takeCanned();
        return;
    }
    run(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

bool question(QWidget* parent, const QString& text, Default byDefault) {
    if (g_next != Answer::None) {
        // The text is recorded as it was passed, with its carriage returns unconverted.
        g_shown << text;
        const Answer answer = takeCanned();
        return answer == Answer::Yes || (answer == Answer::Enter && byDefault == Default::Yes);
    }
    return run(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No,
               byDefault == Default::Yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

void setNextAnswer(Answer answer) {
    g_next = answer;
    g_always = false;
}

void setAnswerAlways(Answer answer) {
    g_next = answer;
    // None ends the canned answers, and real boxes are shown again.
    g_always = answer != Answer::None;
}

QStringList& shown() {
    return g_shown;
}

} // namespace MessageBox
