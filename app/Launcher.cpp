/*
 * Starts programs as QProcess children and tells of their ends from a timer. start() enters each
 * started program in m_started, and poll() takes out one ended program per tick, sets crash() and
 * wait() for it and emits finished(). m_waiting and m_telling hold poll() back, since the timer
 * also fires inside the event loop of a waiting start() or of a handler.
 */
#include "Launcher.h"

#include "common/RunProgram.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <utility>

ProcessLauncher::ProcessLauncher(QObject* parent) : Launcher(parent), m_timer(new QTimer(this)) {
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &ProcessLauncher::poll);
}

ProcessLauncher::~ProcessLauncher() {
    // A program still running (the updater, the browser) outlives the window, as a program
    // started by the shell would; deleting its QProcess would kill it.
    for (QProcess* process : findChildren<QProcess*>()) {
        if (process->state() != QProcess::NotRunning) {
            process->disconnect(this);
            process->setParent(nullptr);
        }
    }
}

void ProcessLauncher::start() {
    auto* process = new QProcess(this);
    process->setProgram(m_program);
    process->setArguments(m_arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    // A program that isn't running within 10 seconds is never entered in m_started, so error() is
    // not followed by a finished() for it.
    if (!process->waitForStarted(10000)) {
        delete process;
        emit error();
        return;
    }
    m_started.push_back({process, m_wait});
    if (m_wait) {
        const ClosedGate closed(m_gate);
        // The former value is put back afterwards, so a start() nested in another's wait doesn't
        // end the outer one's hold on poll().
        const bool waitingBefore = std::exchange(m_waiting, true);
        QEventLoop loop;
        connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        // A program that ended before the connect has already sent its signal, and the loop would
        // never quit.
        if (process->state() != QProcess::NotRunning)
            loop.exec();
        m_waiting = waitingBefore;
    }
    m_timer->start();
}

void ProcessLauncher::poll() {
    // Told later, once the wait or the handling in progress is over.
    if (m_waiting || m_telling)
        return;
    const auto ended = std::find_if(m_started.begin(), m_started.end(), [](const Started& started) {
        return started.process->state() == QProcess::NotRunning;
    });
    if (ended == m_started.end()) {
        if (m_started.empty())
            m_timer->stop();
        return;
    }
    // Copied and erased before finished() is emitted: a handler may call start(), which adds to
    // m_started and can make the iterator invalid.
    const Started done = *ended;
    m_started.erase(ended);
    m_crash.clear();
    if (done.process->exitStatus() == QProcess::CrashExit) {
#ifdef Q_OS_WIN
        m_crash = QString::fromStdString(
            flokk::WindowsCrash(static_cast<std::uint32_t>(done.process->exitCode())));
        if (m_crash.isEmpty())
            m_crash = QCoreApplication::translate("Launcher", "avbrutt");
#else
        m_crash =
            QCoreApplication::translate("Launcher", "signal %1").arg(done.process->exitCode());
#endif
    }
    done.process->deleteLater();
    m_wait = done.wait;
    m_telling = true;
    emit finished();
    m_telling = false;
    if (m_started.empty())
        m_timer->stop();
}

BrowserCommand browserCommand(const QString& address) {
#ifdef Q_OS_WIN
    return {QStringLiteral("rundll32.exe"),
            {QStringLiteral("url.dll,FileProtocolHandler"), address}};
#else
    return {QStringLiteral("xdg-open"), {address}};
#endif
}
