/*
 * Builds the game's analytics events and delivers them to Firebase, AppsFlyer and the analytics
 * kit. Kit events are logged at once, while events for the two SDKs wait in static queues that a
 * coroutine empties by one entry each per frame. Events with the required level parameters go
 * through TrackingData, while SendDirect sends just what its caller lists. StartLevel has to come
 * before the level outcome events, because it stores the start time, the cached record and the
 * mode that they read, and rearms the flags that limit repeated fail and end events.
 */
#include "game/services/TrackingManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/AppLogger.h"
#include "game/frame/ChallengeType.h"
#include "game/frame/ServiceHooks.h"
#include "game/services/NetworkUtil.h"
#include "game/services/TrackingDoubleParameter.h"
#include "game/services/TrackingIntegerParameter.h"
#include "game/services/TrackingProgress.h"
#include "game/services/TrackingStringParameter.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace game {

namespace {

using Str = TrackingStringParameter;
using Int = TrackingIntegerParameter;
using Dbl = TrackingDoubleParameter;

// The source is looked up on each call and not kept, so a replaced source is seen by the next
// event.
TrackingProgress& Progress() { return TrackingProgress::Current(); }

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative char values, which
    // bytes above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// {1, 2, 3} becomes "1|2|3", which puts a whole team in one parameter.
std::string Triple(const std::array<int, 3>& values) {
    return std::to_string(values[0]) + "|" + std::to_string(values[1]) + "|" + std::to_string(values[2]);
}

// Keeps the order and does not merge equal names: a name present in both lists ends up twice in
// the result.
TrackingParameters Concat(TrackingParameters first, const TrackingParameters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// ---- Facade and pump ------------------------------------------------------------------------

TrackingManager& TrackingManager::Api() {
    // Makes the pump's object on first use and keeps it across scene loads, since its destruction
    // would end the coroutine that empties the queues.
    if (!m_api) {
        engine::GameObject& object = engine::GameObject::Create("tracking");
        engine::Engine::DontDestroyOnLoad(object);
        m_api = object.AddComponent<TrackingManager>();
    }
    return *m_api;
}

void TrackingManager::Start() {
    // Registers a component that Api did not make, so that Api does not create a second one.
    if (!m_api) m_api = this;
    StartCoroutine(IPumpQueues());
}

void TrackingManager::OnDestroy() {
    // Clears the reference only when it points to this component, so destroying another instance
    // leaves the registered one in place.
    if (m_api == this) m_api.Reset();
}

engine::Routine TrackingManager::IPumpQueues() {
    for (;;) {
        // The wait gives control back to the engine in each turn of the endless loop. Three
        // Firebase events queued in one frame therefore leave over three frames, in the order they
        // were queued.
        co_await engine::WaitEndOfFrame();
        SendNextEntries();
    }
}

void TrackingManager::SendNextEntries() {
    if (!s_firebaseQueue.empty()) {
        // The entry is moved out and popped before the send, so the SDK call works on a local that
        // later changes to the queue cannot touch.
        FirebaseEntry entry = std::move(s_firebaseQueue.front());
        s_firebaseQueue.pop_front();
        if (entry.parameters) {
            sdk::FirebaseAnalytics::Get().LogEvent(entry.name, *entry.parameters);
        } else {
            sdk::FirebaseAnalytics::Get().LogEvent(entry.name);
        }
    }
    if (!s_appsflyerQueue.empty()) {
        AppsFlyerEntry entry = std::move(s_appsflyerQueue.front());
        s_appsflyerQueue.pop_front();
        sdk::AppsFlyerSdk::Get().SendEvent(entry.name, entry.parameters);
    }
}

void TrackingManager::QueueFirebase(std::string name, std::optional<FirebaseParameters> parameters) {
    // Api is called for its effect of making the pump. While the engine is not running no object
    // is made, and the entry stays in the static queue until a pump takes it.
    if (engine::Engine::IsRunning()) Api();
    s_firebaseQueue.push_back({std::move(name), std::move(parameters)});
}

void TrackingManager::QueueAppsFlyer(std::string name, AppsFlyerParameters parameters) {
    if (engine::Engine::IsRunning()) Api();
    s_appsflyerQueue.push_back({std::move(name), std::move(parameters)});
}

// Builds the forms for the services straight from the list, without a TrackingData record or its
// log line. The entries must not be null, as they are dereferenced without a check.
void TrackingManager::SendDirect(const std::string& name, const TrackingParameters& parameters, bool toAppsFlyer) {
    if (parameters.empty()) {
        // Passes nullopt and not an empty parameter list, so that SendNextEntries picks the call
        // that takes the name alone.
        QueueFirebase(name, std::nullopt);
        if (toAppsFlyer) QueueAppsFlyer(name, {});
        analytics::QELTTracking::LogEvent(name);
        return;
    }
    // Sized up front, because AddParams writes each parameter at its given index and does not
    // append.
    FirebaseParameters firebase(parameters.size());
    AppsFlyerParameters appsFlyer;
    analytics::QELTMap kit;
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i]->AddParams(i, firebase, appsFlyer);
        kit.Set(parameters[i]->parameterName(), parameters[i]->rawValue());
    }
    QueueFirebase(name, std::move(firebase));
    if (toAppsFlyer) QueueAppsFlyer(name, std::move(appsFlyer));
    analytics::QELTTracking::LogEvent(name, std::move(kit));
}

void TrackingManager::ResetStatics() {
    m_api.Reset();
    s_firebaseQueue.clear();
    s_appsflyerQueue.clear();
    m_loginIndexParameter.reset();
    m_trackingDataLevelCached.reset();
    m_levelNameParam.reset();
    m_modeParam.reset();
    m_timeStart = 0;
    // -1 marks the session as not yet counted; SessionIndex tests for a negative value.
    m_sessionIndex = -1;
    m_vardelLevel = 0;
    m_vardelMode = ModeType::Normal;
    m_levelFailTracked = false;
    // True until a level starts, so a level end or quit before the first TrackLevelStart sends
    // nothing.
    m_levelEndTracked = true;
}

// ---- Parameter sets and derived values ------------------------------------------------------

TrackingParameterPtr TrackingManager::LoginIndexParameter() {
    // Read once and reused by later events; a login index that changes afterwards shows here only
    // after ResetStatics.
    if (!m_loginIndexParameter) m_loginIndexParameter = Str::Make(PARAM_LOGIN_INDEX, Progress().GetLoginIndex());
    return m_loginIndexParameter;
}

// In AutoFire mode world 3, level 7 gives "0307", each part padded to two digits. In other modes
// the map level is written without padding, so 7 gives "7".
std::string TrackingManager::GameLevelText() {
    if (Progress().ModePlaying() == ModeType::AutoFire) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d%02d", Progress().AutoFireWorldIndex(), Progress().AutoFireLevelIndex());
        return text;
    }
    return std::to_string(Progress().GetMapLevel());
}

// Apart from the cached login index the values are read anew, so each event carries the levels at
// the time of the call. Outside AutoFire mode both level parameters come from GetMapLevel and
// agree.
TrackingParameters TrackingManager::RequiredParameters() {
    return {LoginIndexParameter(), Str::Make(PARAM_GAME_LEVEL_STR, GameLevelText()),
            Str::Make(PARAM_HIGHEST_GAME_LEVEL, Progress().GetMapLevel())};
}

TrackingParameters TrackingManager::CreateParametersIncludeRequired(const TrackingParameters& parameters) {
    return Concat(RequiredParameters(), parameters);
}

// Puts the session index and the map level, both as integers, between the required set and the
// caller's own parameters.
TrackingParameters TrackingManager::CreateVardelParameters(const TrackingParameters& parameters) {
    TrackingParameters set = RequiredParameters();
    set.push_back(Int::Make(PARAM_SESSION_INDEX, SessionIndex()));
    set.push_back(Int::Make(PARAM_GAME_LEVEL, Progress().GetMapLevel()));
    return Concat(std::move(set), parameters);
}

// The first call in a process raises the stored count and saves it; later calls return the same
// number. A stored 4 gives 5. A negative stored value counts as 0 and gives 1, so the result
// cannot be mistaken for the unset -1.
int TrackingManager::SessionIndex() {
    if (m_sessionIndex < 0) {
        m_sessionIndex =
            engine::Mathf::SaturatingAdd(std::max(0, engine::SettingsStore::GetInt(PREF_SESSION_INDEX, 0)), 1);
        engine::SettingsStore::SetInt(PREF_SESSION_INDEX, m_sessionIndex);
        engine::SettingsStore::Save();
    }
    return m_sessionIndex;
}

// Reports the active scene's name; the scene is asked for only while the engine runs, and
// otherwise the text is empty.
std::string TrackingManager::Placement() {
    return engine::Engine::IsRunning() ? engine::Engine::ActiveScene().name() : "";
}

std::string TrackingManager::PlayMode() { return ModeTypeName(m_vardelMode); }

// Gives whole seconds since StartLevel: 90.7 seconds give 90. The clamp turns a negative
// difference, as after the clock is set back, into 0 and keeps the value within int before the
// cast.
int TrackingManager::PlayingTime() {
    int64_t elapsed = (engine::Clock::LocalNowTicks() - m_timeStart) / engine::Clock::TICKS_PER_SECOND;
    return static_cast<int>(std::clamp<int64_t>(elapsed, 0, INT32_MAX));
}

// Challenge levels count waves as goals, with 1 in place of a wave total of zero or less; in other
// modes the level is a single goal.
int TrackingManager::GoalCount() {
    if (m_vardelMode != ModeType::Challenge) return 1;
    int waves = Progress().MaxWaveChallenge();
    return waves > 0 ? waves : 1;
}

// Counterpart of GoalCount: a Challenge level reports its wave and ignores successValue, so a
// failed run can still show progress. Other modes report the caller's value, 1 for a win and 0
// otherwise.
int TrackingManager::GoalsAchieved(int successValue) {
    return m_vardelMode == ModeType::Challenge ? Progress().WaveChallenge() : successValue;
}

std::string TrackingManager::HardLabel() {
    if (m_vardelMode != ModeType::Challenge) return "";
    std::optional<int> stars = Progress().ChallengeStars();
    // No star value gives variant 0, 0 stars give 1, and 1 star gives 2. The clamp keeps higher
    // counts at 2, so 3 stars also give 2.
    int variant = std::clamp(stars ? *stars + 1 : 0, 0, 2);
    return ChallengeTypeName(static_cast<ChallengeType>(variant));
}

void TrackingManager::Tracking(const std::string& eventName) {
    TrackingData(eventName, RequiredParameters()).Tracking();
}

// ---- Levels ---------------------------------------------------------------------------------

void TrackingManager::StartLevel(int level, const std::string& levelName, ModeType mode) {
    // PlayingTime measures from this moment for the later events of the level.
    m_timeStart = engine::Clock::LocalNowTicks();
    m_levelNameParam = Str::Make(PARAM_LEVEL_NAME, levelName);
    m_modeParam = Str::Make(PARAM_LEVEL_MODE, ModeTypeName(mode));
    TrackingParameters parameters = CreateParametersIncludeRequired(
        {m_levelNameParam, m_modeParam, Str::Make(PARAM_SKIN, Triple(Progress().TeamSkins())),
         Str::Make(PARAM_WEAPON, Triple(Progress().TeamWeapons()))});
    // Kept after the send, because SendCachedLevelRecord sends the same start values again with
    // the outcome added.
    m_trackingDataLevelCached.emplace("LEVEL_START", parameters);
    m_trackingDataLevelCached->Tracking();
    // The limit bounds the number of distinct event names. A level 5 below it also sends
    // "LEVEL_START_5" with the same parameters.
    if (level < MAX_PER_LEVEL_EVENT) TrackingData("LEVEL_START_" + std::to_string(level), parameters).Tracking();
    TrackLevelStart(level, mode);
}

void TrackingManager::TrackLevelStart(int level, ModeType mode) {
    // Level and mode are stored before the send, because PlayMode, GoalCount and HardLabel read
    // m_vardelMode while the parameters are built. Clearing the two flags lets the new level
    // report its own failure and end.
    m_vardelLevel = level;
    m_vardelMode = mode;
    m_levelFailTracked = false;
    m_levelEndTracked = false;
    SendLevelFunnel("level_start", {Str::Make(PARAM_PLAY_MODE, PlayMode()), Int::Make(PARAM_LEVEL, level),
                                    Int::Make(PARAM_TIME_LIMIT, 0), Int::Make(PARAM_GOAL_COUNT, GoalCount()),
                                    Str::Make(PARAM_INTERNET_CONNECTION, NetworkUtil::ConnectionState()),
                                    Str::Make(PARAM_PLACEMENT, Placement()), Str::Make(PARAM_HARD_LABEL, HardLabel()),
                                    Int::Make(PARAM_WINSTREAK, 0)});
}

void TrackingManager::SendCachedLevelRecord(const std::string& name, int heartUsing) {
    if (!m_trackingDataLevelCached) {
        // No level start was recorded (a failure before the level finished loading): there are
        // no start values to report the outcome with.
        engine::Log::Warning("Tracking: " + name + " without a level start; not sent");
        return;
    }
    // UpdateParameters replaces values of the same name, so a failure followed by a completion
    // sends one play time and one heart value each time, with the skins and weapons still those of
    // the start.
    m_trackingDataLevelCached->UpdateParameters(
        {Int::Make(PARAM_PLAY_TIME, PlayingTime()), Int::Make(PARAM_HEART, heartUsing)});
    m_trackingDataLevelCached->UpdateEventName(name);
    m_trackingDataLevelCached->Tracking();
}

void TrackingManager::CompleteLevel(int level, int heartUsing) {
    SendCachedLevelRecord("COMPLETE_LEVEL", heartUsing);
    if (m_trackingDataLevelCached && level < MAX_PER_LEVEL_EVENT) {
        // Taken after the first send, so the copy already holds the play time and the hearts.
        // Renaming the copy leaves the cached record with its own name.
        TrackingData numbered = *m_trackingDataLevelCached;
        numbered.UpdateEventName("COMPLETE_LEVEL_" + std::to_string(level));
        numbered.Tracking();
    }
}

// No flag limits this: each call after a level start sends a record, with the play time counted
// from that same start.
void TrackingManager::FailLevel(int heartUsing) { SendCachedLevelRecord("FAIL_LEVEL", heartUsing); }

void TrackingManager::SendLevelFunnel(const std::string& name, const TrackingParameters& parameters) {
    TrackingData(name, CreateVardelParameters(parameters)).Tracking();
}

// Shared by level_fail and level_continue, which differ only in the event name. The level and the
// mode are those stored by TrackLevelStart, while the wave, the stars and the scene are read at
// the time of the call.
TrackingParameters TrackingManager::LevelOutcomeParameters(const std::string& failReason, int successValue) {
    return {Str::Make(PARAM_PLAY_MODE, PlayMode()),
            Int::Make(PARAM_LEVEL, m_vardelLevel),
            Int::Make(PARAM_PLAYING_TIME, PlayingTime()),
            Int::Make(PARAM_REMAINING_TIME, 0),
            Int::Make(PARAM_TOTAL_GOALS_ACHIEVED, GoalsAchieved(successValue)),
            Str::Make(PARAM_FAIL_REASON, failReason),
            Str::Make(PARAM_INTERNET_CONNECTION, NetworkUtil::ConnectionState()),
            Str::Make(PARAM_PLACEMENT, Placement()),
            Str::Make(PARAM_HARD_LABEL, HardLabel())};
}

void TrackingManager::TrackLevelFail(const std::string& failReason) {
    // Only the first failure after a level start is sent; later calls return here until
    // TrackLevelStart clears the flag.
    if (m_levelFailTracked) return;
    m_levelFailTracked = true;
    SendLevelFunnel("level_fail", LevelOutcomeParameters(failReason, 0));
}

// Neither reads nor sets the fail and end flags, so each continue is sent, and a failure after it
// is still held back by an earlier level_fail.
void TrackingManager::TrackLevelContinue(const std::string& failReason) {
    SendLevelFunnel("level_continue", LevelOutcomeParameters(failReason, 0));
}

void TrackingManager::TrackLevelEnd(bool success, const std::string& failReason) {
    // Shares its flag with TrackLevelQuit, so a level sends one level_end, from whichever of the
    // two is called first.
    if (m_levelEndTracked) return;
    m_levelEndTracked = true;
    std::string successText = success ? "true" : "false";
    SendLevelFunnel("level_end", {Str::Make(PARAM_PLAY_MODE, PlayMode()), Int::Make(PARAM_LEVEL, m_vardelLevel),
                                  Int::Make(PARAM_PLAYING_TIME, PlayingTime()), Int::Make(PARAM_REMAINING_TIME, 0),
                                  Int::Make(PARAM_TOTAL_GOALS_ACHIEVED, GoalsAchieved(success ? 1 : 0)),
                                  Str::Make(PARAM_FAIL_REASON, failReason), Str::Make(PARAM_SUCCESS, successText),
                                  Int::Make(PARAM_STAR_EARN, 0), Int::Make(PARAM_BAG_EARN, Progress().LevelCoin()),
                                  Str::Make(PARAM_PLACEMENT, Placement()), Str::Make(PARAM_HARD_LABEL, HardLabel())});
}

// Sends the same level_end event as TrackLevelEnd, with "quit" as a third success value beside
// "true" and "false" and with a fixed fail reason. After a reported win or loss it does nothing,
// so leaving the level then is not counted as quitting.
void TrackingManager::TrackLevelQuit() {
    if (m_levelEndTracked) return;
    m_levelEndTracked = true;
    SendLevelFunnel("level_end", {Str::Make(PARAM_PLAY_MODE, PlayMode()), Int::Make(PARAM_LEVEL, m_vardelLevel),
                                  Int::Make(PARAM_PLAYING_TIME, PlayingTime()), Int::Make(PARAM_REMAINING_TIME, 0),
                                  Int::Make(PARAM_TOTAL_GOALS_ACHIEVED, GoalsAchieved(0)),
                                  Str::Make(PARAM_FAIL_REASON, FAIL_REASON_QUIT), Str::Make(PARAM_SUCCESS, "quit"),
                                  Int::Make(PARAM_STAR_EARN, 0), Int::Make(PARAM_BAG_EARN, Progress().LevelCoin()),
                                  Str::Make(PARAM_PLACEMENT, Placement()), Str::Make(PARAM_HARD_LABEL, HardLabel())});
}

// The level is part of the event name and there are no parameters: level 12 sends "REPLAY_12".
void TrackingManager::Replay(int level) { SendDirect("REPLAY_" + std::to_string(level), {}); }

void TrackingManager::RestartLevelHelicopter(int level) {
    SendDirect("HELICOPTER_RESTART", {Int::Make(PARAM_GAME_LEVEL, level)});
}

// ---- In-level actions -----------------------------------------------------------------------

namespace {
// Stands in an empty text when no level name has been recorded yet, so the event keeps the
// parameter and its list holds no null pointer, which TrackingData would dereference.
TrackingParameterPtr OrEmpty(const TrackingParameterPtr& parameter, const char* name) {
    return parameter ? parameter : Str::Make(name, "");
}
}  // namespace

void TrackingManager::IngameAction(const std::string& ingameAction) {
    // Refreshes the cached name and mode from the current progress; the cutscene and hurt events
    // sent later reuse this level name.
    m_levelNameParam = Str::Make(PARAM_LEVEL_NAME, Progress().LevelName());
    m_modeParam = Str::Make(PARAM_LEVEL_MODE, ModeTypeName(Progress().ModePlaying()));
    TrackingData("INGAME_ACTION", CreateParametersIncludeRequired(
                                      {m_levelNameParam, m_modeParam, Str::Make(PARAM_INGAME_ACTION, ingameAction)}))
        .Tracking();
}

void TrackingManager::CutsceneStart(const std::string& timelineName) {
    TrackingData("CUTSCENE_START", CreateParametersIncludeRequired({OrEmpty(m_levelNameParam, PARAM_LEVEL_NAME),
                                                                    Str::Make(PARAM_FEATURE_NAME, timelineName)}))
        .Tracking();
}

void TrackingManager::CutsceneEnd(const std::string& timelineName) {
    TrackingData("CUTSCENE_END", CreateParametersIncludeRequired({OrEmpty(m_levelNameParam, PARAM_LEVEL_NAME),
                                                                  Str::Make(PARAM_FEATURE_NAME, timelineName)}))
        .Tracking();
}

// The general name goes out as the feature name and the in-game name as the text value; the damage
// is sent as an integer under PARAM_HP.
void TrackingManager::PlayerHurt(const std::string& generalName, const std::string& ingameName, int exactlyDamage) {
    TrackingData("PLAYER_HURT",
                 CreateParametersIncludeRequired(
                     {OrEmpty(m_levelNameParam, PARAM_LEVEL_NAME), Str::Make(PARAM_FEATURE_NAME, generalName),
                      Str::Make(PARAM_STR_VALUE, ingameName), Int::Make(PARAM_HP, exactlyDamage)}))
        .Tracking();
}

namespace {
// Common form of the events that name one feature: the required parameters followed by the feature
// name.
void FeatureEvent(const std::string& name, const std::string& featureName) {
    TrackingData(name, TrackingManager::CreateParametersIncludeRequired(
                           {TrackingStringParameter::Make(TrackingManager::PARAM_FEATURE_NAME, featureName)}))
        .Tracking();
}
}  // namespace

void TrackingManager::MaskOpen(const std::string& featureName) { FeatureEvent("MASK_OPEN", featureName); }
void TrackingManager::MaskClose(const std::string& featureName) { FeatureEvent("MASK_CLOSE", featureName); }
void TrackingManager::Tutorial(const std::string& featureName) { FeatureEvent("TUTORIAL", featureName); }
void TrackingManager::TutorialClose(const std::string& featureName) { FeatureEvent("TUTORIAL_CLOSE", featureName); }
// These tap events go out by name alone, without the required parameters that FeatureEvent adds.
void TrackingManager::DetailLv0TapLeft() { SendDirect("LV0_TAP_LEFT", {}); }
void TrackingManager::DetailLv0TapRight() { SendDirect("LV0_TAP_RIGHT", {}); }
void TrackingManager::DetailLv0TapJump() { SendDirect("LV0_TAP_JUMP", {}); }
void TrackingManager::DetailLv0TapShoot() { SendDirect("LV0_TAP_SHOOT", {}); }

// ---- Screens, buttons and the meta game -----------------------------------------------------

void TrackingManager::LoadingStart() { SendDirect("LOADING_START", {}); }
void TrackingManager::LoadingEnd() { SendDirect("LOADING_FINISH", {}); }
// The feature becomes part of the event name: "SHOP" sends "IMPRESSION_BTN_SHOP" with the required
// parameters. Each new feature name therefore makes a new event.
void TrackingManager::ButtonImpression(const std::string& featureName) { Tracking("IMPRESSION_BTN_" + featureName); }
void TrackingManager::PopupImpression(const std::string& featureName) { Tracking("IMPRESSION_POPUP_" + featureName); }
void TrackingManager::TreasureOpen() { SendDirect("TREASURE_OPEN", {}); }
void TrackingManager::SpecialShopOpen() { SendDirect("SPECIAL_SHOP_OPEN", {}); }
void TrackingManager::SpecialShopBuyLive() { SendDirect("SPECIAL_SHOP_BUY_LIVE", {}); }
void TrackingManager::FreeSpinInGame() { SendDirect("FREE_SPIN_INGAME", {}); }
void TrackingManager::UnlockSkin(int skinId) { SendDirect("UNLOCK_SKIN", {Int::Make(PARAM_SKIN, skinId)}); }
void TrackingManager::UnlockWeapon(int weaponId) { SendDirect("UNLOCK_WEAPON", {Int::Make(PARAM_SKIN, weaponId)}); }

void TrackingManager::BuyTheme(const std::string& decoName, const std::string& decoData) {
    SendDirect("BUY_THEME", {Str::Make(PARAM_DECO_NAME, decoName), Str::Make(PARAM_DECO_ID, decoData)});
}

void TrackingManager::ChallengePlay() { SendDirect("CHALLENGE_PLAY", {}); }

// Level 3 sends "CHALLENGE_PLAY_LV3", so the level is read from the event name and not from a
// parameter.
void TrackingManager::ChallengePlayLevel(int challengeLevel) {
    SendDirect("CHALLENGE_PLAY_LV" + std::to_string(challengeLevel), {});
}

void TrackingManager::ChallengeRiviveCoin(int coins) {
    SendDirect("CHALLENGE_REVIVE_COIN", {Int::Make(PARAM_CHALLENGE_RIVIVE, coins)});
}

void TrackingManager::DetailChallengeNextWave(int level, const std::string& challengeLevel, int wave) {
    // The level and the wave are made as string parameters here, unlike the integer level of
    // RestartLevelHelicopter.
    SendDirect("CHALLENGE_NEXT_WAVE",
               {Str::Make(PARAM_GAME_LEVEL, level), Str::Make(PARAM_CHALLENGE_LEVEL, challengeLevel),
                Str::Make(PARAM_WAVE_GAME, wave)});
}

void TrackingManager::ImpressionButtonReplayAutoFire(int worldIndex, int times, const std::string& type) {
    SendDirect("IMPRESSION_REPLAY_AUTOFIRE",
               {Str::Make(PARAM_WORLD_INDEX, worldIndex), Str::Make(PARAM_TIMES, times), Str::Make(PARAM_TYPE, type)});
}

// ---- Ads ------------------------------------------------------------------------------------

void TrackingManager::NoAdAvailableImpression(const std::string& placement) {
    // The placement travels as the feature name parameter, so the event name is the same for all
    // placements.
    FeatureEvent("IMPRESSION_NO_AD_AVAILABLE", placement);
}

void TrackingManager::WatchAdImpression(const std::string& placement) { Tracking("IMPRESSION_WATCH_AD_" + placement); }
// Here the placement is in the event name: "SHOP_COIN" from PopupWatchAds sends
// "WATCH_AD_SHOP_COIN".
void TrackingManager::WatchAd(const std::string& placement) { Tracking("WATCH_AD_" + placement); }
void TrackingManager::VideoRewardShow() { SendDirect("rewarded_show", {}); }
void TrackingManager::VideoRewardComplete() { SendDirect("rewarded_show_complete", {}); }

// Reduces the ad formats to a few common names without regard to case: "Mrec" gives "banner" and
// "AppOpen" gives "interstitial". An unknown format is passed on in lower case, and an empty one
// stays empty.
std::string TrackingManager::MapAdFormat(const std::string& adFormat) {
    if (adFormat.empty()) return adFormat;
    std::string upper = Upper(adFormat);
    if (upper == "INTER" || upper == "INTERSTITIAL" || upper == "APPOPEN") return "interstitial";
    if (upper == "REWARDED" || upper == "REWARDED_INTER" || upper == "REWARDED_INTERSTITIAL") return "rewarded_video";
    if (upper == "BANNER" || upper == "LEADER" || upper == "MREC") return "banner";
    if (upper == "NATIVE") return "native";
    return Lower(adFormat);
}

// Reports one ad impression in three steps: the impression events, the AppsFlyer revenue report,
// and the detailed revenue event with the lifetime total. Without a unit id or ad info nothing is
// sent or stored.
void TrackingManager::MaxAdsImpression(const std::string& adUnitId, const sdk::MediationSdk::AdInfo* adInfo) {
    if (adUnitId.empty() || !adInfo) return;
    // Zero, negative and NaN revenue all fail the comparison and become 0, so the lifetime total
    // below cannot fall.
    double revenue = adInfo->revenue > 0.0 ? adInfo->revenue : 0.0;

    TrackingParameters impression = {Str::Make(PARAM_AD_PLATFORM, "applovinmax"),
                                     Str::Make(PARAM_AD_SOURCE, adInfo->networkName),
                                     Str::Make(PARAM_AD_UNIT_NAME, adInfo->adUnitIdentifier),
                                     Str::Make(PARAM_AD_FORMAT, adInfo->adFormat),
                                     Str::Make(PARAM_CURRENCY, "USD"),
                                     Dbl::Make(PARAM_VALUE, revenue),
                                     Str::Make(PARAM_PRECISION, adInfo->revenuePrecision)};
    FirebaseParameters firebase(impression.size());
    AppsFlyerParameters appsFlyer;
    analytics::QELTMap kit;
    for (size_t i = 0; i < impression.size(); ++i) {
        impression[i]->AddParams(i, firebase, appsFlyer);
        kit.Set(impression[i]->parameterName(), impression[i]->rawValue());
    }
    QueueAppsFlyer("ad_impression", appsFlyer);
    // Firebase and the kit receive the impression under two names, AppsFlyer under one. The forms
    // are passed as copies because they are used again.
    QueueFirebase("ad_impression", firebase);
    QueueFirebase("ad_impression_qelt", firebase);
    analytics::QELTTracking::LogEvent("ad_impression", kit);
    analytics::QELTTracking::LogEvent("ad_impression_qelt", kit);

    sdk::AppsFlyerSdk::AdRevenue report;
    report.monetizationNetwork = "applovinmax";
    report.mediationNetwork = "ApplovinMax";
    report.currency = "USD";
    report.revenue = revenue;
    report.additionalParameters = {
        {"ad_unit", adUnitId}, {"ad_type", adInfo->networkName}, {"placement", adInfo->placement}};
    // Goes to the SDK at once and not through the queue, so it can arrive before the ad_impression
    // event queued above.
    sdk::AppsFlyerSdk::Get().LogAdRevenue(report);

    // The total is stored before the next event is built, because that event reads it back from
    // the settings: a stored 2.0 and a revenue of 0.5 report 2.5.
    float lifetime = engine::SettingsStore::GetFloat(PREF_LIFETIME_AD_REVENUE, 0.0f) + static_cast<float>(revenue);
    engine::SettingsStore::SetFloat(PREF_LIFETIME_AD_REVENUE, lifetime);
    engine::SettingsStore::Save();

    // The final false keeps this event from AppsFlyer, which already has the revenue from the
    // report above. The value is sent twice, as it is and times a million, so 0.5 also goes out as
    // 500000.
    SendDirect(
        "ad_revenue_sdk",
        {Str::Make(PARAM_AD_FORMAT, MapAdFormat(adInfo->adFormat)), Str::Make(PARAM_PLACEMENT, Placement()),
         Str::Make(PARAM_LOCATION, adInfo->placement), Str::Make(PARAM_AD_NETWORK, adInfo->networkName),
         Str::Make(PARAM_CREATIVE_ID, adInfo->creativeIdentifier), Dbl::Make(PARAM_VALUE, revenue),
         Str::Make(PARAM_INSTANCE_ID, adInfo->networkPlacement), Str::Make(PARAM_PRECISION, adInfo->revenuePrecision),
         Dbl::Make(PARAM_VALUE_MICROS, revenue * 1000000.0), Str::Make(PARAM_CURRENCY, "USD"),
         Str::Make(PARAM_AD_UNIT_IDENTIFIER, adUnitId),
         Dbl::Make(PARAM_LIFETIME_REVENUE,
                   static_cast<double>(engine::SettingsStore::GetFloat(PREF_LIFETIME_AD_REVENUE, 0.0f))),
         Str::Make(PARAM_MEDIATION_TYPE, "max"), Str::Make(PARAM_PLAY_MODE, PlayMode()),
         Int::Make(PARAM_LEVEL, m_vardelLevel), Int::Make(PARAM_LOGIN_INDEX, Progress().GetLoginIndex()),
         Int::Make(PARAM_SESSION_INDEX, SessionIndex()), Int::Make(PARAM_GAME_LEVEL, Progress().GetMapLevel())},
        false);
}

// ---- User properties ------------------------------------------------------------------------

void TrackingManager::SetUserProperty(const std::string& name, const std::string& value) {
    // User properties bypass the event queues and are handed to ServiceHooks at once.
    ServiceHooks::AddFirebaseUserProperty(name, value);
}

void TrackingManager::SetAttributionId(const std::string& id) { SetUserProperty("attribution_id", id); }

void TrackingManager::SetVendorId(const std::string& id) { SetUserProperty("vendor_id", id); }

}  // namespace game
