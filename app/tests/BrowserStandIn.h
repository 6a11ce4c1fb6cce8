#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Stands in for the system's browser while it lives, so that a test sees what the window opened
// without a real browser starting. Linux: an xdg-open first on the PATH. Windows under Wine: the
// program Wine's browser handler runs for the shell's open action, which is what the window
// starts; on Windows itself there is none (available() is false).
class BrowserStandIn {
  public:
    explicit BrowserStandIn(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
        const QString script = folder + QStringLiteral("/xdg-open");
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/opened\"\n");
        file.close();
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#ifdef Q_OS_WIN
        const QString unixScript = unixPath(script);
        if (unixScript.isEmpty())
            return;
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        const std::wstring value = unixScript.toStdWString();
        RegSetValueExW(key, L"Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
        m_available = true;
#else
        m_path = qgetenv("PATH");
        qputenv("PATH", QDir::toNativeSeparators(folder).toLocal8Bit() + ':' + m_path);
        m_available = true;
#endif
    }
    ~BrowserStandIn() {
#ifdef Q_OS_WIN
        if (m_available)
            RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser");
#else
        qputenv("PATH", m_path);
#endif
    }

    bool available() const {
        return m_available;
    }
    // The address the browser was given; empty until it ran.
    QByteArray opened() const {
        QFile file(m_folder + QStringLiteral("/opened"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

  private:
#ifdef Q_OS_WIN
    // The file's name on the Unix side of Wine; empty on Windows itself.
    static QString unixPath(const QString& file) {
        using ToUnix = char*(__cdecl*)(LPCWSTR);
        const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        if (!toUnix)
            return {};
        char* name = toUnix(QDir::toNativeSeparators(file).toStdWString().c_str());
        const QString result = name ? QString::fromUtf8(name) : QString();
        HeapFree(GetProcessHeap(), 0, name);
        return result;
    }
#endif
    QString m_folder;
    QByteArray m_path;
    bool m_available = false;
};
