#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <string>
#include <utility>
#include <vector>
#include <windows.h>
#undef MessageBox // the window's own MessageBox, not Windows' macro
#endif

// Stands in for the system's browser while it lives, so that a test sees what the window opened
// without a real browser starting: a small program (FLOKK_BROWSER_STAND_IN) copied into the
// folder, which notes the address there. Linux: as xdg-open, first on the PATH. Windows under
// Wine: as the handler of http and https addresses in the classes root, the one place Wine's
// shell looks (it does not merge the user's classes in); the prefix's own handlers come back
// after. On Windows itself the machine's handlers are left alone (available() is false).
class BrowserStandIn {
  public:
    explicit BrowserStandIn(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
#ifdef Q_OS_WIN
        if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
            return;
        const QString program = QDir(folder).filePath(QStringLiteral("nettleser.exe"));
        QFile::remove(program);
        if (!QFile::copy(QStringLiteral(FLOKK_BROWSER_STAND_IN), program))
            return;
        const std::wstring command =
            L"\"" + QDir::toNativeSeparators(program).toStdWString() + L"\" \"%1\"";
        for (const wchar_t* scheme : {L"http", L"https"}) {
            const std::wstring key = std::wstring(scheme) + L"\\shell\\open\\command";
            HKEY handle = nullptr;
            if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &handle, nullptr) != ERROR_SUCCESS)
                return;
            wchar_t former[1024] = {};
            DWORD size = sizeof(former) - sizeof(wchar_t);
            if (RegQueryValueExW(handle, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(former),
                                 &size) == ERROR_SUCCESS)
                m_former.push_back({key, former});
            else
                m_former.push_back({key, {}});
            RegSetValueExW(handle, nullptr, 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(handle);
        }
        m_available = true;
#else
        const QString program = QDir(folder).filePath(QStringLiteral("xdg-open"));
        QFile::remove(program);
        QFile::copy(QStringLiteral(FLOKK_BROWSER_STAND_IN), program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", QDir::toNativeSeparators(folder).toLocal8Bit() + ':' + m_path);
        m_available = true;
#endif
    }
    ~BrowserStandIn() {
#ifdef Q_OS_WIN
        for (const auto& [key, former] : m_former)
            RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, former.c_str(),
                            static_cast<DWORD>((former.size() + 1) * sizeof(wchar_t)));
#else
        qputenv("PATH", m_path);
#endif
    }

    bool available() const {
        return m_available;
    }
    // The address the browser was given last; empty until it ran.
    QByteArray opened() const {
        QFile file(QDir(m_folder).filePath(QStringLiteral("opened")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        return lines.last().trimmed();
    }
    // Where the browser notes what it opened.
    QString log() const {
        return QDir(m_folder).filePath(QStringLiteral("opened"));
    }

  private:
    QString m_folder;
    QByteArray m_path;
#ifdef Q_OS_WIN
    std::vector<std::pair<std::wstring, std::wstring>> m_former; // the prefix's own handlers
#endif
    bool m_available = false;
};
