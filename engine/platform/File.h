#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Small file-system helpers. None of them throws; failures return false (or -1) and
/// most log a Log::Error line with the reason.
class File {
public:
    /// The largest file ReadAll reads unless the caller names another limit.
    static constexpr int64_t MAX_READ_BYTES = int64_t{64} << 20;

    /// Reads the whole file into `out`; false when it cannot be read (`out` is then empty), with
    /// `error` (when given) saying why: the system's reason ("No such file or directory",
    /// "Input/output error"), "not a regular file", or "larger than N bytes" for a file beyond
    /// `maxBytes`. Every failure is reported here: nothing is thrown and nothing is logged.
    static bool ReadAll(const std::string& path, std::string& out, std::string* error = nullptr,
                        int64_t maxBytes = MAX_READ_BYTES);
    /// Replaces the file with `data` so that readers only ever see the old or the new whole
    /// content: writes a temporary file "<path>.tmp-XXXXXX" in the same folder, flushes it to
    /// disk, renames it over `path` and flushes the folder. On failure the temporary file is
    /// removed and the old file is left as it was.
    static bool WriteAtomic(const std::string& path, std::string_view data);
    /// Removes the temporary files an interrupted WriteAtomic of `path` left behind;
    /// returns how many were removed. A temporary file that a WriteAtomic still running (in
    /// this or another process) holds is left alone.
    static int RemoveStaleTemps(const std::string& path);
    /// True when something exists at `path`.
    static bool Exists(const std::string& path);
    /// Removes a file (or an empty folder); true when it is gone afterwards.
    static bool Remove(const std::string& path);
    /// Renames (moves) a file, replacing `to` if it exists.
    static bool Rename(const std::string& from, const std::string& to);
    /// Creates a folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);
    /// Size of a file in bytes, or -1 when it does not exist or is not a regular file.
    static int64_t Size(const std::string& path);

    /// Test hook: makes every later WriteAtomic fail after writing `bytes` bytes of its
    /// temporary file, as a full disk or a crash would. A negative value switches it off.
    static void InjectWriteFailureAfter(int64_t bytes);
};

}  // namespace engine
