#include "engine/platform/SettingsStore.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <variant>

#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Serialises Save() calls, so an older snapshot can never land after a newer one.
std::mutex g_saveMutex;

struct State {
    std::mutex mutex;
    Values values;
    std::string path;  // empty: memory backend
    bool writable = true;
    int saveCount = 0;
    uint64_t changes = 0;  // counts every change; `saved` is the count the last Save wrote
    uint64_t saved = 0;

    // The write-through thread.
    std::condition_variable wake;
    std::thread writer;    // started and joined by WriteThrough / StopWriter only
    bool writing = false;  // guarded by mutex: the writer runs
    double delaySeconds = 0;
    bool stopWriter = false;

    ~State() { StopWriter(); }
    void StopWriter();
};

State& TheState() {
    static State state;
    return state;
}

// Marks a change (caller holds the mutex) and wakes the write-through thread.
void Changed(State& s) {
    ++s.changes;
    if (s.writing) s.wake.notify_all();
}

void State::StopWriter() {
    {
        std::lock_guard lock(mutex);
        if (!writing) return;
        writing = false;
        stopWriter = true;
    }
    wake.notify_all();
    writer.join();
    std::lock_guard lock(mutex);
    stopWriter = false;
}

// Waits for a change, lets the changes of the next `delaySeconds` gather, then saves them. A
// save that fails is tried again after a longer pause, so a full disk does not flood the log.
void RunWriter(State& s) {
    constexpr double RETRY_SECONDS = 5.0;
    std::unique_lock lock(s.mutex);
    double pause = s.delaySeconds;
    for (;;) {
        s.wake.wait(lock, [&] { return s.stopWriter || s.changes != s.saved; });
        if (s.stopWriter) break;
        s.wake.wait_for(lock, std::chrono::duration<double>(pause), [&] { return s.stopWriter; });
        if (s.stopWriter) break;
        lock.unlock();
        const bool saved = SettingsStore::Save();
        lock.lock();
        if (!saved && !s.writable) return;  // the store refuses to save over its file for good
        pause = saved ? s.delaySeconds : RETRY_SECONDS;
    }
    const bool pending = s.changes != s.saved;
    lock.unlock();
    if (pending) SettingsStore::Save();
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void Set(std::string_view key, Value value) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it != s.values.end())
        it->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
    Changed(s);
}

std::optional<Value> ValueFromJson(const nlohmann::json& item) {
    if (item.is_number_integer()) {
        // Unsigned and signed 64-bit numbers: only what an int can hold is ours.
        if (item.is_number_unsigned()) {
            const auto u = item.get<uint64_t>();
            if (u > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
            return Value(static_cast<int>(u));
        }
        const auto i = item.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) return std::nullopt;
        return Value(static_cast<int>(i));
    }
    if (item.is_number_float()) {
        const double d = item.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
        return Value(static_cast<float>(d));
    }
    if (item.is_string()) return Value(item.get<std::string>());
    return std::nullopt;
}

// nlohmann/json refuses a whole text over one number beyond a double (1e999). Such a number
// becomes null here, so that only its own key is dropped.
std::string WithoutHugeNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) != nullptr) ++end;
        const std::string number(text.substr(i, end - i));
        const double value = std::strtod(number.c_str(), nullptr);
        out += std::isfinite(value) ? number : std::string("null");
        i = end;
    }
    return out;
}

// Parses the file text; returns the reason when it is not a settings file. A value that is
// not an int, a float or a text is dropped with a warning; the other keys are kept.
std::optional<std::string> Parse(const std::string& path, std::string_view text, Values& out) {
    if (!JsonDepth::Within(text)) return "nested deeper than " + std::to_string(JsonDepth::MAX_DEPTH) + " levels";
    const nlohmann::json root = nlohmann::json::parse(WithoutHugeNumbers(text), nullptr, false);
    if (root.is_discarded()) return "not valid JSON, perhaps truncated";
    if (!root.is_object()) return "not a JSON object";
    for (const auto& [key, item] : root.items()) {
        std::optional<Value> value = ValueFromJson(item);
        if (!value) {
            Log::Warning("SettingsStore: dropped \"" + key + "\" of '" + path +
                         "': its value is not an int, a float or a text");
            continue;
        }
        out.emplace(key, std::move(*value));
    }
    return std::nullopt;
}

std::string Serialise(const Values& values) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit(
            [&root, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>)
                    root[key] = static_cast<double>(v);
                else
                    root[key] = v;
            },
            value);
    }
    try {
        return root.dump(2);
    } catch (const nlohmann::json::exception&) {
        Log::Warning("SettingsStore: a key or text is not valid UTF-8; its bad bytes are saved as U+FFFD");
        return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

std::string AsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(Clock::UtcNowUnixMs());
    std::string name = base;
    for (int n = 1; File::Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves a corrupt file out of the way; returns false when it could not be moved.
bool KeepAside(const std::string& path, const std::string& reason) {
    const std::string aside = AsideName(path);
    if (File::Rename(path, aside)) {
        Log::Error("SettingsStore: '" + path + "' is corrupt (" + reason + "); kept it as '" + aside +
                   "' and started from defaults");
        return true;
    }
    Log::Error("SettingsStore: '" + path + "' is corrupt (" + reason +
               ") and cannot be moved aside; started from defaults and will not save over it");
    return false;
}

}  // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
float SettingsStore::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("SettingsStore: refused a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    Changed(s);
}

void SettingsStore::DeleteAll() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    Changed(s);
}

bool SettingsStore::Save() {
    std::lock_guard saveLock(g_saveMutex);
    State& s = TheState();
    std::string path;
    bool writable = true;
    Values snapshot;
    uint64_t changes = 0;
    {
        std::lock_guard lock(s.mutex);
        ++s.saveCount;
        changes = s.changes;
        if (s.path.empty()) {
            s.saved = changes;
            return true;
        }
        path = s.path;
        writable = s.writable;
        snapshot = s.values;
    }
    if (!writable) {
        Log::Error("SettingsStore: not saving over '" + path + "', whose corrupt copy could not be moved aside");
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !File::CreateDirectories(folder)) return false;
    const std::string text = Serialise(snapshot);
    if (text.size() > static_cast<size_t>(MAX_FILE_BYTES)) {
        Log::Error("SettingsStore: not saving '" + path + "': " + std::to_string(text.size()) +
                   " bytes is more than the file may hold; the old file is kept");
        return false;
    }
    if (!File::WriteAtomic(path, text)) return false;
    std::lock_guard lock(s.mutex);
    s.saved = std::max(s.saved, changes);
    return true;
}

bool SettingsStore::UseFile(const std::string& path) {
    const int stale = File::RemoveStaleTemps(path);
    if (stale > 0) {
        Log::Warning("SettingsStore: removed " + std::to_string(stale) + " unfinished temporary file(s) of '" + path +
                     "'");
    }
    Values values;
    bool clean = true;
    bool writable = true;
    if (File::Exists(path)) {
        std::string text;
        std::optional<std::string> problem;
        if (File::Size(path) > MAX_FILE_BYTES)
            problem = "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        else if (!File::ReadAll(path, text))
            problem = "it cannot be read";
        else
            problem = Parse(path, text, values);
        if (problem) {
            values.clear();
            clean = false;
            writable = KeepAside(path, *problem);
        }
    }
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
    s.path = path;
    s.writable = writable;
    s.saveCount = 0;
    s.saved = s.changes;
    return clean;
}

void SettingsStore::UseMemory() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.path.clear();
    s.writable = true;
    s.saveCount = 0;
    s.saved = s.changes;
}

void SettingsStore::WriteThrough(double delaySeconds) {
    State& s = TheState();
    s.StopWriter();
    if (!(delaySeconds > 0)) return;
    std::lock_guard lock(s.mutex);
    s.delaySeconds = delaySeconds;
    s.writing = true;
    s.writer = std::thread([&s] { RunWriter(s); });
}

std::optional<int> SettingsStore::ReadableKeys(std::string_view text) {
    if (text.size() > static_cast<size_t>(MAX_FILE_BYTES)) return std::nullopt;
    Values values;
    if (Parse("text", text, values)) return std::nullopt;
    return static_cast<int>(values.size());
}

bool SettingsStore::HasUnsavedChanges() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.changes != s.saved;
}

int SettingsStore::SaveCount() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.saveCount;
}

std::string SettingsStore::FilePath() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.path;
}

}  // namespace engine
