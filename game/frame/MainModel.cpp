/*
 * Keeps the player's saved progress as a table in which an entry ties a settings key to functions
 * that load, save and reset one static member, so start-up, the full save and the reset walk the
 * same list. LoadConfig fills the two configurations first, because building the pet record needs
 * the pet configuration; then it loads the fields and writes them back. Small wrappers fix the
 * text format of lists and maps for both directions. A new stored field needs one table entry,
 * while run-state members lie outside the table and are set back one by one in ResetState.
 */
#include "game/frame/MainModel.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/assets/JsonRecord.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SettingsExtension.h"
#include "game/frame/StoredValue.h"

namespace game {

using engine::Clock;
using engine::SettingsStore;
using G = GameConstant;

namespace {

// Both separators are part of the stored format: changing one would leave lists or maps already in
// the settings store written in a form the loader no longer expects.
constexpr char LIST_SEPARATOR = ',';
constexpr char PAIR_SEPARATOR = ':';
// Passed to the map load and the map save alike, so both sides agree on the text that stands for a
// map without entries.
constexpr const char* EMPTY_MAP_TEXT = "";

std::vector<int> LoadList(const char* key, std::string_view defaultText) {
    return SettingsExtension::GetListExtension(key, LIST_SEPARATOR, defaultText);
}

void SaveList(const char* key, const std::vector<int>& values) {
    SettingsExtension::SetListExtension(key, LIST_SEPARATOR, values);
}

IntMap LoadMap(const char* key) {
    return SettingsExtension::GetDictionaryExtension(key, LIST_SEPARATOR, PAIR_SEPARATOR, EMPTY_MAP_TEXT);
}

void SaveMap(const char* key, const IntMap& values) {
    SettingsExtension::SetDictionaryExtension(key, LIST_SEPARATOR, PAIR_SEPARATOR, values, EMPTY_MAP_TEXT);
}

// Range-checks the stored number before the cast, since an enum value outside the known skills
// would otherwise travel on into code that switches on it. Both bounds are inclusive, so a skill
// added after Heart would be read back as Default until the upper bound is moved.
PetSkill LoadPetSkill() {
    const int raw = StoredValue::Int(G::PLAYER_PREF_CURRENT_PET_TYPE, 0);
    if (raw < static_cast<int>(PetSkill::Default) || raw > static_cast<int>(PetSkill::Heart)) {
        StoredValue::WarnUnusable(G::PLAYER_PREF_CURRENT_PET_TYPE, "the unknown pet skill " + DecimalText::FromInt(raw),
                                  "Default");
        return PetSkill::Default;
    }
    return static_cast<PetSkill>(raw);
}

}  // namespace

// ---- Start-up, load and save --------------------------------------------------------------------

void MainModel::LoadConfig(std::string_view storeText, std::string_view petText) {
    // Starting from empty configurations keeps values of an earlier load from mixing with the new
    // texts when LoadConfig runs again.
    storeConfig = StoreConfig{};
    petConfig = PetConfig{};
    engine::JsonRecord::FromText(storeText, storeConfig, "store configuration");
    engine::JsonRecord::FromText(petText, petConfig, "pet configuration");
    // Set whatever the two parses returned, so true means that loading was carried out, not that
    // both texts were usable.
    configLoaded = true;
    // Must follow the pet parse: the pet record takes its skin data from petConfig.
    LoadUserInfo();
    // Writing back at once puts the defaults chosen for missing or unusable values into the store.
    // It also stamps a new access time, which is why it comes after the load has read the old one.
    SaveAllInfo();
}

// Integer division drops the milliseconds: 1999 ms gives 1 second.
int64_t MainModel::NowUnixSeconds() { return Clock::UtcNowUnixMs() / 1000; }

// Builds a new record for the selected skin and lets the stored JSON fill it in. Relies on
// currentPetSkin being loaded already, which the order of the field table provides.
PetInfo MainModel::LoadPetInfo() {
    const PetSkinConfig skin = petConfig.GetSkinInfo(currentPetSkin);
    PetInfo info(skin, NowUnixSeconds());
    // The default is an empty JSON object rather than empty text, so a first start goes through
    // the normal parse instead of the failure branch.
    const std::string text = StoredValue::Text(G::PLAYER_PREF_PET_DATA, "{}");
    if (!engine::JsonRecord::FromText(text, info, G::PLAYER_PREF_PET_DATA)) {
        StoredValue::WarnUnusable(G::PLAYER_PREF_PET_DATA, "text that is not a JSON object", "a new pet record");
        // A second record is built instead of returning info, so nothing that a failed parse may
        // have left in it is kept.
        return PetInfo(skin, NowUnixSeconds());
    }
    // The two checks below repair one value each and keep the rest of the record, unlike the parse
    // failure above, which discards it whole. Zero passes both checks.
    if (info.total_coin < 0) {
        StoredValue::WarnUnusable(G::PLAYER_PREF_PET_DATA, "negative banked coins", "0");
        info.total_coin = 0;
    }
    if (info.step_time < 0) {
        StoredValue::WarnUnusable(G::PLAYER_PREF_PET_DATA, "a negative mining step", "the pet skin's step");
        info.step_time = skin.time;
    }
    return info;
}

// ---- The stored fields --------------------------------------------------------------------------

/// One stored field: its key, how it is read (its default when the key is missing or unusable),
/// written and set back to that default. A field without `save` is written by the operation
/// that changes it, not by the full save.
struct MainModel::StoredField {
    const char* key;
    std::function<void()> load;
    // Left empty for the fields that the full save must skip; SaveAllInfo tests for this before
    // calling.
    std::function<void()> save;
    // Changes the member in memory only; the settings store keeps its value.
    std::function<void()> reset;
};

const std::vector<MainModel::StoredField>& MainModel::StoredFields() {
    // The builders capture the member by reference, which works because the members are static and
    // belong to no object. The key is captured as a bare pointer, so its text must live as long as
    // the table.
    auto integer = [](const char* key, int& member, int fallback) {
        return StoredField{key, [key, &member, fallback] { member = StoredValue::Int(key, fallback); },
                           [key, &member] { SettingsStore::SetInt(key, member); },
                           [&member, fallback] { member = fallback; }};
    };
    auto flag = [](const char* key, bool& member, bool fallback) {
        return StoredField{key, [key, &member, fallback] { member = StoredValue::Bool(key, fallback); },
                           [key, &member] { StoredValue::SetBool(key, member); },
                           [&member, fallback] { member = fallback; }};
    };
    // The default is given as text in the stored format, so load and reset share one literal: "1"
    // becomes a list holding just 1.
    auto list = [](const char* key, std::vector<int>& member, const char* fallback) {
        return StoredField{key, [key, &member, fallback] { member = LoadList(key, fallback); },
                           [key, &member] { SaveList(key, member); },
                           [&member, fallback] {
                               // A default text that does not parse yields an empty list here,
                               // without a warning.
                               member =
                                   SettingsExtension::ParseList(fallback, LIST_SEPARATOR).value_or(std::vector<int>{});
                           }};
    };
    auto map = [](const char* key, IntMap& member) {
        return StoredField{key, [key, &member] { member = LoadMap(key); }, [key, &member] { SaveMap(key, member); },
                           [&member] { member.Clear(); }};
    };
    // Takes a function instead of a value so that the default is worked out at each load or reset,
    // not frozen at the moment the table was built.
    auto ticks = [](const char* key, int64_t& member, int64_t (*fallback)()) {
        return StoredField{key, [key, &member, fallback] { member = StoredValue::Int64Text(key, fallback()); },
                           [key, &member] { StoredValue::SetInt64Text(key, member); },
                           [&member, fallback] { member = fallback(); }};
    };
    // Built once, on the first call, and reused afterwards. Order matters for loading: the current
    // pet skin has to stand before the pet record, whose load looks that skin up.
    static const std::vector<StoredField> fields = {
        integer(G::PLAYER_PREF_CURRENT_SKIN, m_currentSkin, 1),
        list(G::PLAYER_PREF_UNLOCK_SKINS, unlockSkins, "1"),
        integer(G::PLAYER_PREF_CURRENT_WEAPON, m_currentWeapon, 1),
        list(G::PLAYER_PREF_UNLOCK_WEAPONS, unlockWeapons, "1"),
        integer(G::PLAYER_PREF_CURRENT_PET_SKIN, currentPetSkin, 1),
        {G::PLAYER_PREF_CURRENT_PET_TYPE, [] { currentPetSkill = LoadPetSkill(); },
         [] { SettingsStore::SetInt(G::PLAYER_PREF_CURRENT_PET_TYPE, static_cast<int>(currentPetSkill)); },
         [] { currentPetSkill = PetSkill::Default; }},
        list(G::PLAYER_PREF_UNLOCK_PET_SKINS, unlockPetSkins, "1"),
        list(G::PLAYER_PREF_UNLOCK_PET_SKILLS, unlockPetSkills, "1"),
        // The pet record of the current pet skin, started now when there is none; its default
        // needs the pet configuration, so a reset leaves an empty record and the load makes it.
        {G::PLAYER_PREF_PET_DATA, [] { petInfo = LoadPetInfo(); },
         [] { SettingsStore::SetString(G::PLAYER_PREF_PET_DATA, engine::JsonRecord::ToText(petInfo)); },
         [] { petInfo = PetInfo{}; }},
        integer(G::PLAYER_PREF_TRY_WEAPON_SKIN, m_tryWeapon, -1),
        integer(G::PLAYER_PREF_TRY_WEAPON_TIME, timeTryWeapon, 0),
        integer(G::PLAYER_PREF_USER_HEART, totalHeart, G::DEFAULT_BEGIN_HEART),
        integer(G::PLAYER_PREF_USER_COIN, totalCoin, 0),
        integer(G::PLAYER_PREF_SPIN_QUANTITY, spinQuatity, 1),
        integer(G::PLAYER_PREF_KEY_QUANTITY, keyQuantity, 0),
        integer(G::PLAYER_PREF_DAILY_REWARD_COUNT, dailyRewardCount, -1),
        {G::PLAYER_PREF_DAILY_REWARD_TIME,
         [] { dailyRewardTime = StoredValue::DoubleText(G::PLAYER_PREF_DAILY_REWARD_TIME, 0.0); },
         [] { StoredValue::SetDoubleText(G::PLAYER_PREF_DAILY_REWARD_TIME, dailyRewardTime); },
         [] { dailyRewardTime = 0.0; }},
        // The full save stamps the time of saving.
        {G::PLAYER_PREF_LAST_TIME_ACCESS,
         [] { lastTimeAccess = StoredValue::Int64Text(G::PLAYER_PREF_LAST_TIME_ACCESS, 0); },
         [] { StoredValue::SetInt64Text(G::PLAYER_PREF_LAST_TIME_ACCESS, Clock::LocalNowTicks()); },
         [] { lastTimeAccess = 0; }},
        list(G::PLAYER_PREF_UNLOCK_NEW_SKINS, unlockNewSkins, ""),
        integer(G::PLAYER_PREF_CURRENT_OPEN_STORE, currentLevelOpenSkin, -1),
        integer(G::PLAYER_PREF_CURRENT_MEGA_SPIN, currentMegaSpin, 0),
        flag(G::PLAYER_PREF_IS_FIRST_OPEN_MEGA_SPIN, isFirstMegaSpin, false),
        integer(G::PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD, currentWeekDailyReward, 0),
        list(G::PLAYER_PREF_RANDOM_WEAPON_DAILY_REWARD, randomWeaponDailyReward, ""),
        list(G::PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS, unlockChallengeLevels, "0"),
        map(G::PLAYER_PREF_CHALLENGE_DATA, starChallengeLevels),
        map(G::PLAYER_PREF_PASSED_CHALLENGE, passedChallengeLevels),
        map(G::PLAYER_PREF_COLLECTION_PIECE_SKIN, collectionPieceSkin),
        // A first start counts the challenge period from now.
        ticks(G::PLAYER_PREF_TIME_RESET_CHALLENGE, timeChallenge, &Clock::UtcNowTicks),
        integer(G::PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE, m_tryWeaponChallenge, -1),
        integer(G::PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE, timeTryWeaponChallenge, 0),
        flag(G::PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE, isTutorialChallengeMode, false),
        flag(G::PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE, hasUnlockLevelChallenge, false),
        flag(G::PLAYER_PREF_MODE_CHALLENGE_ENTERED, modeChallengeEntered, false),
        list(G::PLAYER_PREF_UNLOCK_TEAMS, unlockTeams, "1"),
        integer(G::PLAYER_PREF_CURRENT_TEAM, m_currentTeam, 1),
        // Written by the login count itself, not by the full save.
        {G::PLAYER_PREF_LOGIN_INDEX, [] { loginIndex = StoredValue::Int(G::PLAYER_PREF_LOGIN_INDEX, 0); }, nullptr,
         [] { loginIndex = 0; }},
        {G::PLAYER_PREF_LOGIN_INDEX_TIME, [] { loginIndexTime = ReadLoginIndexTime(); }, nullptr,
         [] { loginIndexTime = 0; }},
    };
    return fields;
}

void MainModel::LoadUserInfo() {
    for (const StoredField& field : StoredFields()) field.load();
    // Runs after the table, so the hook finds the fields of this model already loaded. The pointer
    // is null until the auto-fire model sets it, and then this step is skipped.
    if (loadAutoFireModel) loadAutoFireModel();
}

void MainModel::SaveAllInfo() {
    for (const StoredField& field : StoredFields()) {
        // Calling an empty std::function throws std::bad_function_call, so entries without a save
        // function, such as the login count, have to be passed over.
        if (field.save) field.save();
    }
}

// Leaves the settings store and the loadAutoFireModel hook alone. A full save made after this and
// before the next load would overwrite the stored progress with the defaults.
void MainModel::ResetState() {
    configLoaded = false;
    storeConfig = StoreConfig{};
    petConfig = PetConfig{};

    for (const StoredField& field : StoredFields()) field.reset();
    // These two members are not stored, so no table entry resets them; the values repeat their
    // initialisers in the class and must be kept in step with them, as must the run state below.
    m_currentWeaponChallenge = 1;
    hasNewSkinToUnlock = false;

    modePlaying = ModeType::Normal;
    mapLevel = 0;
    health = 0;
    maxHealth = S_MAX_HEALTH;
    levelCoin = 0;
    maxLevelCoin = 0;
    remainPoint = 0;
    levelTreasureKeys = 0;
    spinQuantityIngame = 0;
    keys.clear();
    savePoint.reset();
    shards = 0;
    levelResult.reset();
    currentPlayer.Reset();
    currentRider.Reset();
    immortalRevival = false;
    canRivive = false;
    paused = false;
    cameraIsZooming = false;
    inCutscene = false;
    boosterChallenge = BoosterChallenege{};
    countRiviveChallenge = 0;
    countRiviveCoin = 0;
    maxAmmoWeapon.clear();
    currentAmmoWeapon.clear();
    defaultSkin = 0;
    defaultWeapon = 0;
    buttonSwap1 = true;
    buttonSwap2 = true;
    fromHome = true;
    waveChallenge = 0;
    maxWaveChallenge = 0;
    challengeLevel = 0;
    levelNameChallenge.clear();
    m_tryTeam = -1;
    m_trySkin = -1;
    avatarPos = engine::Vector2{-1500.0f, -1500.0f};
}

// ---- Helpers ------------------------------------------------------------------------------

bool MainModel::Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the lists free of duplicates while preserving the order in which values were added; a
// value already present leaves the list unchanged.
void MainModel::AppendIfAbsent(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

// Reads the value as text first so that the warning can quote exactly what was stored. The default
// "0" parses, so a missing key causes no warning.
int64_t MainModel::ReadLoginIndexTime() {
    const std::string text = StoredValue::Text(G::PLAYER_PREF_LOGIN_INDEX_TIME, "0");
    const std::optional<int64_t> parsed = DecimalText::ParseInt64AnyStyle(text);
    if (!parsed) StoredValue::WarnUnusable(G::PLAYER_PREF_LOGIN_INDEX_TIME, "the text \"" + text + "\"", "0");
    return parsed.value_or(0);
}

// Looks the holder up on each call instead of caching it, and callers must handle nullptr, as
// GetUnlockLevelChallenge does by returning -1.
const ConfigLoader* MainModel::Configuration() {
    const ConfigLoader* loader = ConfigLoader::instance.Get();
    if (!loader) engine::Log::Warning("MainModel: no configuration holder exists yet");
    return loader;
}

}  // namespace game
