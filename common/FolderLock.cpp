#include "common/FolderLock.h"

#include "common/SaveFile.h"

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace flokk {

namespace {

constexpr const char* LockFileName = "FlokkregORV.lock";

} // namespace

FolderBusyError::FolderBusyError(const std::filesystem::path& folder)
    : std::runtime_error("Et annet FlokkregORV-program arbeider i datamappa \"" + PathText(folder) +
                         "\". Vent til det er ferdig, og prøv igjen. Ingenting er endret.") {}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    const auto file = folder / LockFileName;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
#ifdef _WIN32
        // Opened without sharing: a second opener is refused until the first closes or ends.
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = handle;
            return;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            return;
#else
        if (m_descriptor < 0) {
            m_descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (m_descriptor < 0)
                return;
        }
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(m_descriptor); // a file system without locks: go on as before
            m_descriptor = -1;
            return;
        }
#endif
        if (std::chrono::steady_clock::now() >= giveUp) {
#ifndef _WIN32
            ::close(m_descriptor);
            m_descriptor = -1;
#endif
            throw FolderBusyError(folder);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

FolderLock::~FolderLock() {
#ifdef _WIN32
    if (m_handle)
        CloseHandle(static_cast<HANDLE>(m_handle));
#else
    if (m_descriptor >= 0)
        ::close(m_descriptor); // closing releases the lock
#endif
}

} // namespace flokk
