#pragma once

#include <QString>

#include <functional>

class QWidget;

// The default error report: an error that leaves a handler is shown in a message box naming
// what failed, and the program goes on.
void runReported(QWidget* parent, const QString& what, const std::function<void()>& handler);
