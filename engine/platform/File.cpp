/*
 * Reads whole files, replaces them atomically and wraps common file and folder operations,
 * reporting failure through return values. WriteAtomic fills a locked temporary file beside the
 * target, flushes it, renames it over the target and flushes the folder, so the old content stays
 * until the new is complete. RemoveStaleTemps clears temporaries an interrupted write left behind,
 * using the shared name mark to find them and the lock to spare those still being written. Write
 * failures can be injected through one atomic limit.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* TEMP_MARK = ".tmp-";

std::atomic<int64_t> g_failAfterBytes{-1};

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare name such as "save.dat" has no parent, and an empty string cannot be opened as a
    // folder.
    return parent.empty() ? std::string(".") : parent.string();
}

// Writes everything, retrying short writes; honours the injected failure.
bool WriteFully(int fd, std::string_view data) {
    const int64_t failAfter = g_failAfterBytes.load();
    size_t limit = data.size();
    // With a limit of 10 and 25 bytes of data, 10 bytes are written and the call then fails; data
    // of 10 bytes or less succeeds.
    if (failAfter >= 0 && static_cast<uint64_t>(failAfter) < limit) limit = static_cast<size_t>(failAfter);
    size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, data.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (limit < data.size()) {
        // Set by hand so the caller reports the injected failure as it would a real disk error.
        errno = EIO;
        return false;
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// True when a live WriteAtomic holds the temporary file's lock.
bool IsBeingWritten(const std::string& temp) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // The fresh open makes this flock conflict with the writer's even within one process. If the
    // lock is granted, close gives it back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace

bool File::ReadAll(const std::string& path, std::string& out, std::string* error, int64_t maxBytes) {
    out.clear();
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Not blocking: a named pipe in the path must not hang the game (it is refused below).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(Reason(errno));
    // Closes the file on every way out.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return fail(Reason(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (info.st_size > maxBytes) return fail(tooLarge);
    // The size is only a hint: files of /proc say 0, and a file may grow while it is read.
    std::string data;
    data.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Reason(errno));
        }
        if (n == 0) break;
        if (static_cast<int64_t>(data.size()) + n > maxBytes) return fail(tooLarge);
        data.append(buffer, static_cast<size_t>(n));
    }
    // Filled only on success; after a failure the caller has an empty string.
    out = std::move(data);
    return true;
}

bool File::WriteAtomic(const std::string& path, std::string_view data) {
    std::string temp = path + TEMP_MARK + "XXXXXX";
    // mkostemp overwrites the six X in place and needs a writable, null-terminated buffer.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("File: cannot create a temporary file for '" + path + "': " + Reason(errno));
        return false;
    }
    temp = name.data();
    // Held while the file is unfinished: RemoveStaleTemps of another process leaves it alone.
    ::flock(fd, LOCK_EX | LOCK_NB);

    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on incomplete content.
    const bool written = WriteFully(fd, data) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        Log::Error("File: writing '" + path +
                   "' failed, the old file is kept: " + Reason(written ? errno : writeError));
        return false;
    }
    // Both names are in one folder, and rename swaps the file in one step: a reader opens either
    // the old file or the new one, not a mixture.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        Log::Error("File: cannot replace '" + path + "': " + Reason(renameError));
        return false;
    }
    // The rename is on disk only once the folder is; a failure here is worth a warning only.
    if (!SyncFolder(FolderOf(path))) Log::Warning("File: cannot flush the folder of '" + path + "'");
    return true;
}

int File::RemoveStaleTemps(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + TEMP_MARK;
    std::error_code ec;
    fs::directory_iterator it(FolderOf(path), ec);
    if (ec) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // The suffix from mkostemp is six characters: for "save.dat", "save.dat.tmp-a1B2c3"
        // matches and "save.dat.tmp-old" does not.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!entry.is_regular_file(ec) || IsBeingWritten(entry.path().string())) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

bool File::Exists(const std::string& path) {
    std::error_code ec;
    // Looks at the link itself, so a symbolic link with a missing target still exists.
    return fs::exists(fs::symlink_status(path, ec));
}

bool File::Remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Log::Error("File: cannot remove '" + path + "': " + ec.message());
    // Judged by the outcome: a path that was never there counts as removed.
    return !Exists(path);
}

bool File::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("File: cannot rename '" + from + "' to '" + to + "': " + Reason(errno));
        return false;
    }
    return true;
}

bool File::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code statusError;
    // An existing folder also counts as success, whatever create_directories reported.
    if (fs::is_directory(path, statusError)) return true;
    Log::Error("File: cannot create the folder '" + path + "': " + ec.message());
    return false;
}

int64_t File::Size(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return -1;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

// Stays in force for later writes until set again; a negative value turns it off.
void File::InjectWriteFailureAfter(int64_t bytes) { g_failAfterBytes.store(bytes < 0 ? -1 : bytes); }

}  // namespace engine
