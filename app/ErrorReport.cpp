/*
 * Catches what a handler throws, so that its caller goes on as after a normal return. An exception
 * that is no std::exception carries no text, and its box only names what failed.
 */
#include "ErrorReport.h"

#include "MessageBox.h"

#include "stick/TransferNames.h"

#include "common/FileProblem.h"

#include <exception>

namespace {

QString WentWrong(const QString& what) {
    return QString::fromStdString(flokk::WentWrongMessage(what.toStdString()));
}

} // namespace

void runReported(QWidget* parent, const QString& what, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // MessageBox turns the carriage return into a line break.
        MessageBox::information(parent, WentWrong(what) + QLatin1Char('\r') +
                                            QString::fromStdString(flokk::ErrorMessage(error)));
    } catch (...) {
        MessageBox::information(parent, WentWrong(what));
    }
}
