/*
 * Lets a lock file decide which copy is first, and uses a local socket only to pass on a later
 * copy's wish. claim() takes both roles: with the lock it starts listening, without it it knocks
 * and returns false.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

void allowForeground(qint64 pid) {
#ifdef Q_OS_WIN
    AllowSetForegroundWindow(static_cast<DWORD>(pid));
#else
    Q_UNUSED(pid) // X11 window managers take the raise as it is
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_permit(allowForeground) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    return QStringLiteral("FlokkregORV-") + user;
}

bool SingleInstance::claim() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(m_name + QStringLiteral(".lock")));
    // Zero turns off ageing, so a copy that runs for hours keeps its lock; the lock of a dead
    // process is still recognised.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(100)) {
        qint64 firstCopy = 0;
        // Handed on before connecting, because the first copy asks to be raised as soon as the
        // connection arrives.
        if (m_lock->getLockInfo(&firstCopy, nullptr, nullptr) && firstCopy > 0)
            m_permit(firstCopy);
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(2000)) {
            // The word itself is not read; the connection is the request.
            socket.write("raise");
            socket.waitForBytesWritten(2000);
            socket.disconnectFromServer();
        }
        return false;
    }
    m_server = new QLocalServer(this);
    // Done only with the lock held, so it does not remove a running copy's socket.
    QLocalServer::removeServer(m_name); // a socket left by a copy that crashed
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(m_name);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            emit raiseRequested();
        }
    });
    return true;
}
