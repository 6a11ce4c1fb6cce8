#pragma once

#include "TFormORV.h"

#include <QString>
#include <QTemporaryDir>

#include <QLocale>

#include <memory>
#include <optional>

class ProcessLauncher;
class QtSettingsStore;

// One real window under test, with its own data folder, settings (an INI file; on Windows a
// registry key) and desktop (on Windows the user's own), the real launcher and the stick
// simulator. Built and torn down on the window's thread; used from the
// test thread.
class WindowSession {
  public:
    WindowSession();
    ~WindowSession();

    QString dataFile(const QString& name) const;
    QString desktopFile(const QString& name) const;
    QString settingsFile() const { return dataFile(QStringLiteral("FlokkregORV.ini")); }
    void writeSetting(const QString& key, const QString& value);
    QString readSetting(const QString& key) const;

    // The program's clock from the next open on (1 May 2011, noon, unless set).
    void setNow(const flokk::CalendarDateTime& now) { m_now = now; }
    // The farmer's regional settings from the next open on (the system's unless set): its dates
    // and times as the settings store writes and reads them and as the window shows them.
    void setRegionalSettings(const QLocale& locale) { m_regional = locale; }
    // Opens the window and waits until it has the focus. False when it never did.
    bool open();
    // Closes the window as a person does (the window manager's close key) and forgets it.
    bool closeByHand();
    TFormORV* window() const { return m_window; }
    unsigned long windowId() const;

    template <typename T> T* find(const char* name) const {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }

    // Clicks a main page's tab; false when the page did not come forward.
    bool showPage(int index) const;
    // Clicks a job kind in the radio group "RadioSend" or "RadioLes"; false when not checked.
    bool pickJob(const char* group, int kind) const;

    // The text of the message box on screen; empty when none shows.
    QString messageText() const;
    // Waits for a message box and gives its text; empty after the timeout.
    QString waitForMessage(int timeoutMs = 15000) const;
    // Presses Enter on the message box on screen and waits until it has gone.
    bool answerMessage() const;

    // Runs the stick simulator in the data folder with these arguments.
    int simulator(const QStringList& arguments) const;

  private:
    std::unique_ptr<QtSettingsStore> settingsStore() const;

    QTemporaryDir m_folder;
    std::unique_ptr<QtSettingsStore> m_settings;
    std::unique_ptr<ProcessLauncher> m_launcher;
    TFormORV* m_window = nullptr;
    flokk::CalendarDateTime m_now{2011, 5, 1, 12, 0, 0, 0};
    std::optional<QLocale> m_regional;
};

// The top-level window of this program that has the focus, by class name; empty when none.
QString activeWindowClass();
// The window of this program that has come to the front by its object name, waited for; null
// when none did in time.
QWidget* windowInFront(const QString& name, int timeoutMs = 10000);
// Waits until the open dialog has the keyboard: Qt's own on Linux, Windows' own on Windows.
bool fileDialogInFront();
