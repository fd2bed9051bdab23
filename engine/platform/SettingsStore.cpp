#include "engine/platform/SettingsStore.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct State {
    std::mutex mutex;
    Values values;
    std::string path;  // empty: memory backend
    bool writable = true;
    int saveCount = 0;
};

State& TheState() {
    static State state;
    return state;
}

// Serialises Save() calls, so an older snapshot can never land after a newer one.
std::mutex g_saveMutex;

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

// Parses the file text; returns the reason when it is not a settings file.
std::optional<std::string> Parse(const std::string& text, Values& out) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return "not valid JSON, perhaps truncated";
    if (!root.is_object()) return "not a JSON object";
    for (const auto& [key, item] : root.items()) {
        std::optional<Value> value = ValueFromJson(item);
        if (!value) return "the value of \"" + key + "\" is not an int, a float or a text";
        out.emplace(key, std::move(*value));
    }
    return std::nullopt;
}

std::string Serialise(const Values& values) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit(
            [&](const auto& v) {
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
    if (it != s.values.end()) s.values.erase(it);
}

void SettingsStore::DeleteAll() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

bool SettingsStore::Save() {
    std::lock_guard saveLock(g_saveMutex);
    State& s = TheState();
    std::string path;
    bool writable = true;
    Values snapshot;
    {
        std::lock_guard lock(s.mutex);
        ++s.saveCount;
        if (s.path.empty()) return true;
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
    return File::WriteAtomic(path, Serialise(snapshot));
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
        if (!File::ReadAll(path, text))
            problem = "it cannot be read";
        else
            problem = Parse(text, values);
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
    return clean;
}

void SettingsStore::UseMemory() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.path.clear();
    s.writable = true;
    s.saveCount = 0;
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
