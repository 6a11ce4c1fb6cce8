#pragma once

#include <QCommandLinkButton>

// A command-link button that shows when it has the focus and is pressed by Enter as by Space:
// the style draws neither for command links, and outside a dialog Enter does nothing.
class CommandLink : public QCommandLinkButton {
    Q_OBJECT
  public:
    using QCommandLinkButton::QCommandLinkButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
