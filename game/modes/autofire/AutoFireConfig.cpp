/*
 * Answers lookups in the loaded auto-fire tables by scanning them in order, so the first of
 * several matching rows counts. Records are returned by value, and changing a result leaves the
 * configuration as it was. The room path depends on AutoFireModel's static indices, so those must
 * be set before it is asked for.
 */
#include "game/modes/autofire/AutoFireConfig.h"

#include "engine/platform/Log.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

namespace {

// The fallback row can be of another kind than the one asked for, and only an empty table is
// logged; a caller that needs the exact kind must compare it.
template <class Row, class Match>
Row FirstOrRowZero(const std::vector<Row>& rows, Match match, const char* what) {
    for (const Row& row : rows) {
        if (match(row)) return row;
    }
    if (rows.empty()) {
        engine::Log::Warning(std::string("AutoFireConfig: no ") + what + " configured; using an empty one");
        return Row{};
    }
    return rows.front();
}

}  // namespace

std::string AutoFireConfig::GetLevelPath() const {
    const int world = AutoFireModel::currentWorldIndex;
    const int room = AutoFireModel::currentLevelIndex;
    // This check has to precede the indexing below: with 3 worlds, 0 to 2 pass, while -1 and 3
    // give an empty path.
    if (world < 0 || world >= static_cast<int>(worlds.size())) return {};
    const std::vector<std::string>& paths = worlds[world].levelPaths;
    if (room < 0 || room >= static_cast<int>(paths.size())) return {};
    return paths[room];
}

BoosterData AutoFireConfig::GetBoosterData(BoosterType boosterType) const {
    return FirstOrRowZero(
        boosters, [boosterType](const BoosterData& row) { return row.booster == boosterType; }, "booster row");
}

SupplyData AutoFireConfig::GetSupplyData(BoosterType type) const {
    return FirstOrRowZero(
        supplies, [type](const SupplyData& row) { return row.type == type; }, "supply row");
}

MonsterBaseStats AutoFireConfig::GetMonsterWorldBaseStats(MonsterCategory monsterCategory) const {
    return FirstOrRowZero(
        monsterBaseStats, [monsterCategory](const MonsterBaseStats& row) { return row.category == monsterCategory; },
        "monster stats row");
}

float AutoFireConfig::GetWorldScaleInfo(int world) const {
    for (const WorldStatsScale& row : worldStatsScales) {
        if (row.world == world) return row.scaleValue;
    }
    // A neutral factor, unlike the row-zero fallback above, so an unlisted world does not take on
    // another world's scaling.
    return 1.0f;
}

}  // namespace game
