#pragma once

#include "Launcher.h"

// Records what the window starts instead of starting it; a start can be made to fail.
class FakeLauncher : public Launcher {
    Q_OBJECT
  public:
    struct Start {
        QString program;
        QStringList arguments;
        bool wait;
    };
    QList<Start> starts;
    bool failNextStart = false;

    // The started program has ended.
    void finish() {
        m_crash.clear();
        emit finished();
    }
    // The started program crashed.
    void crash(const QString& how) {
        m_crash = how;
        emit finished();
    }

    void start() override {
        starts.append({m_program, m_arguments, m_wait});
        if (failNextStart) {
            failNextStart = false;
            emit error();
        }
    }
};
