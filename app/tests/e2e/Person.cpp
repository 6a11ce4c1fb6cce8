#include "Person.h"

#include "OnGui.h"

#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Person {

void xdotool(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        throw std::runtime_error("xdotool " + arguments.join(u' ').toStdString() + ": " +
                                 process.readAllStandardError().toStdString());
}

void clickWindow(unsigned long windowId, QPoint point) {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(windowId), QString::number(point.x()), QString::number(point.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void click(QWidget* widget, std::function<QPoint(QWidget*)> where) {
    struct Target {
        unsigned long window = 0;
        QPoint point;
    };
    const Target target = onGui([&] {
        const QPoint local = where ? where(widget) : widget->rect().center();
        return Target{static_cast<unsigned long>(widget->window()->winId()),
                      widget->mapTo(widget->window(), local)};
    });
    clickWindow(target.window, target.point);
}

void clickTab(QWidget* tabWidget, int index) {
    auto* tabs = static_cast<QTabWidget*>(tabWidget);
    click(tabs->tabBar(),
          [index](QWidget* bar) { return static_cast<QTabBar*>(bar)->tabRect(index).center(); });
}

void type(const QString& text) {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
             QStringLiteral("--"), text});
}

void keys(const QString& keySequence) {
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
    return onGui(condition);
}

void pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace Person
