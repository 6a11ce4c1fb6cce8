/*
 * Starts programs through QProcess and reports their end by polling. start() makes a new process
 * the watched one, waits for it behind a closed InputGate if asked to, and then starts the timer;
 * poll() notes a crash, lets go of the process and emits finished().
 */
#include "Launcher.h"

#include "common/RunProgram.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

ProcessLauncher::ProcessLauncher(QObject* parent) : Launcher(parent), m_timer(new QTimer(this)) {
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &ProcessLauncher::poll);
}

ProcessLauncher::~ProcessLauncher() {
    // A program still running (the updater, the browser) outlives the window, as a program
    // started by the shell would; deleting its QProcess would kill it.
    for (QProcess* process : findChildren<QProcess*>()) {
        if (process->state() != QProcess::NotRunning) {
            // Without a parent the process is no longer deleted along with the launcher.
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
    // Blocks for up to ten seconds. On failure the process watched before, if there is one, stays
    // the watched one.
    if (!process->waitForStarted(10000)) {
        delete process;
        emit error();
        return;
    }
    // Only the newest process is watched, so a replaced one that is still running ends without a
    // finished() of its own.
    if (m_process && m_process->state() == QProcess::NotRunning)
        delete m_process;
    else if (m_process) // still running: it goes when it ends
        connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
    m_process = process;
    if (m_wait) {
        const ClosedGate closed(m_gate);
        QEventLoop loop;
        connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        // A program that has already ended has sent its signal, and a loop entered now would never
        // quit.
        if (process->state() != QProcess::NotRunning)
            loop.exec();
    }
    m_timer->start();
}

void ProcessLauncher::poll() {
    if (m_process && m_process->state() != QProcess::NotRunning)
        return;
    m_timer->stop();
    m_crash.clear();
    if (m_process && m_process->exitStatus() == QProcess::CrashExit) {
#ifdef Q_OS_WIN
        m_crash = QString::fromStdString(
            flokk::WindowsCrash(static_cast<std::uint32_t>(m_process->exitCode())));
        if (m_crash.isEmpty())
            m_crash = QStringLiteral("avbrutt");
#else
        // On Unix the exit code after a crash is the signal number, so a killed program gives
        // "signal 9".
        m_crash = QStringLiteral("signal %1").arg(m_process->exitCode());
#endif
    }
    if (m_process) {
        m_process->deleteLater();
        m_process = nullptr;
    }
    // Comes last, with the crash text set and m_process cleared, so that a receiver can read
    // crash() or call start() at once.
    emit finished();
}

BrowserCommand browserCommand(const QString& address) {
#ifdef Q_OS_WIN
    return {QStringLiteral("rundll32.exe"),
            {QStringLiteral("url.dll,FileProtocolHandler"), address}};
#else
    return {QStringLiteral("xdg-open"), {address}};
#endif
}
