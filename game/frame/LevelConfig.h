#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The ordered list of main-map level names, and the rules that map the player's
/// ever-growing map level onto it: the list is played three times in full, after that each
/// run through it skips the first level. Level kinds are read from their names.
///
/// The first one created becomes the static `instance`; later ones do not replace it. Level
/// names double as catalog keys of the level templates ("level-" + name), so a remote level
/// order is only accepted when every name is a plain catalog key (letters, digits, '-', '_').
class LevelConfig : public engine::Component {
    ENGINE_COMPONENT(LevelConfig)

    /// Catalog key prefix of a main level's template ("level-" + name).
    static constexpr const char* LEVEL_PREFIX = "level-";

    /// The level list everyone reads; empty until one is created.
    static inline engine::Ref<LevelConfig> instance;

    /// The map level played when `loadFromCache` is off.
    int levelStart = 0;
    /// On: play the stored map level and advance it on a win; off: always play `levelStart`.
    bool loadFromCache = true;
    /// Level names in map order.
    std::vector<std::string> levels;
    /// The catalog address of the level list record; when set, Awake takes the three values
    /// above from it (the shipped game keeps its one list in content/config/levels.json).
    std::string m_levelList;

    /// Replaces the list by a remote level order. Names are trimmed and empty ones dropped;
    /// an order that is then empty, or that holds a name which is not a plain catalog key, whose
    /// level the content catalog lacks or that comes twice, changes nothing (logged).
    void UpdateSortDefault(const std::vector<std::string>& data);
    /// The list index of a map level. Lists of one level give index 0, and so does a
    /// negative map level.
    int GetRealLevelIndex(int level) const;
    /// The name at a list index; an index outside the list reads as index 0 (logged). An
    /// empty list gives the index's decimal text.
    std::string GetLevelName(int levelIndex) const;
    /// The listed name of a map level (GetLevelName of its list index).
    std::string GetMapLevelName(int level) const;
    /// The level played for a map level: its listed name, or the remote test level configured
    /// in its place (RemoteConfig::testLevels). The warm-up, the mode choice and the level
    /// loader all read it here.
    std::string GetPlayedLevelName(int level) const;
    /// The played name for a listed name: the remote substitute, or the name itself.
    static std::string PlayedLevelName(const std::string& listedName);

    /// True when the map level's name marks a boss level.
    bool IsBossLevel(int level) const;
    /// The map level of the next boss level at or after the current map level.
    int GetNextBossLevel() const;
    /// The first boss level at or after `startLevel`, walking to the end of the list only.
    int GetNextBossLevel(int startLevel) const;
    /// The first map level of the current boss segment (right after the previous boss).
    int GetLastBossLevel() const;
    /// The boss part of the next boss level's name ("forest-boss-2" gives "boss-2"); "" when
    /// no level of the list names a boss.
    std::string GetNextBossName() const;

    /// Name tests, ignoring case.
    static bool IsBossLevel(std::string_view levelName);
    static bool IsBonusLevel(std::string_view levelName);
    static bool IsSkinLevel(std::string_view levelName);
    static bool IsHelicopterLevel(std::string_view levelName);
    static bool IsMotoLevel(std::string_view levelName);
    /// True when map level `level` comes right after `previous`. Compared in 64 bits: a remote
    /// level may stand at the top of the int range, where "previous + 1" would overflow.
    static bool IsLevelAfter(int level, int previous) { return int64_t{previous} + 1 == level; }
    /// True for a name that can be a catalog key: 1 to 128 letters, digits, '-' and '_'.
    static bool IsCatalogKeyName(std::string_view levelName);

    /// Reads the named level list record, drops repeated names (logged: a map level must name
    /// one place in the list) and becomes the instance when there is none.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void DropRepeatedNames();
    int Count() const { return static_cast<int>(levels.size()); }
    bool IsBossAt(int index) const { return IsBossLevel(levels[index]); }
};

}  // namespace game
