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
#include <set>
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

// True when the bytes are valid UTF-8 as JSON text wants it: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the first
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// True when the inside of a JSON string (between its quotes) is text nlohmann/json reads:
// valid UTF-8, no raw control characters, known escapes, surrogates in pairs.
bool IsReadableText(std::string_view inside) {
    if (!IsUtf8(inside)) return false;
    auto hex = [&](size_t at, unsigned& out) {
        if (at + 4 > inside.size()) return false;
        out = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char h = inside[at + k];
            const int digit = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            out = out * 16 + static_cast<unsigned>(digit);
        }
        return true;
    };
    for (size_t i = 0; i < inside.size(); ++i) {
        const auto c = static_cast<unsigned char>(inside[i]);
        if (c < 0x20) return false;
        if (c != '\\') continue;
        if (++i >= inside.size()) return false;
        if (std::strchr("\"\\/bfnrt", inside[i]) != nullptr && inside[i] != '\0') continue;
        unsigned unit = 0;
        if (inside[i] != 'u' || !hex(i + 1, unit)) return false;
        i += 4;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned second = 0;
            if (i + 2 >= inside.size() || inside[i + 1] != '\\' || inside[i + 2] != 'u' || !hex(i + 3, second) ||
                second < 0xDC00 || second > 0xDFFF) {
                return false;
            }
            i += 6;
        }
    }
    return true;
}

// A key that is not valid text is renamed "\u0000" + a number by Usable: no key the game
// stores begins with a NUL.
constexpr char UNREADABLE_KEY = '\0';

struct UsableText {
    std::string text;
    std::set<std::string> unreadableValues;  // keys whose text value was not readable
};

// nlohmann/json refuses a whole text over one number beyond a double (1e999), and over one
// string that is not valid UTF-8. Each such value becomes null here and each such key a name
// of its own, so that only its own key is dropped.
UsableText Usable(std::string_view text) {
    UsableText usable;
    std::string& out = usable.text;
    out.reserve(text.size());
    int unreadableKeys = 0;
    std::optional<std::string> lastKey;  // the key whose value comes next
    auto nextIsColon = [&](size_t at) {
        while (at < text.size() && std::strchr(" \t\r\n", text[at]) != nullptr && text[at] != '\0') ++at;
        return at < text.size() && text[at] == ':';
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            if (end >= text.size()) {  // an unclosed string: the parse refuses the whole text
                out.append(text.substr(i));
                break;
            }
            const std::string_view token = text.substr(i, end + 1 - i);
            const bool key = nextIsColon(end + 1);
            if (IsReadableText(token.substr(1, token.size() - 2))) {
                out.append(token);
                if (key) lastKey = nlohmann::json::parse(token).get<std::string>();
            } else if (key) {
                out += "\"\\u0000" + std::to_string(++unreadableKeys) + "\"";
                lastKey.reset();
            } else {
                out += "null";
                if (lastKey) usable.unreadableValues.insert(*lastKey);
            }
            i = end + 1;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) != nullptr && text[end] != '\0') ++end;
        const std::string number(text.substr(i, end - i));
        const double value = std::strtod(number.c_str(), nullptr);
        out += std::isfinite(value) ? number : std::string("null");
        i = end;
    }
    return usable;
}

// Parses the file text; returns the reason when it is not a settings file. A value that is
// not an int, a float or a text (or whose key or text is not valid UTF-8) is dropped with a
// warning; the other keys are kept.
std::optional<std::string> Parse(const std::string& path, std::string_view text, Values& out) {
    if (!JsonDepth::Within(text)) return "nested deeper than " + std::to_string(JsonDepth::MAX_DEPTH) + " levels";
    const UsableText usable = Usable(text);
    const nlohmann::json root = nlohmann::json::parse(usable.text, nullptr, false);
    if (root.is_discarded()) return "not valid JSON, perhaps truncated";
    if (!root.is_object()) return "not a JSON object";
    for (const auto& [key, item] : root.items()) {
        if (!key.empty() && key.front() == UNREADABLE_KEY) {
            Log::Warning("SettingsStore: dropped a key of '" + path + "': its name is not valid UTF-8 text");
            continue;
        }
        std::optional<Value> value = ValueFromJson(item);
        if (!value) {
            const bool unreadable = usable.unreadableValues.count(key) > 0;
            Log::Warning("SettingsStore: dropped \"" + key + "\" of '" + path + "': " +
                         (unreadable ? "its text is not valid UTF-8" : "its value is not an int, a float or a text"));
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
    // Indented for a reader, unless that form alone would pass the size limit: then compact,
    // so that what fits the limit on reading also fits it on writing.
    auto dump = [&root](int indent) {
        try {
            return root.dump(indent);
        } catch (const nlohmann::json::exception&) {
            Log::Warning("SettingsStore: a key or text is not valid UTF-8; its bad bytes are saved as U+FFFD");
            return root.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    };
    std::string text = dump(2);
    if (text.size() > static_cast<size_t>(SettingsStore::MAX_FILE_BYTES)) text = dump(-1);
    return text;
}

// Parse, refusing values the store could never write back: every later change would be lost.
std::optional<std::string> ParseSaveable(const std::string& path, std::string_view text, Values& out) {
    std::optional<std::string> problem = Parse(path, text, out);
    if (!problem && Serialise(out).size() > static_cast<size_t>(SettingsStore::MAX_FILE_BYTES)) {
        problem = "its values would take more than " + std::to_string(SettingsStore::MAX_FILE_BYTES) + " bytes to save";
    }
    return problem;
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
        else if (std::string why; !File::ReadAll(path, text, &why, MAX_FILE_BYTES))
            problem = "it cannot be read: " + why;
        else
            problem = ParseSaveable(path, text, values);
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
    if (ParseSaveable("text", text, values)) return std::nullopt;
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
