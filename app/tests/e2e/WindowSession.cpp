/*
 * Drives a real TFormORV window from outside: widget work is handed to the window's thread through
 * onGui, while Person supplies clicks and keys and then polls for their effect. The settings
 * store, launcher, clock and regional settings take hold in open(), so a scenario prepares them
 * first. Page, job and window id calls need the window that open() made. The message box and front
 * window helpers search the whole application instead. A wait that runs out is reported as false,
 * null or empty text, leaving the verdict to the scenario.
 */
#include "WindowSession.h"

#include "OnGui.h"
#include "Person.h"

#include "Config.h"
#include "Launcher.h"
#include "WrittenFormTexts.h"

#include "common/ShellFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#undef MessageBox
#endif

namespace {

// Where the window keeps its settings: on Windows the registry, under a key of the suite's own;
// elsewhere an INI file in the data folder.
#ifdef Q_OS_WIN
const QString RegistryKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\FlokkregORV-e2e");
#endif

// Hidden boxes can still be among the top-level widgets, so visibility decides and not mere
// existence.
QMessageBox* visibleMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

WindowSession::WindowSession() {
    QDir(m_folder.path()).mkpath(QStringLiteral("desktop"));
#ifdef Q_OS_WIN
    // The registry key outlives the temporary folder, so values left by an earlier session would
    // otherwise show up in this one.
    QSettings(RegistryKey, QSettings::NativeFormat).clear();
    // The desktop here is the user's own, and an upload file left on it would satisfy a later
    // check that the file exists.
    QFile::remove(desktopFile(QStringLiteral("Dozozez1234567890.Txt")));
#endif
    for (const char* name : {"DIVaze.exe", "ORvProg.EXE"})
        QFile::copy(QStringLiteral(FLOKK_SIMULATOR_FOLDER "/") + QString::fromLatin1(name),
                    dataFile(QString::fromLatin1(name)));
}

WindowSession::~WindowSession() {
    // A scenario that failed may leave a dialog open inside a handler: close it first, so that
    // the handler returns before its window goes.
    for (int round = 0; round < 20; ++round) {
        // Rejecting one dialog can let its handler go on and show another, so rounds repeat until
        // one finds nothing open, at most 20.
        const bool closedOne = onGui([] {
            bool closed = false;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                    dialog->reject();
                    closed = true;
                }
            return closed;
        });
        Person::pause(300);
        if (!closedOne)
            break;
    }
    // The window goes first because its services hold plain pointers to the launcher and settings.
    // After closeByHand() the window is already null and the delete does nothing.
    onGui([this] {
        delete m_window;
        m_window = nullptr;
        m_launcher.reset();
        m_settings.reset();
        // The default locale belongs to the process, so it would carry over into the next session.
        if (m_regional)
            QLocale::setDefault(QLocale::system());
    });
}

QString WindowSession::dataFile(const QString& name) const {
    return m_folder.filePath(name);
}

QString WindowSession::desktopFile(const QString& name) const {
#ifdef Q_OS_WIN // the farmer's own desktop, as the window finds it
    return QDir(QString::fromStdString(flokk::DesktopFolder())).filePath(name);
#else
    return m_folder.filePath(QStringLiteral("desktop/") + name);
#endif
}

std::unique_ptr<QtSettingsStore> WindowSession::settingsStore() const {
#ifdef Q_OS_WIN
    return std::make_unique<QtSettingsStore>(RegistryKey, QSettings::NativeFormat);
#else
    return std::make_unique<QtSettingsStore>(settingsFile());
#endif
}

void WindowSession::writeSetting(const QString& key, const QString& value) {
#ifdef Q_OS_WIN
    QSettings settings(RegistryKey, QSettings::NativeFormat);
#else
    QSettings settings(settingsFile(), QSettings::IniFormat);
#endif
    // Keys live in the group "Data": "Prod" is stored as "Data/Prod". The local QSettings writes
    // its changes out when it is destroyed on return.
    settings.setValue(QStringLiteral("Data/") + key, value);
}

QString WindowSession::readSetting(const QString& key) const {
#ifdef Q_OS_WIN
    QSettings settings(RegistryKey, QSettings::NativeFormat);
#else
    QSettings settings(settingsFile(), QSettings::IniFormat);
#endif
    // A key that was never written reads as an empty string.
    return settings.value(QStringLiteral("Data/") + key).toString();
}

bool WindowSession::open() {
    onGui([this] {
        m_settings = settingsStore();
        if (m_regional) {
            // The locale must be in place before the texts and the window first read from the
            // store.
            m_settings->setLocale(*m_regional);
            QLocale::setDefault(*m_regional);
        }
        InstallChosenTexts(*qApp, *m_settings); // as the program does at start
        m_launcher = std::make_unique<ProcessLauncher>();
        FormServices services;
        services.dataFolder = m_folder.path();
        services.settings = m_settings.get();
        services.launcher = m_launcher.get();
        // The lambda keeps its own copy of the time, so the window's clock stands still and a
        // later setNow() does not reach a window already open.
        services.now = [now = m_now] { return now; };
#ifndef Q_OS_WIN
        const QString desktop = m_folder.filePath(QStringLiteral("desktop"));
        services.desktopFolder = [desktop] { return desktop.toStdString(); };
#endif
        m_window = new TFormORV(services);
        m_window->show();
    });
    if (Person::waitUntil([this] { return m_window->isActiveWindow(); }, 3000))
        return true;
    // The window manager did not hand it the focus: a person clicks on the window.
    Person::click(find<QWidget>("StatusBar1"));
    return Person::waitUntil([this] { return m_window->isActiveWindow(); });
}

bool WindowSession::closeByHand() {
    if (!Person::waitUntil([this] { return m_window->isActiveWindow(); }))
        return false;
    // The keys go to whichever window has the focus, hence the wait above; if the focus never
    // comes, the window is kept for the destructor.
    Person::keys(QStringLiteral("alt+F4"));
    const bool closed = Person::waitUntil([this] { return !m_window->isVisible(); });
    // The window is deleted even when it did not hide in time, so window() is null from here until
    // the next open().
    onGui([this] {
        delete m_window;
        m_window = nullptr;
        m_settings.reset(); // writes the settings file
    });
    return closed;
}

bool WindowSession::showPage(int index) const {
    auto* pages = find<QTabWidget>("Sidekontroll");
    Person::clickTab(pages, index);
    return Person::waitUntil([&] { return pages->currentIndex() == index; }, 3000);
}

bool WindowSession::pickJob(const char* group, int kind) const {
    QAbstractButton* radio = onGui([&] {
        // The group's object name is built from the argument: "RadioSend" finds "RadioSendGroup".
        // The kind is the button's id there and must exist, as the result is used unchecked.
        return m_window
            ->findChild<QButtonGroup*>(QString::fromLatin1(group) + QStringLiteral("Group"))
            ->button(kind);
    });
    // A radio button answers clicks on its circle and caption.
    Person::click(radio, [](QWidget* w) { return QPoint(8, w->height() / 2); });
    return Person::waitUntil([radio] { return radio->isChecked(); });
}

unsigned long WindowSession::windowId() const {
    return onGui([this] { return static_cast<unsigned long>(m_window->winId()); });
}

QString WindowSession::messageText() const {
    return onGui([] {
        QMessageBox* box = visibleMessageBox();
        return box ? box->text() : QString();
    });
}

QString WindowSession::waitForMessage(int timeoutMs) const {
    Person::waitUntil([] { return visibleMessageBox() != nullptr; }, timeoutMs);
    return messageText();
}

bool WindowSession::answerMessage() const {
    // The box may be destroyed as soon as its handler returns; QPointer then turns null, which
    // counts as gone.
    QPointer<QMessageBox> box;
    if (!Person::waitUntil([&box] {
            box = visibleMessageBox();
            return box && box->isActiveWindow();
        }))
        return false;
    Person::keys(QStringLiteral("Return"));
    return Person::waitUntil([&box] { return !box || !box->isVisible(); });
}

int WindowSession::simulator(const QStringList& arguments) const {
    // A program copied a moment ago can still be busy for exec (another thread's child holding
    // the copy's file open): that passes.
    int status = -2;
    for (int attempt = 0; attempt < 10 && status == -2; ++attempt) {
        if (attempt > 0)
            Person::pause(200);
        // QProcess::execute gives -2 when the program could not be started, and only that is
        // retried: ten attempts with nine pauses, about 1.8 seconds. A crash (-1) or an exit code
        // is returned at once.
        status = QProcess::execute(dataFile(QStringLiteral("DIVaze.exe")), arguments);
    }
    return status;
}

QString activeWindowClass() {
    return onGui([] {
        QWidget* active = QApplication::activeWindow();
        return active ? QString::fromLatin1(active->metaObject()->className()) : QString();
    });
}

QWidget* windowInFront(const QString& name, int timeoutMs) {
    QWidget* window = nullptr;
    const bool came = Person::waitUntil(
        [&window, &name] {
            window = QApplication::activeWindow();
            return window && window->objectName() == name;
        },
        timeoutMs);
    // After a timeout the pointer may still hold some other active window, so the wait's result
    // decides.
    return came ? window : nullptr;
}

bool fileDialogInFront() {
#ifdef Q_OS_WIN
    // The native dialog is no QWidget, so the foreground window's class is asked for instead, 200
    // times 50 ms apart, roughly ten seconds. "#32770" is the class Windows gives dialog boxes in
    // general.
    for (int i = 0; i < 200; ++i) {
        wchar_t name[32] = {};
        GetClassNameW(GetForegroundWindow(), name, 32);
        if (std::wstring(name) == L"#32770") {
            Person::pause(500); // its name box takes the focus a moment later
            return true;
        }
        Person::pause(50);
    }
    return false;
#else
    return Person::waitUntil([] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isActiveWindow();
    });
#endif
}
