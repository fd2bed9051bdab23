#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game's persistent key-value settings (int, float and text values). Thread-safe.
///
/// One key holds one value of one kind; setting a key with another kind replaces it, and
/// reading it as another kind gives the default. Changes live in memory until Save(), or,
/// with WriteThrough on, until the store's own thread saves them a moment later.
///
/// The file backend keeps a JSON object ({"key": value, ...}) and replaces it atomically on
/// Save, so the file on disk is always a whole old or a whole new copy. A missing file
/// starts empty. A key whose value is not an int, a float or a text, or whose name or text is
/// not valid UTF-8, is dropped with a warning; the other keys load. A file that cannot be read
/// back at all (truncated, garbage, not an object, nested deeper than JsonDepth::MAX_DEPTH,
/// larger than MAX_FILE_BYTES, or holding values whose saved form would be) is renamed aside to "<name>.corrupt-<unix
/// ms>", logged with Log::Error, and the store starts empty; nothing on disk is lost. Temporary files left by an
/// interrupted write are ignored and removed (those a live writer still holds are left
/// alone). The memory backend (the default) never touches disk.
class SettingsStore {
public:
    /// The largest settings file read or written; a larger one is refused (logged). The file is
    /// written indented, or compact when the indented form would pass this.
    static constexpr int64_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    /// The int stored under `key`, or `defaultValue` when absent or of another kind.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// Stores an int under `key`.
    static void SetInt(std::string_view key, int value);
    /// The float stored under `key`, or `defaultValue` when absent or of another kind.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// Stores a float under `key`. NaN and infinities cannot be stored: they are refused with
    /// a warning and the key keeps its old value.
    static void SetFloat(std::string_view key, float value);
    /// The text stored under `key`, or `defaultValue` when absent or of another kind.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// Stores a text under `key`.
    static void SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of any kind.
    static bool HasKey(std::string_view key);
    /// Removes `key`; an absent key is a no-op.
    static void DeleteKey(std::string_view key);
    /// Removes every key (the file changes at the next Save).
    static void DeleteAll();
    /// Writes the values to the backend; true on success (always, for the memory backend).
    /// A failed save keeps the old file untouched and the values in memory.
    static bool Save();

    /// Switches to the file backend at `path` and loads it now (the previous values are
    /// dropped, not saved). Returns false when the file was corrupt and was kept aside.
    static bool UseFile(const std::string& path);
    /// Switches to an empty in-memory backend.
    static void UseMemory();
    /// Saves changes on a thread of the store's own, `delaySeconds` after the first change not
    /// yet saved (the changes meanwhile are saved with it), so a kill loses at most that much.
    /// 0 (or less) switches it off, after saving what is pending. Off by default.
    static void WriteThrough(double delaySeconds);
    /// True when a change has not reached the backend yet.
    static bool HasUnsavedChanges();
    /// How UseFile would read a file of this text: the number of keys it keeps, or none when
    /// the file would be kept aside whole.
    static std::optional<int> ReadableKeys(std::string_view text);
    /// Number of Save() calls since the backend was chosen.
    static int SaveCount();
    /// The file of the file backend, or "" for the memory backend.
    static std::string FilePath();
};

}  // namespace engine
