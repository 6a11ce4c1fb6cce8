/*
 * Drives the X pointer and keyboard by running xdotool, and throws when a run fails. The click and
 * typing functions build an argument list and end in xdotool(), which starts the program directly
 * or, on Windows builds, hands the list to a relay through files. Widgets are read on the window's
 * thread through onGui, while xdotool is run and waited for on the calling thread. That caller
 * must not be the window's own thread, since onGui blocks until the window's thread has served the
 * call.
 */
#include "Person.h"

#include "OnGui.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QUuid>
#include <QWidget>

#include <chrono>
#include <stdexcept>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Person {

#ifdef Q_OS_WIN
namespace {

// Wine starts a Linux program but cannot wait for it or learn its exit code: a request file
// goes to a relay on the Linux side, which answers with the exit code.
void xdotoolThroughRelay(const QStringList& arguments) {
    const QDir relay(qEnvironmentVariable("FLOKK_XDOTOOL_RELAY"));
    if (!relay.exists())
        throw std::runtime_error("FLOKK_XDOTOOL_RELAY names no folder");
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QFile request(relay.filePath(name + QStringLiteral(".tmp")));
        if (!request.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write to the xdotool relay");
        // Each argument ends in a NUL, which no command argument can contain, so spaces and line
        // breaks in typed text survive.
        for (const QString& argument : arguments)
            request.write(argument.toUtf8() + '\0');
    }
    // The block above has closed the file, so the .request name appears only once the whole
    // argument list is written.
    QFile::rename(relay.filePath(name + QStringLiteral(".tmp")),
                  relay.filePath(name + QStringLiteral(".request")));
    QFile done(relay.filePath(name + QStringLiteral(".done")));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done.exists() && std::chrono::steady_clock::now() < end)
        pause(10);
    const bool answered = done.open(QIODevice::ReadOnly);
    const QByteArray code = answered ? done.readAll().trimmed() : QByteArray();
    done.close();
    QFile::remove(done.fileName());
    // After a timeout the code is empty, which fails this test too and is reported as "no answer".
    if (code != "0")
        throw std::runtime_error("xdotool " + arguments.join(u' ').toStdString() + ": " +
                                 (answered ? "exit " + code.toStdString() : "no answer"));
}

} // namespace
#endif

unsigned long xWindow(unsigned long windowId) {
#ifdef Q_OS_WIN
    const auto window = reinterpret_cast<HWND>(static_cast<quintptr>(windowId));
    return static_cast<unsigned long>(
        reinterpret_cast<quintptr>(GetPropW(window, L"__wine_x11_whole_window")));
#else
    return windowId;
#endif
}

void xdotool(const QStringList& arguments) {
#ifdef Q_OS_WIN
    xdotoolThroughRelay(arguments);
#else
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.start(QStringLiteral("xdotool"), arguments);
    // False also when xdotool could not be started; its error output is not forwarded, so it is
    // still there for the message.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        throw std::runtime_error("xdotool " + arguments.join(u' ').toStdString() + ": " +
                                 process.readAllStandardError().toStdString());
#endif
}

void clickWindow(unsigned long windowId, QPoint point) {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(xWindow(windowId)), QString::number(point.x()),
             QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void click(QWidget* widget, std::function<QPoint(QWidget*)> where, int times) {
    // onGui creates an empty result before the call fills it, so this type needs a default
    // constructor.
    struct Target {
        unsigned long window = 0;
        QPoint point;
    };
    const Target target = onGui([&] {
        const QPoint local = where ? where(widget) : widget->rect().center();
        // X counts the screen's pixels, the window its own units: they differ when scaled.
        const QPointF logical = widget->mapTo(widget->window(), local);
        // At a scale of 1.5 the point (100, 40) becomes pixel (150, 60).
        return Target{static_cast<unsigned long>(widget->window()->winId()),
                      (logical * widget->devicePixelRatioF()).toPoint()};
    });
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(xWindow(target.window)), QString::number(target.point.x()),
             QString::number(target.point.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
             QString::number(times), QStringLiteral("--delay"), QStringLiteral("80"),
             QStringLiteral("1")});
}

void clickTab(QWidget* tabWidget, int index) {
    auto* tabs = static_cast<QTabWidget*>(tabWidget);
    // The lambda runs inside click's onGui call, so the tab bar is read on the window's thread.
    click(tabs->tabBar(),
          [index](QWidget* bar) { return static_cast<QTabBar*>(bar)->tabRect(index).center(); });
}

void type(const QString& text) {
    // The "--" ends the options, so a text such as "-5" is typed and not parsed.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
             QStringLiteral("--"), text});
}

void keys(const QString& keySequence) {
    // "Down Down" becomes two key arguments pressed in turn, while "ctrl+a" stays one chord.
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
            keySequence.split(u' ', Qt::SkipEmptyParts));
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (onGui(condition))
            return true;
        pause(50);
    }
    // One last check catches a condition that came true during the final pause, and gives a
    // timeout of 0 its single check.
    return onGui(condition);
}

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace Person
