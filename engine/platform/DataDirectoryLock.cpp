/*
 * Holds the data folder by an exclusive flock on an open descriptor: Acquire stores the descriptor
 * only on success, and Release or the destructor closes it, which drops the lock. The lock file
 * itself stays on disk. A failed Acquire leaves nothing held, even if a lock was held before.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

DataDirectoryLock::~DataDirectoryLock() { Release(); }

std::string DataDirectoryLock::Cause(int error) {
    switch (error) {
        case EROFS:
            return "the disk is read-only";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENOTDIR:
            return "a part of the path is a file, not a folder";
        default:
            return std::strerror(error);
    }
}

bool DataDirectoryLock::Acquire(const std::string& folder, std::string& error) {
    // flock conflicts between two separately opened descriptors even in one process, so a lock
    // kept here would make this object block itself.
    Release();
    m_failure = Failure::Unusable;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        error = "the data folder '" + folder + "' cannot be created: " + Cause(made ? made.value() : ENOTDIR);
        return false;
    }
    const std::string path = folder + "/" + FILE_NAME;
    // O_CLOEXEC keeps programs started later from inheriting the descriptor and with it the lock;
    // O_NOFOLLOW makes a symbolic link at this path an error.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "the lock file '" + path + "' cannot be opened: " + Cause(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            m_failure = Failure::OtherInstance;
            error = "another instance of the game is using the data folder '" + folder + "'";
        } else {
            error = "the data folder '" + folder + "' cannot be locked: " + Cause(reason);
        }
        return false;
    }
    m_fd = fd;
    m_failure = Failure::None;
    return true;
}

void DataDirectoryLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace engine
