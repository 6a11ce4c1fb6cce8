#include "ErrorReport.h"

#include "MessageBox.h"

#include <exception>

void runReported(QWidget* parent, const QString& what, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        MessageBox::information(parent, what + QStringLiteral(" gikk ikke bra.\r") +
                                            QString::fromUtf8(error.what()));
    } catch (...) {
        MessageBox::information(parent, what + QStringLiteral(" gikk ikke bra."));
    }
}
