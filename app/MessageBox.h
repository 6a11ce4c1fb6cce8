#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Modal message boxes, always plain text (file contents and names are shown in them); a carriage
// return in a message is a line break. Tests give canned answers and read what was shown.
namespace MessageBox {

// Enter: the user pressed Enter (or Escape), taking the question's default.
enum class Answer { None, Ok, Yes, No, Enter };
// The answer Enter gives. Nei for a question whose Ja could lose much, so that a farmer
// confirming out of habit loses nothing.
enum class Default { Yes, No };

void information(QWidget* parent, const QString& text);
// True only when the user answers Yes.
bool question(QWidget* parent, const QString& text, Default byDefault = Default::Yes);

// Test hooks: with a canned answer set, no box is shown; the texts are recorded instead.
void setNextAnswer(Answer answer);
void setAnswerAlways(Answer answer);
QStringList& shown();

QString toDisplayText(const QString& text);

} // namespace MessageBox
