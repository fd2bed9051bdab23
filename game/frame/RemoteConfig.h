#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/HomeFeatureUnlockRemoteConfig.h"
#include "game/frame/WeaponInfo.h"

namespace game {

/// The remote configuration: every tuning value of the game as a static field with a built-in
/// value, and the component that brings the server's values in. Most code just reads the fields.
///
/// Creating the component (it lives in the loading scene and is kept across scene loads) reloads
/// the values the last run fetched from the stored settings. When the start-up hub raises
/// SystemController::initFirebaseEvent it checks the analytics service, sets the user id, pushes
/// its defaults, fetches and activates the server's values and parses every key into its field,
/// caching most of them in the stored settings (integers; booleans as 1 or 0). Then it flushes
/// the store, raises SystemController::configLoadedEvt and is ready.
///
/// A remote value that cannot be used (not a number, not a boolean, JSON that does not parse,
/// a level name that is not a catalog key) is skipped with a warning: its field keeps the
/// value it had and the parse goes on with the next key. Main thread only.
class RemoteConfig : public engine::Behaviour {
    ENGINE_COMPONENT(RemoteConfig)

    // Remote keys.
    static constexpr const char* KEY_FORCE_PLAY_BEGIN = "FORCE_PLAY_BEGIN";
    static constexpr const char* KEY_MAP_SORT_ORDER = "MAP_SORT_ORDER";
    static constexpr const char* KEY_LEVEL_TEST_LIST = "LEVEL_TEST_LIST";
    static constexpr const char* KEY_WEAPON_STAT = "WEAPON_STAT";
    static constexpr const char* KEY_HOME_FEATURE_UNLOCK = "HOME_FEATURE_UNLOCK";
    static constexpr const char* KEY_SHOW_SPECIAL_SHOP = "SHOW_SPECIAL_SHOP";
    static constexpr const char* KEY_TIME_DELAY_NOTHANKS = "TIME_DELAY_NOTHANKS";
    static constexpr const char* KEY_SHOW_POPUP_RATE_US = "LEVEL_SHOW_POPUP_RATE_US";
    static constexpr const char* KEY_IS_SHOW_IN_APP_REVIEW = "IS_SHOW_IN_APP_REVIEW";
    static constexpr const char* KEY_SHOW_X2_LEVEL_REWARD = "LEVEL_SHOW_X2_LEVEL_REWARD";
    static constexpr const char* KEY_SHOW_DECOR = "SHOW_DECOR";
    static constexpr const char* KEY_SHOW_NO_INTERNET = "SHOW_NO_INTERNET";
    static constexpr const char* KEY_LEVEL_SHOW_NO_INTERNET = "LEVEL_SHOW_NO_INTERNET";
    static constexpr const char* KEY_SHOW_DAILY_REWARD = "SHOW_DAILY_REWARD";
    static constexpr const char* KEY_TIME_TRY_WEAPON = "TIME_TRY_WEAPON";
    static constexpr const char* KEY_TIME_TRY_WEAPON_CHALLENGE = "TIME_TRY_WEAPON_CHALLENGE";
    static constexpr const char* KEY_CHEST_REWARD = "CHEST_REWARD";
    static constexpr const char* KEY_CHEST_HAVE_BEST_PRIZE = "CHEST_HAVE_BEST_PRIZE";
    static constexpr const char* KEY_CHEST_CD_TIME = "CHEST_CD_TIME";
    static constexpr const char* KEY_TIME_FREE_SPIN = "TIME_FREE_SPIN";
    static constexpr const char* KEY_NOT_BACK_TO_MAIN = "NOT_BACK_TO_MAIN";
    static constexpr const char* KEY_SHOW_BUTTON_PAUSE_AT_LEVEL = "SHOW_BUTTON_PAUSE_AT_LEVEL";
    static constexpr const char* KEY_SHOW_SPIN_INGAME_AUTO = "SHOW_SPIN_INGAME_AUTO";
    static constexpr const char* KEY_USE_AUTO_SHOOT = "USE_AUTO_SHOOT";
    static constexpr const char* KEY_USE_BANNER_ADAPTIVE = "USE_BANNER_ADAPTIVE";
    static constexpr const char* KEY_COST_COIN_AUTOFIRE = "COST_COIN_AUTOFIRE";
    static constexpr const char* KEY_SHOW_WEAPON_INGAME_AUTOFIRE = "SHOW_WEAPON_INGAME_AUTOFIRE";
    static constexpr const char* KEY_CUTSCENE_LEVEL_0 = "CUTSCENE_LEVEL_0";
    static constexpr const char* KEY_BACKGROUND_LOADING_ID = "BACKGROUND_LOADING_ID";
    static constexpr const char* KEY_ASSIST_FROM_LEVEL = "ASSIST_FROM_LEVEL";
    static constexpr const char* KEY_ASSIST_TO_LEVEL = "ASSIST_TO_LEVEL";
    static constexpr const char* KEY_ASSIST_DAMAGE_PCT = "ASSIST_DAMAGE_PCT";
    static constexpr const char* KEY_ASSIST_MAX_HIT_PCT = "ASSIST_MAX_HIT_PCT";
    static constexpr const char* KEY_ASSIST_FAIL_STEP_PCT = "ASSIST_FAIL_STEP_PCT";
    static constexpr const char* KEY_ASSIST_MIN_DAMAGE_PCT = "ASSIST_MIN_DAMAGE_PCT";
    // Keys of the interstitial, banner and app-open advertising.
    static constexpr const char* KEY_SHOW_INTER_AT_LEVEL = "SHOW_INTER_AT_LEVEL";
    static constexpr const char* KEY_SHOW_INTER_POPUP_BACK_AT_LEVEL = "SHOW_INTER_POPUP_BACK_AT_LEVEL";
    static constexpr const char* KEY_SHOW_INTER_BACK_GACHA_INGAME_AT_LEVEL = "SHOW_INTER_BACK_GACHA_INGAME_AT_LEVEL";
    static constexpr const char* KEY_LEVEL_SHOW_INTER_FAIL = "LEVEL_SHOW_INTER_FAIL";
    static constexpr const char* KEY_LEVEL_SHOW_INTER_PLAY = "LEVEL_SHOW_INTER_PLAY";
    static constexpr const char* KEY_TIME_DELAY_BREAK = "TIME_DELAY_BREAK";
    static constexpr const char* KEY_SHOW_INTER_ON_RESUME_AT_LEVEL = "SHOW_INTER_ON_RESUME_AT_LEVEL";
    static constexpr const char* KEY_SHOW_ADS_BANNER = "SHOW_ADS_BANNER";
    static constexpr const char* KEY_SHOW_ADS_BANNER_INGAME = "SHOW_ADS_BANNER_INGAME";
    static constexpr const char* KEY_SHOW_AD_INTERS_FACEBOOK = "SHOW_AD_INTERS_FACEBOOK";
    static constexpr const char* KEY_TIME_BETWEEN_INTER_BACK = "TIME_BETWEEN_INTER_BACK";
    static constexpr const char* KEY_LEVEL_SHOW_INTER_BACK = "LEVEL_SHOW_INTER_BACK";
    static constexpr const char* KEY_SHOW_APP_OPEN = "SHOW_APP_OPEN";

    /// Stored-settings key of the analytics user id (text).
    static constexpr const char* PREF_FIREBASE_UID = "FIREBASE_UID";
    /// Prefix of the level-substitution keys that "LEVEL_TEST_LIST" names.
    static constexpr const char* LEVEL_TEST_PREFIX = "LEVEL_TEST_";

    // Tuning values, at their built-in values until the cache reload and the parse.
    /// Start-up goes straight to the level scene ("FORCE_PLAY_BEGIN").
    static inline bool forcePlayBegin = true;
    /// Level substitutions for testing: level name to the name whose template loads instead
    /// ("LEVEL_TEST_LIST").
    static inline std::map<std::string, std::string> testLevels;
    /// Remote weapon stats by weapon id, merged over the configured ones ("WEAPON_STAT").
    static inline std::map<int, WeaponInfo> weaponStats;
    /// Map levels from which the home features open ("HOME_FEATURE_UNLOCK").
    static inline HomeFeatureUnlockRemoteConfig homeFeatureUnlockRemoteConfig;
    /// Level-list indices, as decimal text, after which the home screen offers the special shop
    /// ("SHOW_SPECIAL_SHOP").
    static inline std::vector<std::string> levelsSpecialShop;
    /// Milliseconds before the home screen's decline button shows ("TIME_DELAY_NOTHANKS").
    static inline int timeDelayNothanks = 0;
    /// The level after which the rating request comes ("LEVEL_SHOW_POPUP_RATE_US").
    static inline int levelShowPopupRateUs = 10;
    /// The rating request is the store's in-app review rather than the rate-us popup.
    static inline bool showInAppReview = true;
    /// The level whose result offers the free double reward ("LEVEL_SHOW_X2_LEVEL_REWARD").
    static inline int levelShowX2Reward = 5;
    /// The home decoration button shows ("SHOW_DECOR"; pushed, never parsed).
    static inline bool showDecor = false;
    /// Scenes show the no-internet panel ("SHOW_NO_INTERNET") ...
    static inline bool showNoInternet = true;
    /// ... above this map level ("LEVEL_SHOW_NO_INTERNET").
    static inline int levelShowNoInternet = 5;
    /// The daily reward is offered above this map level ("SHOW_DAILY_REWARD").
    static inline int levelShowDailyReward = 3;
    /// Seconds of a normal-mode weapon trial ("TIME_TRY_WEAPON").
    static inline int timeTryWeaponMax = 60;
    /// Seconds of a challenge weapon trial ("TIME_TRY_WEAPON_CHALLENGE").
    static inline int timeTryWeaponChallengeMax = 60;
    /// Coins of the idle chest ("CHEST_REWARD").
    static inline int chestReward = 1000;
    /// The treasure popup's best-prize setting ("CHEST_HAVE_BEST_PRIZE").
    static inline int chestHaveBestPrize = 0;
    /// Seconds of the idle-chest countdown ("CHEST_CD_TIME").
    static inline int chestCountDownTime = 300;
    /// Seconds of the free lucky-spin countdown ("TIME_FREE_SPIN").
    static inline int timeFreeSpin = 43200;
    /// "NOT_BACK_TO_MAIN" (nothing reads it).
    static inline int levelBackToMain = 2;
    /// The map level from which scenes show the pause button ("SHOW_BUTTON_PAUSE_AT_LEVEL").
    static inline int levelShowButtonPause = 3;
    /// The in-level spin panel ("SHOW_SPIN_INGAME_AUTO").
    static inline bool showSpinInGameAuto = false;
    /// The auto-shoot button ("USE_AUTO_SHOOT").
    static inline bool showAutoShoot = false;
    /// On-screen controls raised for an adaptive banner ("USE_BANNER_ADAPTIVE").
    static inline bool useBannerAdaptive = true;
    /// Coin price of the auto-fire mode ("COST_COIN_AUTOFIRE").
    static inline int costCoinAutoFire = -1;
    /// The auto-fire weapon offer ("SHOW_WEAPON_INGAME_AUTOFIRE").
    static inline bool showWeaponIngameAutoFire = false;
    /// Skip the first level's cutscene ("CUTSCENE_LEVEL_0").
    static inline bool hideCutsceneLevel0 = false;
    /// The loading screen's artwork index ("BACKGROUND_LOADING_ID").
    static inline int backgroundLoadingID = 0;
    /// Damage assist ("ASSIST_*").
    static inline int assistFromLevel = 12;
    static inline int assistToLevel = 23;
    static inline int assistDamagePct = 75;
    static inline int assistMaxHitPct = 50;
    static inline int assistFailStepPct = 10;
    static inline int assistMinDamagePct = 50;
    // Advertising values (the game never shows these ad formats; kept, fetched and cached).
    static inline int levelShowInterstitial = 4;
    static inline int levelShowInterPopupBack = 1;
    static inline int levelShowInterGachaIngameBack = 1;
    static inline int levelShowInterFail = 1;
    static inline int levelShowInterPlay = 1;
    static inline int timeDelayInterBreak = 2;
    static inline int levelShowInterstitialResume = 5;
    static inline bool showAdBanner = true;
    static inline bool showAdBannerIngame = true;
    static inline bool showIntersNextLevel = true;
    static inline int timeShowInterstitial = 60;
    static inline int levelShowInterstitialBack = 3;
    static inline bool showAppOpen = false;

    /// Sets a user property on the analytics kit at once and on the analytics service once it
    /// is ready: at once when the remote values are in and the service started, else after
    /// waiting (a check each frame) until ready, and then only if the service started. The wait
    /// ends without effect if the facade goes first.
    static void AddFirebaseUserProperty(const std::string& propertyName, const std::string& propertyValue);
    /// Sets a user property on the analytics service and logs "User Property--> Entry: [name,
    /// value]" (an identifier value is hidden from the log).
    static void AddUserProperty(const std::string& propertyName, const std::string& propertyValue);
    /// The user id step: the id stored under "FIREBASE_UID" (a new GUID when there is none or
    /// it is not a GUID) goes to the analytics service as user id and as the user property
    /// "user_id_prop", and to crash reporting as user id; then it is stored back.
    static void SetUserId();

    /// Every key with the default pushed to the service (texts, as the service keeps them).
    static std::map<std::string, std::string> DefaultValues();

    /// The remote values have been parsed, or the service failed to start.
    static bool IsReady() { return m_ready; }
    /// The service's dependency check succeeded.
    static bool IsFirebaseInitialized() { return m_firebaseInitialized; }
    /// The live facade, or nullptr.
    static RemoteConfig* Instance() { return m_instance.Get(); }

    /// Every value back to its built-in default and the facade's state back to not started
    /// (the level list is LevelConfig's and stays).
    static void ResetDefaults();

    /// Keeps the first facade (across scene loads), reloads the cache and waits for the start.
    void Awake() override;

private:
    void OnInitFirebase();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);

    static void OnDependencies(bool available, const std::string& statusName, engine::Ref<RemoteConfig> facade);
    static void ReloadCache();
    static void StartFetch();
    static void ParseRemoteValues();
    static engine::Routine IWaitAddUserProperty(std::string propertyName, std::string propertyValue);

    static inline engine::Ref<RemoteConfig> m_instance;
    static inline bool m_ready = false;
    static inline bool m_firebaseInitialized = false;
    static inline bool m_started = false;
};

}  // namespace game
