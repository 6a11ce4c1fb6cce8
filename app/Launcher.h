#pragma once

#include "InputGate.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QProcess;
class QTimer;

// The process launcher (Startern): starts a program with an argument list. With the wait flag on,
// start() returns only when the program has ended; meanwhile the window paints and the user's
// input is thrown away. finished() comes from a check every 500 ms after the program ended, once
// for every program started, in the order they ended, and never while start() waits or another
// finished() is being handled: one end is never handled inside another. error() comes instead
// when a program could not be started.
class Launcher : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~Launcher() override = default;

    void setProgram(const QString& program) { m_program = program; }
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }
    void setWait(bool wait) { m_wait = wait; }
    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    // The flag for the next start; while finished() is handled, that of the program that ended.
    bool wait() const { return m_wait; }
    // How the last program that ended went: empty when it ended by itself, else the crash in
    // Norwegian ("signal 9", "unntak 0xC0000005").
    QString crash() const { return m_crash; }

    virtual void start() = 0;

  signals:
    void error();
    void finished();

  protected:
    QString m_program;
    QStringList m_arguments;
    bool m_wait = false;
    QString m_crash;
};

class ProcessLauncher : public Launcher {
    Q_OBJECT
  public:
    explicit ProcessLauncher(QObject* parent = nullptr);
    ~ProcessLauncher() override;
    void start() override;

  private:
    void poll();

    struct Started {
        QProcess* process;
        bool wait;
    };
    std::vector<Started> m_started; // whose end is still to be told, in the order started
    bool m_waiting = false;         // start() waits for its program
    bool m_telling = false;         // finished() is being handled
    QTimer* m_timer = nullptr;
    InputGate m_gate;
};

// The command that opens an address in the system's default browser.
struct BrowserCommand {
    QString program;
    QStringList arguments;
};
BrowserCommand browserCommand(const QString& address);
