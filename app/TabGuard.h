#pragma once

#include <QObject>

#include <functional>

class QTabBar;
class QTabWidget;

// Asks before the user changes the page of a tab widget, by mouse, wheel, keys or mnemonic, and
// swallows the event when the answer is no, so a refused change never shows. Changes the program
// makes with setCurrentIndex are not asked about.
class TabGuard : public QObject {
    Q_OBJECT
  public:
    using Ask = std::function<bool(int from, int to)>;
    TabGuard(QTabWidget* tabs, Ask ask);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int targetOfKey(int key, Qt::KeyboardModifiers modifiers, bool onTabBar) const;
    int nextUsable(int from, int step) const;
    bool allow(int to);

    QTabWidget* m_tabs;
    QTabBar* m_bar;
    Ask m_ask;
};
