#include "game/frame/MainModel.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SettingsExtension.h"
#include "game/frame/StoredValue.h"

namespace game {

using engine::Clock;
using engine::SettingsStore;
using G = GameConstant;

namespace {

constexpr char LIST_SEPARATOR = ',';
constexpr char PAIR_SEPARATOR = ':';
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

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AppendIfAbsent(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

PetSkill LoadPetSkill() {
    const int raw = StoredValue::Int(G::PLAYER_PREF_CURRENT_PET_TYPE, 0);
    if (raw < static_cast<int>(PetSkill::Default) || raw > static_cast<int>(PetSkill::Heart)) {
        StoredValue::WarnUnusable(G::PLAYER_PREF_CURRENT_PET_TYPE, "the unknown pet skill " + DecimalText::FromInt(raw),
                                  "Default");
        return PetSkill::Default;
    }
    return static_cast<PetSkill>(raw);
}

int64_t ReadLoginIndexTime() {
    const std::string text = StoredValue::Text(G::PLAYER_PREF_LOGIN_INDEX_TIME, "0");
    const std::optional<int64_t> parsed = DecimalText::ParseInt64AnyStyle(text);
    if (!parsed) StoredValue::WarnUnusable(G::PLAYER_PREF_LOGIN_INDEX_TIME, "the text \"" + text + "\"", "0");
    return parsed.value_or(0);
}

const ConfigLoader* Configuration() {
    const ConfigLoader* loader = ConfigLoader::instance.Get();
    if (!loader) engine::Log::Warning("MainModel: no configuration holder exists yet");
    return loader;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up, load and save

void MainModel::LoadConfig(std::string_view storeText, std::string_view petText) {
    storeConfig = StoreConfig{};
    petConfig = PetConfig{};
    engine::JsonRecord::FromText(storeText, storeConfig, "store configuration");
    engine::JsonRecord::FromText(petText, petConfig, "pet configuration");
    configLoaded = true;
    LoadUserInfo();
    SaveAllInfo();
}

int64_t MainModel::NowUnixSeconds() { return Clock::UtcNowUnixMs() / 1000; }

PetInfo MainModel::LoadPetInfo() {
    const PetSkinConfig skin = petConfig.GetSkinInfo(currentPetSkin);
    PetInfo info(skin, NowUnixSeconds());
    const std::string text = StoredValue::Text(G::PLAYER_PREF_PET_DATA, "{}");
    if (!engine::JsonRecord::FromText(text, info, G::PLAYER_PREF_PET_DATA)) {
        StoredValue::WarnUnusable(G::PLAYER_PREF_PET_DATA, "text that is not a JSON object", "a new pet record");
        return PetInfo(skin, NowUnixSeconds());
    }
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

// ---------------------------------------------------------------------------------------------
// The stored fields

/// One stored field: its key, how it is read (its default when the key is missing or unusable),
/// written and set back to that default. A field without `save` is written by the operation
/// that changes it, not by the full save.
struct MainModel::StoredField {
    const char* key;
    std::function<void()> load;
    std::function<void()> save;
    std::function<void()> reset;
};

const std::vector<MainModel::StoredField>& MainModel::StoredFields() {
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
    auto list = [](const char* key, std::vector<int>& member, const char* fallback) {
        return StoredField{key, [key, &member, fallback] { member = LoadList(key, fallback); },
                           [key, &member] { SaveList(key, member); },
                           [&member, fallback] {
                               member =
                                   SettingsExtension::ParseList(fallback, LIST_SEPARATOR).value_or(std::vector<int>{});
                           }};
    };
    auto map = [](const char* key, IntMap& member) {
        return StoredField{key, [key, &member] { member = LoadMap(key); }, [key, &member] { SaveMap(key, member); },
                           [&member] { member.Clear(); }};
    };
    auto ticks = [](const char* key, int64_t& member, int64_t (*fallback)()) {
        return StoredField{key, [key, &member, fallback] { member = StoredValue::Int64Text(key, fallback()); },
                           [key, &member] { StoredValue::SetInt64Text(key, member); },
                           [&member, fallback] { member = fallback(); }};
    };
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
    if (loadAutoFireModel) loadAutoFireModel();
}

void MainModel::SaveAllInfo() {
    for (const StoredField& field : StoredFields()) {
        if (field.save) field.save();
    }
}

void MainModel::ResetState() {
    configLoaded = false;
    storeConfig = StoreConfig{};
    petConfig = PetConfig{};

    for (const StoredField& field : StoredFields()) field.reset();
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

// ---------------------------------------------------------------------------------------------
// Mode and map level

int MainModel::GetMapLevel() {
    mapLevel = engine::Mathf::SaturatingAdd(StoredValue::Int(G::PLAYER_PREF_MAP_LEVEL, -1), 1);
    return mapLevel;
}

void MainModel::SaveMapLevel(int level) { SettingsStore::SetInt(G::PLAYER_PREF_MAP_LEVEL, level); }

void MainModel::CheckModePlaying() {
    if (IsChallenge() || IsAutoFire()) return;
    const LevelConfig* config = LevelConfig::instance.Get();
    if (!config) {
        engine::Log::Warning("MainModel: no level list exists yet; playing in the normal mode");
        modePlaying = ModeType::Normal;
        return;
    }
    const std::string name = config->GetPlayedLevelName(GetMapLevel());
    if (LevelConfig::IsHelicopterLevel(name))
        modePlaying = ModeType::Helicopter;
    else if (LevelConfig::IsMotoLevel(name))
        modePlaying = ModeType::Moto;
    else
        modePlaying = ModeType::Normal;
}

// ---------------------------------------------------------------------------------------------
// Selections and trials

// A choice is stored at once: one made on the home screen must survive leaving the game there.
void MainModel::SelectSkin(int skin) {
    m_currentSkin = skin;
    m_trySkin = -1;
    SaveAllInfo();
}

void MainModel::TrySkin(int skin) { m_trySkin = skin; }

void MainModel::SelectWeapon(int weapon) {
    m_currentWeapon = weapon;
    m_tryWeapon = -1;
    SaveAllInfo();
}

void MainModel::TryWeapon(int weapon) {
    m_tryWeapon = weapon;
    timeTryWeapon = RemoteConfig::timeTryWeaponMax;
    SaveAllInfo();
}

void MainModel::UpdateTryWeaponTime(int time) {
    timeTryWeapon = time;
    if (time <= 0) m_tryWeapon = -1;
    SaveAllInfo();
}

void MainModel::CompleteLevelTryWeapon() {
    m_tryWeapon = -1;
    timeTryWeapon = 0;
    SaveAllInfo();
}

void MainModel::TryWeaponChallenge(int weapon) {
    m_tryWeaponChallenge = weapon;
    if (timeTryWeaponChallenge <= 0) m_tryWeaponChallenge = -1;
    SaveAllInfo();
}

void MainModel::UpdateTryWeaponChallengeTime(int time) {
    timeTryWeaponChallenge = time;
    SaveAllInfo();
}

void MainModel::InitWeaponChallenge() {
    timeTryWeaponChallenge = 0;
    m_currentWeaponChallenge = 1;
    m_tryWeaponChallenge = -1;
    SaveAllInfo();
}

void MainModel::TryTeam(int team) { m_tryTeam = team; }

void MainModel::CompleteLevelTryTeam() { m_tryTeam = -1; }

void MainModel::ChangeTeam(int team) {
    m_currentTeam = team;
    SaveAllInfo();
}

std::pair<bool, int> MainModel::UpdateTrySkinLevel() { return {m_trySkin > 0, m_currentSkin}; }

std::pair<bool, int> MainModel::UpdateTryWeaponLevel() { return {m_tryWeapon > 0, currentWeapon()}; }

std::string MainModel::GetCurrentWeapon() { return "gun_" + DecimalText::FromInt(currentWeapon()); }

void MainModel::SetDefaultCharacter() {
    if (IsChallenge()) {
        m_currentWeaponChallenge = currentWeapon();
        defaultSkin = currentSkin();
        defaultWeapon = currentWeaponChallenge();
        return;
    }
    defaultSkin = currentSkin();
    defaultWeapon = currentWeapon();
}

// ---------------------------------------------------------------------------------------------
// Buying and counters

// An owned skin, weapon or team is listed once, however often it is granted.
void MainModel::BuySkin(int skin) {
    AppendIfAbsent(unlockSkins, skin);
    SaveAllInfo();
}

void MainModel::BuyWeapon(int weapon) {
    AppendIfAbsent(unlockWeapons, weapon);
    SaveAllInfo();
}

void MainModel::UnlockTeam(int team) {
    AppendIfAbsent(unlockTeams, team);
    SaveAllInfo();
}

void MainModel::UpdateTotalCoin(int coin) {
    totalCoin = engine::Mathf::SaturatingAdd(totalCoin, coin);
    SaveAllInfo();
}

void MainModel::UpdateHeart(int heart) {
    totalHeart = engine::Mathf::SaturatingAdd(totalHeart, heart);
    SaveAllInfo();
}

void MainModel::UpdateKeyTreasure(int count) {
    keyQuantity = engine::Mathf::SaturatingAdd(keyQuantity, count);
    SaveAllInfo();
}

void MainModel::UpdateSpin(int value) {
    spinQuatity = std::max(0, engine::Mathf::SaturatingAdd(spinQuatity, value));
    SaveAllInfo();
}

void MainModel::UpdateSpinInGame(int quantity) {
    spinQuantityIngame = engine::Mathf::SaturatingAdd(spinQuantityIngame, quantity);
}

// ---------------------------------------------------------------------------------------------
// Run state of a level

void MainModel::InitGameInfo() {
    levelCoin = 0;
    spinQuantityIngame = 0;
    keys.clear();
    savePoint.reset();
    maxHealth = S_MAX_HEALTH;
    health = S_MAX_HEALTH;
    levelTreasureKeys = keyQuantity;
    levelResult = LevelResult{};
    boosterChallenge = BoosterChallenege{};
    levelResult->bonusHeart = 0;
    countRiviveChallenge = 0;
    countRiviveCoin = 1;
    maxAmmoWeapon.clear();
    currentAmmoWeapon.clear();
    shards = 0;
    immortalRevival = false;
    currentPlayer.Reset();
    InitWeaponChallenge();
}

void MainModel::InitNextLevelAutoFire() {
    keys.clear();
    spinQuantityIngame = 0;
    savePoint.reset();
    levelTreasureKeys = keyQuantity;
    levelResult = LevelResult{};
    currentPlayer.Reset();
    immortalRevival = false;
}

void MainModel::ResetSavePoint() { health = maxHealth; }

void MainModel::UpdateHealth(int value) {
    health = engine::Mathf::Clamp(engine::Mathf::SaturatingAdd(health, value), 0, std::max(0, maxHealth));
}

float MainModel::GetRemainHealth() {
    if (maxHealth <= 0) return 0.0f;
    return static_cast<float>(health) / static_cast<float>(maxHealth);
}

bool MainModel::IsReduceHealth() {
    const PlayerCharacter* character = IsMoto() ? currentRider.Get() : currentPlayer.Get();
    return character != nullptr && !character->Immortal();
}

bool MainModel::IsFullAmmo() {
    auto current = currentAmmoWeapon.find(defaultWeapon);
    auto max = maxAmmoWeapon.find(defaultWeapon);
    if (current == currentAmmoWeapon.end() || max == maxAmmoWeapon.end()) return false;
    return current->second == max->second;
}

void MainModel::ReloadAllWeapon() {
    for (const auto& [weapon, ammo] : maxAmmoWeapon) currentAmmoWeapon[weapon] = ammo;
}

void MainModel::BuffPetHeart() {
    if (levelResult) levelResult->bonusHeart -= 1;
}

bool MainModel::HasKey(std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

void MainModel::AddKey(std::string_view key) { keys.emplace_back(key); }

void MainModel::RemoveKey(std::string_view key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) keys.erase(it);
}

// ---------------------------------------------------------------------------------------------
// Store

int MainModel::GetUnlockCoinSkin() {
    const int finished = GetMapLevel() - 1;
    for (const CoinSkinConfig& entry : storeConfig.coin_skins) {
        if (entry.level == finished) return entry.skin;
    }
    return -1;
}

int MainModel::GetUnlockRescueSkin() {
    const int finished = GetMapLevel() - 1;
    for (const RescueSkinConfig& entry : storeConfig.rescue_skins) {
        if (entry.level == finished) return entry.skin;
    }
    return -1;
}

bool MainModel::IsUnlockNewCoinSkin() { return !unlockNewSkins.empty(); }

void MainModel::RemoveUnlockNewCoinSkin(int skin) {
    auto it = std::find(unlockNewSkins.begin(), unlockNewSkins.end(), skin);
    if (it == unlockNewSkins.end()) return;
    unlockNewSkins.erase(it);
    SaveAllInfo();
}

void MainModel::UpdateCurrentOpenStore() {
    currentLevelOpenSkin = mapLevel;
    SaveAllInfo();
}

// ---------------------------------------------------------------------------------------------
// Weapon collection pieces

int MainModel::GetCollectionPieceSkin(int weapon) { return collectionPieceSkin.Get(weapon, 0); }

int MainModel::GetPieceCollectionWeapon(int weapon) {
    for (const CoinWeaponConfig& entry : storeConfig.coin_weapons) {
        if (entry.skin == weapon) return entry.collection;
    }
    return 0;
}

void MainModel::UpdateCollectionPieceSkin(int weapon, int count) {
    collectionPieceSkin.Set(weapon,
                            std::max(0, engine::Mathf::SaturatingAdd(collectionPieceSkin.Get(weapon, 0), count)));
    SaveAllInfo();
}

void MainModel::UpdateAllCollectionPieceSkin(int count) {
    const ConfigLoader* loader = Configuration();
    if (!loader) return;
    for (const WeaponInfo& weapon : loader->games.weapons) UpdateCollectionPieceSkin(weapon.id, count);
}

bool MainModel::IsCollectionPieceSkin() {
    for (const CoinWeaponConfig& entry : storeConfig.coin_weapons) {
        if (GetCollectionPieceSkin(entry.skin) >= entry.collection && !Contains(unlockWeapons, entry.skin)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Pet

void MainModel::UnlockPetSkill(int skillId) {
    PetAdsInfo* info = petInfo.GetInfo(skillId);
    if (info) {
        info->current_ads = engine::Mathf::SaturatingAdd(info->current_ads, 1);
    } else {
        PetAdsInfo fresh;
        fresh.id = skillId;
        fresh.current_ads = 1;
        fresh.max_ads = petConfig.GetSkillConfig(skillId).ads;
        petInfo.data.push_back(fresh);
        info = &petInfo.data.back();
    }
    if (info->current_ads >= info->max_ads) {
        AppendIfAbsent(unlockPetSkills, skillId);
        std::erase_if(petInfo.data, [skillId](const PetAdsInfo& entry) { return entry.id == skillId; });
    }
    SaveAllInfo();
}

void MainModel::ChangePetSkill(int skillId) {
    if (skillId < static_cast<int>(PetSkill::Default) || skillId > static_cast<int>(PetSkill::Heart)) {
        engine::Log::Warning("MainModel: unknown pet skill " + DecimalText::FromInt(skillId) + " ignored");
        return;
    }
    currentPetSkill = static_cast<PetSkill>(skillId);
    SaveAllInfo();
}

void MainModel::UnlockPetSkin(int skinId) {
    if (Contains(unlockPetSkins, skinId)) return;
    unlockPetSkins.push_back(skinId);
    SaveAllInfo();
}

void MainModel::ChangePetSkin(int skinId) {
    currentPetSkin = skinId;
    const PetSkinConfig config = petConfig.GetSkinInfo(skinId);
    petInfo.total_coin = petInfo.CalculateTotalCoin();
    petInfo.start_time = NowUnixSeconds();
    petInfo.mining_coin = config.coin;
    petInfo.step_time = config.time;
    SaveAllInfo();
}

void MainModel::ResetPetCoin() {
    petInfo.total_coin = 0;
    petInfo.start_time = NowUnixSeconds();
}

// ---------------------------------------------------------------------------------------------
// Daily reward, chest, days played, mega spin

bool MainModel::HasDailyReward() {
    const int64_t claimTicks = Clock::UnixSecondsToTicks(dailyRewardTime);
    const int offset = Clock::LocalOffsetSecondsAt(Clock::TicksToUnixMs(claimTicks));
    const engine::CivilTime claimed =
        Clock::TicksToCivil(claimTicks + static_cast<int64_t>(offset) * Clock::TICKS_PER_SECOND);
    const engine::CivilTime today = Clock::LocalNowCivil();
    if (claimed.year == today.year && claimed.dayOfYear == today.dayOfYear) return false;
    return RemoteConfig::levelShowDailyReward < GetMapLevel();
}

void MainModel::ClaimDailyReward(int dayCount) {
    dailyRewardTime = Clock::UtcNowUnixSeconds();
    dailyRewardCount = dayCount;
    SaveAllInfo();
}

bool MainModel::IsNextWeekDailyReward(int week) { return week != currentWeekDailyReward; }

void MainModel::UpdateNewWeekDailyReward(int week) {
    currentWeekDailyReward = week;
    randomWeaponDailyReward.clear();
    SaveAllInfo();
}

void MainModel::AddRandomWeaponDailyReward(int value) {
    AppendIfAbsent(randomWeaponDailyReward, value);
    SaveAllInfo();
}

bool MainModel::HasChestReward() {
    const double now = Clock::UtcNowUnixSeconds();
    const double start = StoredValue::FindDoubleText(G::PLAYER_PREF_CHEST_START_TIME).value_or(now);
    const double countdown = StoredValue::FindDoubleText(G::PLAYER_PREF_CHEST_COUNTDOWN_TIME)
                                 .value_or(static_cast<double>(RemoteConfig::chestCountDownTime));
    const double elapsed = std::max(0.0, now - start);  // a clock set back counts as no time passed
    return elapsed > countdown;
}

int64_t MainModel::TodayLocalMidnightFileTime() {
    const int64_t localMidnight = Clock::StartOfDayTicks(Clock::LocalNowTicks());
    const int64_t guess = localMidnight - static_cast<int64_t>(Clock::LocalOffsetSeconds()) * Clock::TICKS_PER_SECOND;
    const int offset = Clock::LocalOffsetSecondsAt(Clock::TicksToUnixMs(guess));
    return Clock::TicksToFileTime(localMidnight - static_cast<int64_t>(offset) * Clock::TICKS_PER_SECOND);
}

int MainModel::GetLoginIndex() {
    loginIndex = StoredValue::Int(G::PLAYER_PREF_LOGIN_INDEX, 0);
    loginIndexTime = ReadLoginIndexTime();

    const int64_t today = TodayLocalMidnightFileTime();
    if (loginIndexTime != 0 && loginIndexTime >= today) return loginIndex;
    loginIndex = engine::Mathf::SaturatingAdd(loginIndex, 1);
    loginIndexTime = today;
    SettingsStore::SetInt(G::PLAYER_PREF_LOGIN_INDEX, loginIndex);
    StoredValue::SetInt64Text(G::PLAYER_PREF_LOGIN_INDEX_TIME, loginIndexTime);
    return loginIndex;
}

void MainModel::ClearMegaSpin() {
    currentMegaSpin = 0;
    SaveAllInfo();
}

void MainModel::UpdateMegaSpin(int spin) {
    currentMegaSpin = engine::Mathf::SaturatingAdd(currentMegaSpin, spin);
    SaveAllInfo();
}

void MainModel::CompleteFirstMegaSpin() {
    isFirstMegaSpin = true;
    SaveAllInfo();
}

// ---------------------------------------------------------------------------------------------
// Challenge progress

std::pair<bool, int> MainModel::GetStatsChallengeLevel(int level) {
    const std::optional<int> tier = starChallengeLevels.Find(level);
    return {tier.has_value(), tier.value_or(0)};
}

int MainModel::GetPassedChallengeLevel(int level) { return passedChallengeLevels.Get(level, -1); }

void MainModel::UpdateStarChallengeLevels(int key, int stats) {
    starChallengeLevels.Set(key, stats);
    SaveAllInfo();
}

void MainModel::UpdateRewardChallengeLevels(int key, int stats) {
    passedChallengeLevels.Set(key, stats);
    SaveAllInfo();
}

void MainModel::ClearChallengeLevels() {
    starChallengeLevels = IntMap{};
    passedChallengeLevels = IntMap{};
    SaveAllInfo();
}

void MainModel::UpdateTimeResetChallenge() {
    timeChallenge = Clock::UtcNowTicks();
    SaveAllInfo();
}

void MainModel::UpdateCountRiviveChallenge() { countRiviveChallenge += 1; }

void MainModel::UpdateCountRiviveCoin() { countRiviveCoin += 1; }

void MainModel::UnlockLevelChallenge(int value) {
    AppendIfAbsent(unlockChallengeLevels, value);
    SaveAllInfo();
}

int MainModel::GetUnlockLevelChallenge() {
    const ConfigLoader* loader = Configuration();
    if (!loader) return -1;
    const int finished = GetMapLevel() - 1;
    return Contains(loader->challenges.GetAllUnlockLevel(), finished) ? finished : -1;
}

void MainModel::UpdateUnlockLevelChallenge(bool unlock) {
    hasUnlockLevelChallenge = unlock;
    SaveAllInfo();
}

void MainModel::EnterModeChallenge() {
    modeChallengeEntered = true;
    SaveAllInfo();
}

int MainModel::GetDamageUpChallenge(int baseDamage) {
    const float up = boosterChallenge.damageUp;
    if (!(up > 0.0f)) return 0;
    return engine::Mathf::RoundToInt(up / 100.0f * static_cast<float>(baseDamage));
}

}  // namespace game
