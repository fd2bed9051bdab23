#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/ModeType.h"
#include "game/services/TrackingData.h"
#include "sdk/ads/MediationSdk.h"

namespace game {

/// The catalogue of the game's analytics events. Every subsystem reports through its static
/// operations; each turns into one named event with a fixed parameter set, delivered to Firebase
/// Analytics and AppsFlyer through two queues (drained one entry each per frame, at the end of
/// the frame) and to the analytics kit at once. It also keeps the session index and the lifetime
/// ad revenue in the stored settings. Main thread.
///
/// The facade object ("tracking", kept across scenes) is made on first use; it runs the pump.
class TrackingManager : public engine::Behaviour {
    ENGINE_COMPONENT(TrackingManager)

    using FirebaseParameters = TrackingParameter::FirebaseParameters;
    using AppsFlyerParameters = TrackingParameter::AppsFlyerParameters;

    static constexpr int MAX_PER_LEVEL_EVENT = 50;
    static constexpr const char* FAIL_REASON_OUT_OF_HEALTH = "out_of_health";
    static constexpr const char* FAIL_REASON_NONE = "none";
    static constexpr const char* FAIL_REASON_QUIT = "quit";
    static constexpr const char* PREF_SESSION_INDEX = "TRACKING_SESSION_INDEX";
    static constexpr const char* PREF_LIFETIME_AD_REVENUE = "TRACKING_LIFETIME_AD_REVENUE";

    static constexpr const char* PARAM_LOGIN_INDEX = "login_index";
    static constexpr const char* PARAM_GAME_LEVEL_STR = "game_level_str";
    static constexpr const char* PARAM_HIGHEST_GAME_LEVEL = "highest_game_level";
    static constexpr const char* PARAM_SESSION_INDEX = "session_index";
    static constexpr const char* PARAM_GAME_LEVEL = "game_level";
    static constexpr const char* PARAM_LEVEL_NAME = "level_name";
    static constexpr const char* PARAM_LEVEL_MODE = "level_mode";
    static constexpr const char* PARAM_SKIN = "skin";
    static constexpr const char* PARAM_WEAPON = "weapon";
    static constexpr const char* PARAM_PLAY_MODE = "play_mode";
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_TIME_LIMIT = "time_limit";
    static constexpr const char* PARAM_GOAL_COUNT = "goal_count";
    static constexpr const char* PARAM_INTERNET_CONNECTION = "internet_connection";
    static constexpr const char* PARAM_PLACEMENT = "placement";
    static constexpr const char* PARAM_HARD_LABEL = "hard_label";
    static constexpr const char* PARAM_WINSTREAK = "winstreak";
    static constexpr const char* PARAM_PLAY_TIME = "playtime";
    static constexpr const char* PARAM_HEART = "heart";
    static constexpr const char* PARAM_PLAYING_TIME = "playing_time";
    static constexpr const char* PARAM_REMAINING_TIME = "remaining_time";
    static constexpr const char* PARAM_TOTAL_GOALS_ACHIEVED = "total_goals_achieved";
    static constexpr const char* PARAM_FAIL_REASON = "fail_reason";
    static constexpr const char* PARAM_SUCCESS = "success";
    static constexpr const char* PARAM_STAR_EARN = "star_earn";
    static constexpr const char* PARAM_BAG_EARN = "bag_earn";
    static constexpr const char* PARAM_INGAME_ACTION = "ingame_action";
    static constexpr const char* PARAM_FEATURE_NAME = "feature_name";
    static constexpr const char* PARAM_STR_VALUE = "str_value";
    static constexpr const char* PARAM_HP = "hp";
    static constexpr const char* PARAM_CHALLENGE_RIVIVE = "rivive_coin";
    static constexpr const char* PARAM_DECO_NAME = "deco_name";
    static constexpr const char* PARAM_DECO_ID = "deco_id";
    static constexpr const char* PARAM_CHALLENGE_LEVEL = "challenge_level";
    static constexpr const char* PARAM_WAVE_GAME = "wave_game";
    static constexpr const char* PARAM_WORLD_INDEX = "world_index";
    static constexpr const char* PARAM_TIMES = "times";
    static constexpr const char* PARAM_TYPE = "type";
    static constexpr const char* PARAM_AD_PLATFORM = "ad_platform";
    static constexpr const char* PARAM_AD_SOURCE = "ad_source";
    static constexpr const char* PARAM_AD_UNIT_NAME = "ad_unit_name";
    static constexpr const char* PARAM_AD_FORMAT = "ad_format";
    static constexpr const char* PARAM_CURRENCY = "currency";
    static constexpr const char* PARAM_VALUE = "value";
    static constexpr const char* PARAM_PRECISION = "precision";
    static constexpr const char* PARAM_LOCATION = "location";
    static constexpr const char* PARAM_AD_NETWORK = "ad_network";
    static constexpr const char* PARAM_CREATIVE_ID = "creative_id";
    static constexpr const char* PARAM_INSTANCE_ID = "instance_id";
    static constexpr const char* PARAM_VALUE_MICROS = "valuemicros";
    static constexpr const char* PARAM_AD_UNIT_IDENTIFIER = "AdUnitIdentifier";
    static constexpr const char* PARAM_LIFETIME_REVENUE = "lifetime_revenue";
    static constexpr const char* PARAM_MEDIATION_TYPE = "mediation_type";

    /// The facade object, made on first use.
    static TrackingManager& Api();

    // Levels.

    /// "LEVEL_START" (and "LEVEL_START_" + level below MAX_PER_LEVEL_EVENT), then "level_start".
    static void StartLevel(int level, const std::string& levelName, ModeType mode);
    /// "level_start", the level funnel's start; clears the once-per-level guards.
    static void TrackLevelStart(int level, ModeType mode);
    /// The cached level-start record with "playtime" and "heart", as "COMPLETE_LEVEL" (and the
    /// numbered event).
    static void CompleteLevel(int level, int heartUsing);
    /// The cached level-start record with "playtime" and "heart", as "FAIL_LEVEL".
    static void FailLevel(int heartUsing);
    /// "level_fail", at most once per level start.
    static void TrackLevelFail(const std::string& failReason);
    /// "level_continue" (not guarded).
    static void TrackLevelContinue(const std::string& failReason);
    /// "level_end" with success "true" / "false", at most once per level start.
    static void TrackLevelEnd(bool success, const std::string& failReason);
    /// "level_end" with success "quit" and fail reason "quit".
    static void TrackLevelQuit();
    /// "REPLAY_" + level.
    static void Replay(int level);
    /// "HELICOPTER_RESTART" with "game_level".
    static void RestartLevelHelicopter(int level);

    // In-level actions.

    static void IngameAction(const std::string& ingameAction);
    static void CutsceneStart(const std::string& timelineName);
    static void CutsceneEnd(const std::string& timelineName);
    static void PlayerHurt(const std::string& generalName, const std::string& ingameName, int exactlyDamage);
    static void MaskOpen(const std::string& featureName);
    static void MaskClose(const std::string& featureName);
    static void Tutorial(const std::string& featureName);
    static void TutorialClose(const std::string& featureName);
    static void DetailLv0TapLeft();
    static void DetailLv0TapRight();
    static void DetailLv0TapJump();
    static void DetailLv0TapShoot();

    // Screens, buttons and the meta game.

    static void LoadingStart();
    static void LoadingEnd();
    static void ButtonImpression(const std::string& featureName);
    static void PopupImpression(const std::string& featureName);
    static void TreasureOpen();
    static void SpecialShopOpen();
    static void SpecialShopBuyLive();
    static void FreeSpinInGame();
    static void UnlockSkin(int skinId);
    static void UnlockWeapon(int weaponId);
    static void BuyTheme(const std::string& decoName, const std::string& decoData);
    static void ChallengePlay();
    static void ChallengePlayLevel(int challengeLevel);
    static void ChallengeRiviveCoin(int coins);
    static void DetailChallengeNextWave(int level, const std::string& challengeLevel, int wave);
    static void ImpressionButtonReplayAutoFire(int worldIndex, int times, const std::string& type);

    // Ads.

    static void NoAdAvailableImpression(const std::string& placement);
    static void WatchAdImpression(const std::string& placement);
    static void WatchAd(const std::string& placement);
    static void VideoRewardShow();
    static void VideoRewardComplete();
    /// One revenue report of the mediation service; nothing when the unit id or the
    /// information is missing.
    static void MaxAdsImpression(const std::string& adUnitId, const sdk::MediationSdk::AdInfo* adInfo);
    /// The mediation service's format text in the catalogue's words ("rewarded_video", ...).
    static std::string MapAdFormat(const std::string& adFormat);

    // User properties.

    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetAttributionId(const std::string& id);
    static void SetVendorId(const std::string& id);

    // Parameter sets and counters.

    /// Sends an event with the required parameters only.
    static void Tracking(const std::string& eventName);
    /// "login_index", "game_level_str", "highest_game_level", rebuilt now.
    static TrackingParameters RequiredParameters();
    /// The required set followed by `parameters`.
    static TrackingParameters CreateParametersIncludeRequired(const TrackingParameters& parameters);
    /// The level-funnel set: the required set, "session_index", "game_level", then `parameters`.
    static TrackingParameters CreateVardelParameters(const TrackingParameters& parameters);
    /// The session index: on its first use in a run the stored count plus one, stored at once.
    static int SessionIndex();

    /// Earliest start-up stage (and tests): forgets the instance, the queues, the caches and the
    /// guards.
    static void ResetStatics();
    /// The entries waiting in the Firebase and AppsFlyer queues.
    static size_t FirebaseQueueSize() { return s_firebaseQueue.size(); }
    static size_t AppsFlyerQueueSize() { return s_appsflyerQueue.size(); }

    void Start() override;
    void OnDestroy() override;

private:
    friend class TrackingData;

    struct FirebaseEntry {
        std::string name;
        std::optional<FirebaseParameters> parameters;
    };
    struct AppsFlyerEntry {
        std::string name;
        AppsFlyerParameters parameters;
    };

    static void QueueFirebase(std::string name, std::optional<FirebaseParameters> parameters);
    static void QueueAppsFlyer(std::string name, AppsFlyerParameters parameters);
    /// Sends an event without the required set to every sink (no record, no log line);
    /// `toAppsFlyer` off leaves AppsFlyer out.
    static void SendDirect(const std::string& name, const TrackingParameters& parameters, bool toAppsFlyer = true);
    static void SendLevelFunnel(const std::string& name, const TrackingParameters& parameters);
    static TrackingParameters LevelOutcomeParameters(const std::string& failReason, int successValue);
    static void SendCachedLevelRecord(const std::string& name, int heartUsing);

    static std::string Placement();
    static std::string PlayMode();
    static int PlayingTime();
    static int GoalCount();
    static int GoalsAchieved(int successValue);
    static std::string HardLabel();
    static std::string GameLevelText();
    static TrackingParameterPtr LoginIndexParameter();

    engine::Routine IPumpQueues();
    void SendNextEntries();

    static inline engine::Ref<TrackingManager> m_api;
    static inline std::deque<FirebaseEntry> s_firebaseQueue;
    static inline std::deque<AppsFlyerEntry> s_appsflyerQueue;
    static inline TrackingParameterPtr m_loginIndexParameter;
    static inline std::optional<TrackingData> m_trackingDataLevelCached;
    static inline TrackingParameterPtr m_levelNameParam;
    static inline TrackingParameterPtr m_modeParam;
    static inline int64_t m_timeStart = 0;
    static inline int m_sessionIndex = -1;
    static inline int m_vardelLevel = 0;
    static inline ModeType m_vardelMode = ModeType::Normal;
    static inline bool m_levelFailTracked = false;
    static inline bool m_levelEndTracked = true;
};

}  // namespace game
