/*
 * Holds the order of the map levels and answers which level name, and which boss, belongs to a map
 * level. Awake settles the list and publishes the instance, and UpdateSortDefault may later swap
 * in a remote order. Lookups go from map level to list index through GetRealLevelIndex, then to a
 * name through GetLevelName, and the kind of level is read from that name. The boss searches walk
 * list indices and turn the distance walked back into a map level.
 */
#include "game/frame/LevelConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ContentPath.h"
#include "engine/platform/Log.h"
#include "game/frame/DecimalText.h"
#include "game/frame/LevelList.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

namespace game {

namespace {

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // std::tolower is undefined for negative values other than EOF, so characters are passed as
    // unsigned char.
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [&](char a, char b) {
        return lower(static_cast<unsigned char>(a)) == lower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// The boss searches add list distances in 64 bits and narrow the sum here: three levels past
// INT32_MAX gives INT32_MAX instead of an overflow.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Level templates are catalog entries "level-" + name.
constexpr const char* LEVEL_ADDRESS_PREFIX = "level-";

// True when the catalog has the name's level, or holds nothing at all (no content is loaded,
// so it cannot tell).
bool CatalogKnows(const engine::AssetCatalog& catalog, bool catalogEmpty, std::string_view name) {
    return catalogEmpty || catalog.Contains(LEVEL_ADDRESS_PREFIX + std::string(name));
}

}  // namespace

void LevelConfig::Awake() {
    if (!m_levelList.empty()) {
        // Reading into a local record means a failed load leaves the component's own three values
        // as they were.
        LevelList list;
        if (engine::AssetCatalog::Main().LoadRecord(m_levelList, list)) {
            levelStart = list.levelStart;
            loadFromCache = list.loadFromCache;
            levels = std::move(list.levels);
        } else {
            engine::Log::Error("LevelConfig: the level list '" + m_levelList + "' cannot be read; " +
                               std::to_string(levels.size()) + " levels of the scene's own list are played");
        }
    }
    // Runs for the record's list and the scene's own list alike, and before the instance is set,
    // so readers who come through a newly set instance find each name once.
    DropRepeatedNames();
    if (!instance) instance = this;
}

void LevelConfig::DropRepeatedNames() {
    std::set<std::string> seen;
    std::vector<std::string> kept;
    for (std::string& name : levels) {
        // The set keeps its own copy, and the insert has to come before the move, which may leave
        // the name empty.
        if (seen.insert(name).second) {
            kept.push_back(std::move(name));
        } else {
            engine::Log::Error("LevelConfig: the level \"" + name.substr(0, 80) +
                               "\" is listed twice; only its first place is played");
        }
    }
    levels = std::move(kept);
}

void LevelConfig::Fields(engine::FieldVisitor& v) {
    v.Field("levelStart", levelStart);
    v.Field("loadFromCache", loadFromCache);
    v.Field("levels", levels);
    v.Field("m_levelList", m_levelList);
}

bool LevelConfig::IsBossLevel(std::string_view levelName) { return ContainsIgnoreCase(levelName, "boss"); }
bool LevelConfig::IsBonusLevel(std::string_view levelName) { return ContainsIgnoreCase(levelName, "bonus"); }
bool LevelConfig::IsSkinLevel(std::string_view levelName) { return ContainsIgnoreCase(levelName, "skin"); }
bool LevelConfig::IsHelicopterLevel(std::string_view levelName) { return ContainsIgnoreCase(levelName, "helicopter"); }
bool LevelConfig::IsMotoLevel(std::string_view levelName) { return ContainsIgnoreCase(levelName, "moto"); }

bool LevelConfig::IsCatalogKeyName(std::string_view levelName) {
    return engine::ContentPath::IsValidAddress(levelName);
}

// Checks the whole order into a separate list and moves it over the old one only at the end, so a
// refusal halfway, at the tenth name for instance, leaves no partly replaced list.
void LevelConfig::UpdateSortDefault(const std::vector<std::string>& data) {
    const engine::AssetCatalog& catalog = engine::AssetCatalog::Main();
    const bool catalogEmpty = catalog.Addresses().empty();
    std::vector<std::string> names;
    // Holds views and not copies, so the text behind each name must stay alive until the loop
    // ends; the names list takes copies of its own.
    std::set<std::string_view> seen;
    for (const std::string& raw : data) {
        const std::string_view name = DecimalText::Trim(raw);
        if (name.empty()) continue;
        // Comes before the catalog lookup, so only a well-formed name is joined to the address
        // prefix. The logged text is cut because nothing has limited its length yet.
        if (!IsCatalogKeyName(name)) {
            engine::Log::Warning("LevelConfig: remote level order refused, \"" + std::string(name.substr(0, 80)) +
                                 "\" is not a level name; the level list stays as it was");
            return;
        }
        if (!CatalogKnows(catalog, catalogEmpty, name)) {
            engine::Log::Warning("LevelConfig: remote level order refused, the level \"" + std::string(name) +
                                 "\" is not in the content catalog; the level list stays as it was");
            return;
        }
        if (!seen.insert(name).second) {
            engine::Log::Warning("LevelConfig: remote level order refused, the level \"" + std::string(name) +
                                 "\" comes twice; the level list stays as it was");
            return;
        }
        names.emplace_back(name);
    }
    if (names.empty()) return;
    levels = std::move(names);
}

int LevelConfig::GetRealLevelIndex(int level) const {
    const int n = Count();
    // Also keeps the divisions below from a zero divisor, since n - 1 is 0 for a list of one.
    if (n <= 1 || level < 0) return 0;
    // Three full runs through the list, then runs that skip index 0.
    if (level < 3 * n) return level % n;
    // With n = 5, levels 0 to 14 fill the three full runs; level 15 gives 1 + 0 % 4 = 1, level 18
    // gives 4, and level 19 starts again at 1.
    return 1 + (level - 3 * n) % (n - 1);
}

std::string LevelConfig::GetLevelName(int levelIndex) const {
    // An empty list is answered first because front() below needs at least one name.
    if (levels.empty()) return DecimalText::FromInt(levelIndex);
    if (levelIndex < 0 || levelIndex >= Count()) {
        engine::Log::Warning("LevelConfig: level index " + DecimalText::FromInt(levelIndex) +
                             " is outside the list of " + DecimalText::FromInt(Count()) + "; using the first level");
        return levels.front();
    }
    return levels[levelIndex];
}

std::string LevelConfig::GetMapLevelName(int level) const { return GetLevelName(GetRealLevelIndex(level)); }

std::string LevelConfig::GetPlayedLevelName(int level) const { return PlayedLevelName(GetMapLevelName(level)); }

// The lookup is done once: a substitute that is itself a key in the table is not replaced again.
std::string LevelConfig::PlayedLevelName(const std::string& listedName) {
    auto substitute = RemoteConfig::testLevels.find(listedName);
    return substitute != RemoteConfig::testLevels.end() ? substitute->second : listedName;
}

bool LevelConfig::IsBossLevel(int level) const { return IsBossLevel(GetLevelName(GetRealLevelIndex(level))); }

// Searches from the current index to the end of the list, then from the start up to the current
// index. With n = 5 and map level 7 (index 2), a boss at index 4 gives 7 + 2 = 9, and a boss only
// at index 1 gives 7 + 3 + 1 = 11. A list without a boss gives the level n further on.
int LevelConfig::GetNextBossLevel() const {
    const int64_t level = MainModel::GetMapLevel();
    const int n = Count();
    if (n == 0) return ClampToInt(level);
    const int idx = GetRealLevelIndex(static_cast<int>(level));
    for (int i = idx; i < n; ++i) {
        if (IsBossAt(i)) return ClampToInt(level + (i - idx));
    }
    if (idx == 0) return ClampToInt(level + n);
    for (int j = 0; j < idx; ++j) {
        if (IsBossAt(j)) return ClampToInt(level + (n - idx) + j);
    }
    return ClampToInt(level + n);
}

// Does not wrap: with no boss left in the run the result is one past its end, so startLevel 2 in a
// bossless list of five gives 5. An empty list returns startLevel.
int LevelConfig::GetNextBossLevel(int startLevel) const {
    const int n = Count();
    int64_t level = startLevel;
    for (int i = GetRealLevelIndex(startLevel); i < n; ++i) {
        if (IsBossAt(i)) break;
        ++level;
    }
    return ClampToInt(level);
}

// Walks back to the nearest boss before the current index and returns the level after it. With n =
// 5 and map level 7 (index 2), a boss at index 0 is map level 5, so the result is 6.
int LevelConfig::GetLastBossLevel() const {
    const int64_t level = MainModel::GetMapLevel();
    const int n = Count();
    if (n == 0) return ClampToInt(std::max<int64_t>(0, level));
    const int idx = GetRealLevelIndex(static_cast<int>(level));
    // Every run through the list counts as n levels long.
    auto result = [&]() -> int64_t {
        for (int j = idx - 1; j >= 0; --j) {
            if (IsBossAt(j)) return level - (idx - 1 - j);
        }
        // No boss earlier in this run, so the search goes on from the end of the run before, and
        // start is the map level at index 0. With start = 5, a boss at index 4 gives 5 and one at
        // index 3 gives 4.
        const int64_t start = level - idx;
        if (idx >= n - 1) return start;
        for (int j = n - 1; j > idx; --j) {
            if (IsBossAt(j)) return start - (n - 1 - j);
        }
        return level - n + 1;
    }();
    // The run before may not exist: at map level 1 with the only boss at index 3 of five, the walk
    // gives -1, which becomes 0.
    return ClampToInt(std::max<int64_t>(0, result));
}

std::string LevelConfig::GetNextBossName() const {
    if (levels.empty()) return {};
    // GetNextBossLevel returns a level even when the list has no boss, so the name it leads to is
    // still searched for the word.
    const std::string name = GetLevelName(GetRealLevelIndex(GetNextBossLevel()));
    const size_t at = name.find("boss");
    return at == std::string::npos ? std::string() : name.substr(at);
}

}  // namespace game
