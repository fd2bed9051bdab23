#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/frame/BoosterChallenege.h"
#include "game/frame/IntMap.h"
#include "game/frame/LevelResult.h"
#include "game/frame/ModeType.h"
#include "game/frame/PetConfig.h"
#include "game/frame/PetInfo.h"
#include "game/frame/PetSkill.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/StoreConfig.h"

namespace game {

class ConfigLoader;

/// The player's saved progress and the state of the level run in progress: one static record
/// that every subsystem reads and writes. Main thread only.
///
/// Stored fields persist in the settings store under hyphenated keys (GameConstant's
/// PLAYER_PREF_* names). LoadConfig loads them once at start-up; SaveAllInfo writes the 36 keys
/// of the full save into the store (never flushing it: the asset loader flushes on pause, focus
/// loss and quit). Every stored value is validated as it is loaded: one that cannot be used
/// takes its key's default, with a warning naming the key, and the load goes on.
///
/// Run-state fields live only in memory and are reset for each level by InitGameInfo (and
/// between auto-fire rooms by InitNextLevelAutoFire).
///
/// MainModel.cpp holds the load and save and the table of stored fields; MainModelRun.cpp the
/// mode, map level and run state; MainModelCollection.cpp skins, weapons, teams, counters and the
/// store; MainModelRewards.cpp the pet, daily reward, chest and spins; MainModelChallenge.cpp the
/// challenge progress.
class MainModel {
public:
    /// The player's health at level start.
    static constexpr int S_MAX_HEALTH = 100;
    /// Seconds of the revive offer's countdown.
    static constexpr int S_TIME_RIVIVE = 10;

    // Configuration.
    /// Set by LoadConfig; every scene root asks for it.
    static inline bool configLoaded = false;
    static inline StoreConfig storeConfig;
    static inline PetConfig petConfig;

    // Stored fields. Their keys and defaults are in one table (StoredFields in MainModel.cpp):
    // LoadUserInfo reads each (its default when the key is missing), SaveAllInfo writes them,
    // ResetState sets the defaults. They hold zeros until the first load or reset.
    static inline int m_currentSkin;
    static inline std::vector<int> unlockSkins;
    static inline int m_currentWeapon;
    static inline std::vector<int> unlockWeapons;
    static inline int currentPetSkin;
    static inline PetSkill currentPetSkill;
    static inline std::vector<int> unlockPetSkins;
    static inline std::vector<int> unlockPetSkills;
    static inline PetInfo petInfo;
    /// The weapon on trial in the normal modes; -1 none.
    static inline int m_tryWeapon;
    /// Seconds left of that trial.
    static inline int timeTryWeapon;
    static inline int totalHeart;
    static inline int totalCoin;
    static inline int spinQuatity;
    static inline int keyQuantity;
    /// The claimed-day count given with the last daily-reward claim; -1 never claimed.
    static inline int dailyRewardCount;
    /// Time of the last daily-reward claim, Unix seconds with fraction.
    static inline double dailyRewardTime;
    /// Local date and time of the last full save, ticks (read at load; the save writes the clock).
    static inline int64_t lastTimeAccess;
    /// Skins marked new for the store badge.
    static inline std::vector<int> unlockNewSkins;
    /// The map level at which the store was last closed.
    static inline int currentLevelOpenSkin;
    static inline int currentMegaSpin;
    /// The first mega spin has been completed.
    static inline bool isFirstMegaSpin;
    static inline int currentWeekDailyReward;
    /// Weapons already drawn as this week's random daily-reward weapons.
    static inline std::vector<int> randomWeaponDailyReward;
    /// Challenge levels unlocked (their unlock levels).
    static inline std::vector<int> unlockChallengeLevels;
    /// Challenge level index to the highest difficulty completed.
    static inline IntMap starChallengeLevels;
    /// Challenge level index to the difficulty whose reward was claimed.
    static inline IntMap passedChallengeLevels;
    /// Weapon id to collection pieces gathered.
    static inline IntMap collectionPieceSkin;
    /// Time of the last challenge progress reset, UTC ticks.
    static inline int64_t timeChallenge;
    static inline int m_tryWeaponChallenge;
    static inline int timeTryWeaponChallenge;
    static inline bool isTutorialChallengeMode;
    static inline bool hasUnlockLevelChallenge;
    static inline bool modeChallengeEntered;
    static inline std::vector<int> unlockTeams;
    static inline int m_currentTeam;

    // Stored apart from the full save.
    /// Local days on which the login count was asked for.
    static inline int loginIndex;
    /// Local midnight of the last counted day, as a file time.
    static inline int64_t loginIndexTime;

    // Not stored.
    /// The weapon chosen for the challenge run (set from the current weapon at level start).
    static inline int m_currentWeaponChallenge = 1;
    /// A new skin waits to be unlocked (set by the new-skin popup, cleared by the weapons popup).
    static inline bool hasNewSkinToUnlock = false;

    // Run state.
    static inline ModeType modePlaying = ModeType::Normal;
    /// The main-map level being played (cached by GetMapLevel).
    static inline int mapLevel = 0;
    static inline int health = 0;
    static inline int maxHealth = 100;
    /// Coins picked up in this level (credited five-fold).
    static inline int levelCoin = 0;
    static inline int maxLevelCoin = 0;
    /// Stars or waves left to clear.
    static inline int remainPoint = 0;
    static inline int levelTreasureKeys = 0;
    static inline int spinQuantityIngame = 0;
    /// Door keys picked up in the level.
    static inline std::vector<std::string> keys;
    /// The last checkpoint position.
    static inline std::optional<engine::Vector2> savePoint;
    static inline int shards = 0;
    /// The result of the current or last run; none after quitting through the menu.
    static inline std::optional<LevelResult> levelResult;
    /// The player character of the running level; empty until it is created.
    static inline engine::Ref<PlayerCharacter> currentPlayer;
    /// The motorbike rider of a running motorbike level; empty until it is created.
    static inline engine::Ref<PlayerCharacter> currentRider;
    static inline bool immortalRevival = false;
    /// The player is leaving through the pause or quit-warning menu: no revive offer.
    static inline bool canRivive = false;
    static inline bool paused = false;
    static inline bool cameraIsZooming = false;
    static inline bool inCutscene = false;
    static inline BoosterChallenege boosterChallenge;
    static inline int countRiviveChallenge = 0;
    static inline int countRiviveCoin = 0;
    /// Weapon id to magazine size, and to rounds left.
    static inline std::map<int, int> maxAmmoWeapon;
    static inline std::map<int, int> currentAmmoWeapon;
    /// Skin and weapon of the character now playing.
    static inline int defaultSkin = 0;
    static inline int defaultWeapon = 0;
    static inline bool buttonSwap1 = true;
    static inline bool buttonSwap2 = true;
    /// True when the home screen starts; the level's opening transition clears it.
    static inline bool fromHome = true;
    static inline int waveChallenge = 0;
    static inline int maxWaveChallenge = 0;
    static inline int challengeLevel = 0;
    static inline std::string levelNameChallenge;
    /// The trial team and skin; -1 none; never stored.
    static inline int m_tryTeam = -1;
    static inline int m_trySkin = -1;
    /// The world map marker's last position; (-1500, -1500) none yet.
    static inline engine::Vector2 avatarPos{-1500.0f, -1500.0f};

    // Start-up, load and save.
    /// Parses the store and pet JSON texts, then loads every stored field and writes the full
    /// save back. A text that does not parse leaves that configuration empty (logged).
    static void LoadConfig(std::string_view storeText, std::string_view petText);
    /// Loads every stored field, then the auto-fire model's keys (through loadAutoFireModel).
    static void LoadUserInfo();
    /// Loads the auto-fire model's keys; the auto-fire model sets it, since it lies in a layer
    /// above this one. A plain pointer, so it is set before any code runs.
    static inline void (*loadAutoFireModel)() = nullptr;
    /// Writes the 36 keys of the full save into the store.
    static void SaveAllInfo();
    /// Every field back to its value before the load.
    static void ResetState();

    // Mode and map level.
    static bool IsNormal() { return modePlaying == ModeType::Normal; }
    static bool IsChallenge() { return modePlaying == ModeType::Challenge; }
    static bool IsHelicopter() { return modePlaying == ModeType::Helicopter; }
    static bool IsMoto() { return modePlaying == ModeType::Moto; }
    static bool IsAutoFire() { return modePlaying == ModeType::AutoFire; }
    /// The stored "map-level" plus 1 (0 is the first level); also cached in `mapLevel`.
    static int GetMapLevel();
    /// Stores the map level just finished, skipped or chosen.
    static void SaveMapLevel(int level);
    /// Sets the mode of a normal level from its name (after the test-level substitution):
    /// Helicopter, Moto or Normal. Challenge and auto-fire runs keep their mode.
    static void CheckModePlaying();

    // Selections and trials (a trial of -1 means none).
    static int currentSkin() { return m_trySkin >= 0 ? m_trySkin : m_currentSkin; }
    static int currentWeapon() { return m_tryWeapon >= 0 ? m_tryWeapon : m_currentWeapon; }
    static int currentWeaponChallenge() {
        return m_tryWeaponChallenge >= 0 ? m_tryWeaponChallenge : m_currentWeaponChallenge;
    }
    static int currentTeam() { return m_tryTeam >= 0 ? m_tryTeam : m_currentTeam; }
    static bool IsTryWeapon() { return m_tryWeapon >= 0; }
    /// A team trial runs (team 0 does not count as a trial here).
    static bool IsTryTeam() { return m_tryTeam > 0; }
    static void SelectSkin(int skin);
    static void TrySkin(int skin);
    static void SelectWeapon(int weapon);
    /// Starts a weapon trial of RemoteConfig::timeTryWeaponMax seconds (saved).
    static void TryWeapon(int weapon);
    /// Sets the trial's seconds left; at 0 or less the trial ends (saved).
    static void UpdateTryWeaponTime(int time);
    static void CompleteLevelTryWeapon();
    /// Puts `weapon` on challenge trial while trial time is left, else clears it (saved).
    static void TryWeaponChallenge(int weapon);
    static void UpdateTryWeaponChallengeTime(int time);
    static void InitWeaponChallenge();
    static void TryTeam(int team);
    static void CompleteLevelTryTeam();
    static void ChangeTeam(int team);
    /// (a skin trial runs, the owned skin).
    static std::pair<bool, int> UpdateTrySkinLevel();
    /// (a weapon trial runs, the current weapon).
    static std::pair<bool, int> UpdateTryWeaponLevel();
    /// The skeletal skin of the held weapon: "gun_" + current weapon.
    static std::string GetCurrentWeapon();
    /// Sets the skin and weapon of the character now playing.
    static void SetDefaultCharacter();

    // Buying and counters.
    static void BuySkin(int skin);
    static void BuyWeapon(int weapon);
    static void UnlockTeam(int team);
    static void UpdateTotalCoin(int coin);
    static void UpdateHeart(int heart);
    static void UpdateKeyTreasure(int count);
    /// Adds spins, never going below 0 (saved).
    static void UpdateSpin(int value);
    static void UpdateSpinInGame(int quantity);

    // Run state of a level.
    /// Resets the run for a new level; ends in a full save.
    static void InitGameInfo();
    /// Resets the run between two auto-fire rooms; health, coins, ammunition, boosters and
    /// revive counts carry over. Not saved.
    static void InitNextLevelAutoFire();
    static void ResetSavePoint();
    /// Adds to the health, kept within 0 .. maxHealth.
    static void UpdateHealth(int value);
    static float GetRemainHealth();
    /// Hits may lower the health now: the playing character (the rider in motorbike levels)
    /// exists and is not immortal.
    static bool IsReduceHealth();
    /// The current weapon's magazine is full (false when its ammunition is not registered).
    static bool IsFullAmmo();
    static void ReloadAllWeapon();
    static void BuffPetHeart();
    static bool HasKey(std::string_view key);
    static void AddKey(std::string_view key);
    static void RemoveKey(std::string_view key);

    // Store.
    /// The coin skin the level just finished puts on sale, or -1.
    static int GetUnlockCoinSkin();
    /// The skin rescued in the level just finished, or -1.
    static int GetUnlockRescueSkin();
    static bool IsUnlockNewCoinSkin();
    static void RemoveUnlockNewCoinSkin(int skin);
    static void UpdateCurrentOpenStore();

    // Weapon collection pieces.
    static int GetCollectionPieceSkin(int weapon);
    /// Pieces needed to assemble the weapon, 0 when it is not a coin weapon.
    static int GetPieceCollectionWeapon(int weapon);
    /// Adds pieces to a weapon (saved). A count never goes below zero.
    static void UpdateCollectionPieceSkin(int weapon, int count);
    /// UpdateCollectionPieceSkin for every configured weapon.
    static void UpdateAllCollectionPieceSkin(int count);
    /// Some coin weapon has all its pieces gathered and is not owned yet.
    static bool IsCollectionPieceSkin();

    // Pet.
    /// Counts one watched video towards a pet skill; unlocks it once enough were watched.
    static void UnlockPetSkill(int skillId);
    static void ChangePetSkill(int skillId);
    static void UnlockPetSkin(int skinId);
    /// Selects a pet skin: the coins mined so far are banked, then mining restarts with the
    /// new skin's step (saved).
    static void ChangePetSkin(int skinId);
    /// Empties the pet's bank and restarts mining now (not saved).
    static void ResetPetCoin();

    // Daily reward, chest, days played, mega spin.
    /// The daily reward was not claimed today (local calendar day) and the map level is past
    /// RemoteConfig::levelShowDailyReward.
    static bool HasDailyReward();
    static void ClaimDailyReward(int dayCount);
    static bool IsNextWeekDailyReward(int week);
    static void UpdateNewWeekDailyReward(int week);
    static void AddRandomWeaponDailyReward(int value);
    /// The idle chest's countdown has run out.
    static bool HasChestReward();
    /// The number of local calendar days on which this was asked; counts today on its first
    /// call of the day (stored at once).
    static int GetLoginIndex();
    static void ClearMegaSpin();
    static void UpdateMegaSpin(int spin);
    /// Marks the first mega spin as done (saved).
    static void CompleteFirstMegaSpin();

    // Challenge progress.
    /// (the level has a completion entry, its difficulty or 0).
    static std::pair<bool, int> GetStatsChallengeLevel(int level);
    /// The difficulty whose reward was claimed, or -1.
    static int GetPassedChallengeLevel(int level);
    static void UpdateStarChallengeLevels(int key, int stats);
    static void UpdateRewardChallengeLevels(int key, int stats);
    static void ClearChallengeLevels();
    static void UpdateTimeResetChallenge();
    static void UpdateCountRiviveChallenge();
    static void UpdateCountRiviveCoin();
    static void UnlockLevelChallenge(int value);
    /// The challenge unlock level equal to the level just finished, or -1.
    static int GetUnlockLevelChallenge();
    static void UpdateUnlockLevelChallenge(bool unlock);
    static void EnterModeChallenge();
    /// The challenge damage booster's extra damage over `baseDamage`, rounded half to even.
    static int GetDamageUpChallenge(int baseDamage);

private:
    struct StoredField;
    // Helpers shared by the model's files.
    static bool Contains(const std::vector<int>& list, int value);
    static void AppendIfAbsent(std::vector<int>& list, int value);
    /// The stored "login-index-time" (0 when unusable, logged).
    static int64_t ReadLoginIndexTime();
    /// The configuration holder, or nullptr while there is none (logged).
    static const ConfigLoader* Configuration();
    /// The stored fields, in load order: key, member and default of each.
    static const std::vector<StoredField>& StoredFields();
    static PetInfo LoadPetInfo();
    static int64_t NowUnixSeconds();
    static int64_t TodayLocalMidnightFileTime();
};

}  // namespace game
