#include "common/FolderLock.h"

#include "common/PathText.h"
#include "common/Translate.h"

#include <map>
#include <mutex>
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

#ifdef _WIN32
using Handle = HANDLE;
#else
using Handle = int;
#endif

// The folders this program holds, so that a command already holding one (a send for its whole
// transfer) can call another that takes it again.
struct Held {
    Handle handle;
    int count;
};
std::mutex g_heldMutex;
std::map<std::filesystem::path, Held> g_held;

void Release(Handle handle) {
#ifdef _WIN32
    CloseHandle(handle);
#else
    ::close(handle); // closing releases the lock
#endif
}

enum class Try { Locked, Busy, NoLock };

// One attempt; a folder where no lock file can be made is not locked.
Try TryLock(const std::filesystem::path& file, Handle& handle) {
#ifdef _WIN32
    // Opened without sharing: a second opener is refused until the first closes or ends.
    handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        return Try::Locked;
    return GetLastError() == ERROR_SHARING_VIOLATION ? Try::Busy : Try::NoLock;
#else
    // Never through a link: one left in the lock's place would make its target wherever it
    // points. The link is ours to remove (the lock's own name in the data folder); then again.
    handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (handle < 0 && errno == ELOOP && ::unlink(file.c_str()) == 0)
        handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (handle < 0)
        return Try::NoLock;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        return Try::Locked;
    const bool busy = errno == EWOULDBLOCK || errno == EINTR;
    ::close(handle); // a file system without locks: go on as before
    return busy ? Try::Busy : Try::NoLock;
#endif
}

} // namespace

FolderBusyError::FolderBusyError(const std::filesystem::path& folder)
    : std::runtime_error(Fill(Tr("FolderLock", "Et annet FlokkregORV-program arbeider i datamappa "
                                               "\"%1\". Vent til det er ferdig, og prøv igjen. "
                                               "Ingenting er endret."),
                              PathText(folder))) {}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    std::error_code error;
    std::filesystem::path key = std::filesystem::weakly_canonical(folder, error);
    if (error)
        key = folder;
    {
        const std::lock_guard<std::mutex> guard(g_heldMutex);
        if (const auto found = g_held.find(key); found != g_held.end()) {
            ++found->second.count;
            m_key = key;
            return;
        }
    }
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Handle handle{};
        switch (TryLock(folder / LockFileName, handle)) {
        case Try::Locked: {
            const std::lock_guard<std::mutex> guard(g_heldMutex);
            g_held[key] = {handle, 1};
            m_key = key;
            return;
        }
        case Try::NoLock:
            return;
        case Try::Busy:
            break;
        }
        if (std::chrono::steady_clock::now() >= giveUp)
            throw FolderBusyError(folder);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

FolderLock::~FolderLock() {
    if (!m_key)
        return;
    const std::lock_guard<std::mutex> guard(g_heldMutex);
    const auto found = g_held.find(*m_key);
    if (found != g_held.end() && --found->second.count == 0) {
        Release(found->second.handle);
        g_held.erase(found);
    }
}

} // namespace flokk
