#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// Limits what the user can type or paste into a line edit without cutting a longer text that the
// program puts there (QLineEdit::setMaxLength would). onKey runs before each key takes effect, so
// it sees the text as it stood before the key. maxTyped 0: no limit on the length.
class TypingLimit : public QObject {
    Q_OBJECT
  public:
    TypingLimit(QLineEdit* edit, int maxTyped, std::function<void(bool isCharacter)> onKey = {});

    struct Edit {
        QString text;
        int cursor;
    };
    // What a user's change from before to after leaves: control characters dropped from what was
    // put in, and that cut so the text is at most maxTyped long.
    static Edit limited(const QString& before, const QString& after, int maxTyped);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void edited(const QString& after);

    QLineEdit* m_edit;
    int m_maxTyped;
    std::function<void(bool)> m_onKey;
    QString m_before;
};
