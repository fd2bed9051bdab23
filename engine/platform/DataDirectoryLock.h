#pragma once

#include <string>

namespace engine {

/// An advisory lock on the data folder, so that two instances of the game never share one:
/// they would overwrite each other's saves. The lock is a flock(2) on "<folder>/.lock", held
/// until Release or the end of the process (a killed process drops it, so it never goes stale).
class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = ".lock";

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    /// Why the last Acquire failed.
    enum class Failure { None, OtherInstance, Unusable };

    /// Takes the lock of `folder` (creating the folder and its lock file when missing); false
    /// with `error` set when another process holds it or it cannot be taken, naming the cause
    /// (another instance, a read-only or full disk, no permission, ...).
    bool Acquire(const std::string& folder, std::string& error);
    Failure failure() const { return m_failure; }
    /// The cause a failed call on the data folder names, in words a player acts on.
    static std::string Cause(int error);
    /// Lets the lock go; a no-op when none is held.
    void Release();
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    Failure m_failure = Failure::None;
};

}  // namespace engine
