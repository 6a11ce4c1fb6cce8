#pragma once

#include "Config.h"
#include "FakeLauncher.h"
#include "TFormORV.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The window's tests share one data folder, settings kept in memory and a launcher that only
// records; each group of them is a class of its own derived from this, run by QTEST_MAIN.
class FormFixture : public QObject {
    Q_OBJECT

  protected:
    QTemporaryDir m_dataFolder;
    MemorySettingsStore m_settings;
    FakeLauncher m_launcher;
    flokk::CalendarDateTime m_now{2011, 5, 1, 12, 0, 0, 0}; // the window's clock
    int m_finishPauseMs = 0; // the pause after a program's end, for the window opened next
    std::unique_ptr<TFormORV> m_window;

    template <typename T> T* find(const char* name) {
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QTabWidget* pages() { return find<QTabWidget>("Sidekontroll"); }
    QTabWidget* sorting() { return find<QTabWidget>("PaCoZefSort"); }

    void open(Launcher* launcher = nullptr,
              const std::function<void(TFormORV&)>& beforeShow = nullptr);
    void useValidNumbers();
    // The register's animals, as the window's title counts them.
    int animalsInTitle();
    // Valid numbers, a tag scheme chosen, the send page in front and a job picked.
    void openOnTheSendPage(int jobKind);
    void clickTab(QTabWidget* tabs, int index);
    void pickJob(const char* group, int kind);

    // A copy of the season-rules flock file, written at the given local time, for the import.
    QString flockFileFrom(const QDateTime& written);
    QString registerPath();
    // In the platform's own form, as the farmer and the utility are given them.
    QString desktopFile(const QString& name);
    QString dataFile(const QString& name);
    void writeFile(const QString& path, const QByteArray& content);
    QByteArray readFile(const QString& path);
    // Picks a job on the reading page and presses read; the fake launcher does not run it.
    void fetch(int kind);

    // Private slots, so that Qt Test runs them for the derived class too: it looks them up
    // through that class's meta-object, which takes in its bases' slots.
  private slots:
    void initTestCase();
    void init();
    void cleanup();
};
