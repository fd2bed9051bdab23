/*
 * Holds the state of an auto-fire run and the daily play counts, and links itself to the frame
 * through two hooks. A run begins in StartMode, gathers boosters through UpdateBooster and moves
 * on with NextLevel until IsLastLevel is true. The room index drives the reel draws and the hero
 * bonus as well, so it must change only between rooms. Play counts are written to the settings
 * store on each change, while run totals live in memory alone.
 */
#include "game/modes/autofire/AutoFireModel.h"

#include <algorithm>
#include <array>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/MainModel.h"
#include "game/frame/SettingsExtension.h"
#include "game/frame/StoredValue.h"
#include "game/modes/autofire/AutoFireController.h"

namespace game {

namespace {

// Covers the 62 tick bits and leaves the top two bits free for the kind.
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;
constexpr uint64_t KIND_UTC = uint64_t{1} << 62;
// Bounds the redraw loop, which could not end if each configured kind were already in the roll.
constexpr int MAX_ROLL_DRAWS = 1000;

constexpr std::array<BoosterType, 8> FIRST_SLOT_BOOSTERS = {
    BoosterType::BouncyWall, BoosterType::MultiShot, BoosterType::DoubleShot, BoosterType::SpreadShot,
    BoosterType::HomingShot, BoosterType::ChainShot, BoosterType::FastShot,   BoosterType::DamageUp,
};

// Indexed by the numeric value of BoosterType, so the order here must follow that enum: 2 to 4 are
// Healing, 5 to 10 are Bullet and the rest Stats. A new booster value needs an entry at its own
// index, or it counts as Other.
constexpr std::array<BoosterCategoryType, 15> CATEGORY_BY_BOOSTER = {
    BoosterCategoryType::Stats,   BoosterCategoryType::Stats,   BoosterCategoryType::Healing,
    BoosterCategoryType::Healing, BoosterCategoryType::Healing, BoosterCategoryType::Bullet,
    BoosterCategoryType::Bullet,  BoosterCategoryType::Bullet,  BoosterCategoryType::Bullet,
    BoosterCategoryType::Bullet,  BoosterCategoryType::Bullet,  BoosterCategoryType::Stats,
    BoosterCategoryType::Stats,   BoosterCategoryType::Stats,   BoosterCategoryType::Stats,
};

void ReadConfig(const std::string& text, const std::string& address) {
    engine::JsonRecord::FromText(text, AutoFireModel::config, address);
}

// The saved model and the asset loader lie in the frame below; they reach this model through
// these two hooks, set as soon as this file is linked (anything using the model links it).
const bool s_hooked = [] {
    MainModel::loadAutoFireModel = &AutoFireModel::LoadData;
    GameAssetManager::readAutoFireConfig = &ReadConfig;
    return true;
}();

bool ValidWorld(int world) { return world >= 0 && world < static_cast<int>(AutoFireModel::config.worlds.size()); }

void StoreTimesPlayed() {
    engine::SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY,
                                     SettingsExtension::DictionaryToString(AutoFireModel::timesPlayedToday));
}

void StoreStartTime() {
    StoredValue::SetInt64Text(AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME,
                              AutoFireModel::PackUtcTicks(AutoFireModel::startTime));
}

}  // namespace

int64_t AutoFireModel::PackUtcTicks(int64_t ticks) {
    // The mask keeps large or negative ticks from spilling into the kind bits. Ticks of 5 become
    // 2^62 + 5, which UnpackTicks splits back into kind 1 and ticks 5.
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & TICKS_MASK) | KIND_UTC);
}

std::optional<int64_t> AutoFireModel::UnpackTicks(int64_t packed) {
    const uint64_t bits = static_cast<uint64_t>(packed);
    const uint64_t kind = bits >> 62;
    const auto ticks = static_cast<int64_t>(bits & TICKS_MASK);
    // Kinds 0 and 1 pass, so the default of 0 used for an absent key unpacks to 0 ticks. Kinds 2
    // and 3, which are negative numbers in the stored text, are refused, as are ticks beyond the
    // clock's range.
    if (kind > 1 || ticks > engine::Clock::MAX_TICKS) return std::nullopt;
    return ticks;
}

AutoFireConfig AutoFireModel::config;

void AutoFireModel::InitConfig(const AutoFireConfig& newConfig) { config = newConfig; }

void AutoFireModel::LoadData() {
    const int64_t packed = StoredValue::Int64Text(PLAYER_PREF_AUTO_FIRE_START_TIME, 0);
    if (auto ticks = UnpackTicks(packed)) {
        startTime = *ticks;
    } else {
        StoredValue::WarnUnusable(PLAYER_PREF_AUTO_FIRE_START_TIME, "a date-time that is not UTC", "0");
        startTime = 0;
    }

    const std::string played = StoredValue::Text(PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "");
    if (auto map = SettingsExtension::ParseMap(played, ';', ':')) {
        timesPlayedToday = *map;
    } else {
        StoredValue::WarnUnusable(PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "the text \"" + played + "\"", "no plays");
        timesPlayedToday.Clear();
    }

    entered = StoredValue::Bool(PLAYER_PREF_AUTO_FIRE_ENTERED, false);
}

void AutoFireModel::UpdateEnteredAutoFire(bool unlock) {
    entered = unlock;
    StoredValue::SetBool(PLAYER_PREF_AUTO_FIRE_ENTERED, unlock);
    MainModel::SaveAllInfo();
}

void AutoFireModel::RefreshNewDay() {
    startTime = engine::Clock::UtcNowTicks();
    StoreStartTime();
    timesPlayedToday.Clear();
    StoreTimesPlayed();
}

// The index is not checked here: a world that is not configured is still counted as played, and
// IsLastLevel then ends the run.
void AutoFireModel::StartMode(int worldIndex) {
    currentWorldIndex = worldIndex;
    currentLevelIndex = 0;
    booster.clear();
    quantityBooster.clear();
    quantityBoosterOrder.clear();
    AddTimesPlayedToday(worldIndex);
}

void AutoFireModel::AddTimesPlayedToday(int worldIndex) {
    const int played = timesPlayedToday.Get(worldIndex, 0);
    // The count stays at INT32_MAX once it gets there, because adding one more would overflow a
    // signed int.
    timesPlayedToday.Set(worldIndex, played < INT32_MAX ? played + 1 : played);
    StoreTimesPlayed();
}

int AutoFireModel::GetTimesPlayedToday(int worldIndex) { return timesPlayedToday.Get(worldIndex, 0); }

void AutoFireModel::NextLevel() {
    const int heartUsing = MainModel::levelResult ? MainModel::levelResult->heartUsing : 0;
    // Raised before the hearts are reset and the index advances, so handlers get the finished room
    // and can still read its values from the models. With no level result, 0 hearts are reported.
    AutoFireController::TrackCompleteLevel(currentLevelIndex, heartUsing);
    if (MainModel::levelResult) MainModel::levelResult->heartUsing = 0;
    ++currentLevelIndex;
}

bool AutoFireModel::IsLastLevel() {
    if (!ValidWorld(currentWorldIndex)) {
        engine::Log::Warning("AutoFireModel: world " + std::to_string(currentWorldIndex) +
                             " is not configured; the run ends");
        return true;
    }
    // The index equals the room count only after NextLevel has closed the final room. With three
    // paths, rooms 0 to 2 give false and index 3 gives true; a world with no rooms is over at
    // once.
    return currentLevelIndex >= static_cast<int>(config.worlds[currentWorldIndex].levelPaths.size());
}

std::string AutoFireModel::GetMapLevelPath() { return config.GetLevelPath(); }

AutoFireWorldData AutoFireModel::GetWorldData(int worldIndex) {
    if (!ValidWorld(worldIndex)) {
        engine::Log::Warning("AutoFireModel: world " + std::to_string(worldIndex) + " is not configured");
        return {};
    }
    return config.worlds[worldIndex];
}

const std::vector<AutoFireWorldData>& AutoFireModel::GetCurrentWorldDatas() { return config.worlds; }

void AutoFireModel::UpdateBooster(BoosterType boosterType, float value) {
    // A missing entry starts at 0, and Healing values are summed here too although they are not
    // counted below.
    booster[static_cast<int>(boosterType)] += value;
    UpdateQuantityBooster(boosterType);
}

void AutoFireModel::UpdateQuantityBooster(BoosterType boosterType) {
    const BoosterCategoryType category = CheckBoosterCategoryType(boosterType);
    if (category == BoosterCategoryType::Healing || category == BoosterCategoryType::Other) return;
    // Inserts a count of 1 only when the kind is absent. A repeated gain takes the early return,
    // so each kind enters the order list once and is announced once.
    auto [it, added] = quantityBooster.try_emplace(static_cast<int>(boosterType), 1);
    if (!added) {
        ++it->second;
        return;
    }
    quantityBoosterOrder.push_back(boosterType);
    // Raised last, so handlers already find the booster in its total, its count and the order
    // list.
    AutoFireController::NewBoosterCollectedDisplay(boosterType);
}

float AutoFireModel::GetBooster(BoosterType boosterType) {
    auto it = booster.find(static_cast<int>(boosterType));
    return it == booster.end() ? 0.0f : it->second;
}

int AutoFireModel::GetQuantityBooster(BoosterType boosterType) {
    auto it = quantityBooster.find(static_cast<int>(boosterType));
    return it == quantityBooster.end() ? 0 : it->second;
}

BoosterData AutoFireModel::GetBoosterData(BoosterType boosterType) { return config.GetBoosterData(boosterType); }

SupplyData AutoFireModel::GetSupplyData(BoosterType type) { return config.GetSupplyData(type); }

std::string AutoFireModel::GetBoosterNameDisplay(BoosterType boosterType) { return GetBoosterData(boosterType).name; }

BoosterCategoryType AutoFireModel::CheckBoosterCategoryType(BoosterType boosterType) {
    const int value = static_cast<int>(boosterType);
    if (value < 0 || value >= static_cast<int>(CATEGORY_BY_BOOSTER.size())) return BoosterCategoryType::Other;
    return CATEGORY_BY_BOOSTER[value];
}

BoosterType AutoFireModel::GetRandomBooster(int slotIndex) {
    // The roll is shared between calls, so the slots must be asked for starting with 0; otherwise
    // the kinds of the previous roll would still be avoided.
    if (slotIndex == 0) tempRollBooster.clear();
    if (slotIndex == 0 && currentLevelIndex == 0) {
        const BoosterType first =
            FIRST_SLOT_BOOSTERS[engine::Random::Range(0, static_cast<int>(FIRST_SLOT_BOOSTERS.size()))];
        tempRollBooster.push_back(first);
        return first;
    }
    const int rows = static_cast<int>(config.boosters.size());
    if (rows == 0) {
        engine::Log::Warning("AutoFireModel: no booster rows configured; the reel shows no booster");
        return BoosterType::Unknown;
    }
    BoosterType drawn = BoosterType::Unknown;
    // Rows are drawn with equal chance, and a kind listed in several rows comes up more often.
    // When the limit is reached the last draw is kept even though it repeats: with two configured
    // kinds both rolled, the third reel shows one of them again.
    for (int draw = 1; draw <= MAX_ROLL_DRAWS; ++draw) {
        drawn = config.boosters[engine::Random::Range(0, rows)].booster;
        const bool repeats = std::find(tempRollBooster.begin(), tempRollBooster.end(), drawn) != tempRollBooster.end();
        if (!repeats) break;
    }
    tempRollBooster.push_back(drawn);
    return drawn;
}

float AutoFireModel::GetHeroStatsBonus(StatsType statsType) {
    auto row = std::find_if(config.statsLevels.begin(), config.statsLevels.end(),
                            [statsType](const StatsLevel& s) { return s.type == statsType; });
    if (row == config.statsLevels.end()) return 1.0f;
    const std::vector<float>& bonuses = row->percentBonusEveryLevel;
    int k = currentLevelIndex;
    // For bonuses 10, 20 and 30, room 1 gives 1.1 and room 2 gives 1.3. Room 5 is capped to 2 and
    // gives 1.3 as well. An empty list makes k -1, which the next test turns into a multiplier of
    // 1.
    if (k >= static_cast<int>(bonuses.size())) k = static_cast<int>(bonuses.size()) - 1;
    if (k <= 0) return 1.0f;
    float sum = 0.0f;
    for (int i = 0; i < k; ++i) sum += bonuses[i];
    return 1.0f + sum / 100.0f;
}

void AutoFireModel::ResetState() {
    // Clears memory only; the stored keys stay, so a later LoadData brings back the play counts,
    // the start time and the entered flag.
    config = AutoFireConfig{};
    currentWorldIndex = 0;
    currentLevelIndex = 0;
    booster.clear();
    quantityBooster.clear();
    quantityBoosterOrder.clear();
    tempRollBooster.clear();
    timesPlayedToday.Clear();
    startTime = 0;
    entered = false;
}

}  // namespace game
