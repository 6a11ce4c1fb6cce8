#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// One running copy per user: the first holds a lock file and listens on a local socket; a later
// start asks it to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // name: the per-user name of the lock and the socket (tests give their own).
    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True for the first copy. False when another copy runs; it has then been asked to come to
    // the front.
    bool claim();

    static QString defaultName();

    // Called by a later copy with the first copy's process id before it asks: Windows lets only
    // the program the farmer just started take the foreground, so it hands that right on.
    void setForegroundPermit(std::function<void(qint64)> permit) { m_permit = std::move(permit); }

  signals:
    void raiseRequested();

  private:
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void(qint64)> m_permit;
};
