#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Limits what the user can type into a line edit without cutting a longer text that the program
// puts there (QLineEdit::setMaxLength would). onKey runs before each key takes effect, so it sees
// the text as it stood before the key.
class TypingLimit : public QObject {
    Q_OBJECT
  public:
    TypingLimit(QLineEdit* edit, int maxTyped, std::function<void(bool isCharacter)> onKey);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* m_edit;
    int m_maxTyped;
    std::function<void(bool)> m_onKey;
};
