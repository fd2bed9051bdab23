#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/BoosterType.h"
#include "game/frame/IntMap.h"
#include "game/modes/autofire/AutoFireConfig.h"
#include "game/modes/autofire/BoosterCategoryType.h"
#include "game/modes/autofire/StatsType.h"

namespace game {

/// The auto-fire mode's shared state: the current world and room, the run's booster totals,
/// the reel roll, the plays of each world today and whether the mode was ever entered.
/// Main thread only.
///
/// Stored keys: "auto-fire-start-time" (decimal text of the packed date-time of the current
/// auto-fire day: UTC ticks in the low 62 bits, the kind bits 01 above), "auto-fire-times-
/// played-today" (world:count pairs joined by ';') and "auto-fire-entered" (1 or 0). Values
/// that do not parse are logged and read as absent.
class AutoFireModel {
public:
    static constexpr const char* PLAYER_PREF_AUTO_FIRE_START_TIME = "auto-fire-start-time";
    static constexpr const char* PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY = "auto-fire-times-played-today";
    static constexpr const char* PLAYER_PREF_AUTO_FIRE_ENTERED = "auto-fire-entered";

    static AutoFireConfig config;
    static inline int currentWorldIndex = 0;
    /// Room index within the world, 0-based; advanced when a room is finished.
    static inline int currentLevelIndex = 0;
    /// Run totals by booster value: the sum of every value gained this run.
    static inline std::map<int, float> booster;
    /// How many times each Bullet or Stats booster was gained this run.
    static inline std::map<int, int> quantityBooster;
    /// The kinds of `quantityBooster` in the order they were first gained this run.
    static inline std::vector<BoosterType> quantityBoosterOrder;
    /// The boosters drawn so far in the current reel roll.
    static inline std::vector<BoosterType> tempRollBooster;
    /// World index to runs started during the current auto-fire day.
    static inline IntMap timesPlayedToday;
    /// Start of the current auto-fire day, UTC ticks (0: never).
    static inline int64_t startTime = 0;
    /// The player has started the mode at least once.
    static inline bool entered = false;

    /// Sets the configuration.
    static void InitConfig(const AutoFireConfig& newConfig);
    /// Reads the three stored keys.
    static void LoadData();
    /// Sets and stores `entered`, then saves the player model.
    static void UpdateEnteredAutoFire(bool unlock);
    /// Starts a new auto-fire day now: no plays counted; both stored.
    static void RefreshNewDay();
    /// Starts a run of a world: room 0, booster totals and counts cleared, the play counted.
    static void StartMode(int worldIndex);
    /// Counts one more run of a world today and stores the counts.
    static void AddTimesPlayedToday(int worldIndex);
    /// Runs of a world today, 0 when none.
    static int GetTimesPlayedToday(int worldIndex);
    /// Closes a room: the run's hearts used go back to 0 and the room index moves on.
    static void NextLevel();
    /// True when the room index has reached the current world's room count.
    static bool IsLastLevel();
    /// The current room's template name, "" when out of range.
    static std::string GetMapLevelPath();
    /// A copy of a world (an empty world, with a warning, for an index out of range).
    static AutoFireWorldData GetWorldData(int worldIndex);
    /// The configured worlds.
    static const std::vector<AutoFireWorldData>& GetCurrentWorldDatas();
    /// Adds a gained booster to the run total and counts it.
    static void UpdateBooster(BoosterType boosterType, float value);
    /// Counts a Bullet or Stats booster; its first gain in the run is announced through
    /// AutoFireController::NewBoosterCollectedDisplay. Healing and Other kinds are not counted.
    static void UpdateQuantityBooster(BoosterType boosterType);
    /// The run total of a booster, 0 when never gained.
    static float GetBooster(BoosterType boosterType);
    /// How many times a booster was gained this run, 0 when never.
    static int GetQuantityBooster(BoosterType boosterType);
    /// The configuration row of a booster (row 0 for a kind not configured).
    static BoosterData GetBoosterData(BoosterType boosterType);
    /// The configuration row of a supply (row 0 for a kind not configured).
    static SupplyData GetSupplyData(BoosterType type);
    /// The shown name of a booster.
    static std::string GetBoosterNameDisplay(BoosterType boosterType);
    /// The family of a booster value; values outside 0..14 are Other.
    static BoosterCategoryType CheckBoosterCategoryType(BoosterType boosterType);
    /// The booster for reel `slotIndex` (0, 1, 2) of a roll. Slot 0 starts a new roll; in the
    /// first room it draws from the eight first-slot kinds. The other draws pick configured
    /// rows and avoid kinds already in this roll, giving up after 1000 draws.
    static BoosterType GetRandomBooster(int slotIndex);
    /// The hero stat multiplier of the current room: 1 + the stat's bonus percents of the
    /// rooms before it / 100 (the room index capped at the last entry); 1 in room 0.
    static float GetHeroStatsBonus(StatsType statsType);

    /// Back to the state at start: no configuration, nothing loaded.
    static void ResetState();

    /// The packed date-time text form of UTC ticks.
    static int64_t PackUtcTicks(int64_t ticks);
    /// UTC ticks of a packed date-time, or none when its kind is not UTC or unspecified.
    static std::optional<int64_t> UnpackTicks(int64_t packed);
};

}  // namespace game
