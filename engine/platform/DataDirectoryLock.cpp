#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/File.h"

namespace engine {

DataDirectoryLock::~DataDirectoryLock() { Release(); }

bool DataDirectoryLock::Acquire(const std::string& folder, std::string& error) {
    Release();
    if (!File::CreateDirectories(folder)) {
        error = "the data folder '" + folder + "' cannot be created";
        return false;
    }
    const std::string path = folder + "/" + FILE_NAME;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "the lock file '" + path + "' cannot be opened: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "another instance of the game is using the data folder '" + folder + "'"
                                      : "the data folder '" + folder + "' cannot be locked: " + std::strerror(reason);
        return false;
    }
    m_fd = fd;
    return true;
}

void DataDirectoryLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace engine
