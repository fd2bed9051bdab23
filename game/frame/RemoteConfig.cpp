/*
 * Keeps the game's tunable values in static fields, filled first from the stored settings and then
 * from Firebase Remote Config. Awake loads the cached numbers and waits for the Firebase event;
 * from there the path runs through the dependency check, the defaults, a fetch, the activation and
 * a parse that goes key by key. One table of number keys drives the cache, the defaults, the parse
 * and the reset, while lists and JSON records have parse functions of their own. m_ready turns
 * true at the end of the failed path as well as the good one, and releases the user properties
 * that wait for it.
 */
#include "game/frame/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Guid.h"
#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/AppLogger.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/SystemController.h"
#include "game/frame/WeaponStats.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseCrashlytics.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace game {

using engine::Log;
using engine::SettingsStore;
using RC = RemoteConfig;

namespace {

/// The values a remote whole number may take: what the game can run (a counter added to or a
/// time waited for never overflows). Beyond them a value is clamped, with a warning.
struct Range {
    int low;
    int high;
};
/// A map level: the list is played again and again, but never this far.
constexpr Range LEVEL{-1, 1'000'000};
// Thirty days: 30 * 24 * 3600 = 2,592,000 seconds.
constexpr Range SECONDS{0, 30 * 24 * 3600};
// At most ten minutes.
constexpr Range MILLISECONDS{0, 600'000};
/// A price or reward in coins; -1 is "the built-in price".
constexpr Range COINS{-1, 1'000'000};
constexpr Range PERCENT{0, 100};
constexpr Range CHOICE{0, 1000};
// Fills the range of a boolean key; neither ParseNumber nor ReloadCache applies it to a flag.
constexpr Range FLAG{0, 1};

/// A remote key whose value is one number or boolean, parsed into its field and cached in the
/// stored settings under the key. `pushed` is the default given to the service; none means the
/// field's value at that moment.
struct NumberKey {
    const char* key;
    // Either `number` or `flag` is set, by Int or Bool below. The code that uses the table tests
    // `flag` to choose and dereferences `number` otherwise without a check.
    int* number = nullptr;
    bool* flag = nullptr;
    // The value ResetDefaults puts back; it takes no part in the defaults given to the service.
    int initial = 0;
    std::optional<int> pushed;
    Range range = FLAG;
};

NumberKey Int(const char* key, int& field, int initial, Range range, std::optional<int> pushed = std::nullopt) {
    return {key, &field, nullptr, initial, pushed, range};
}

// Booleans are kept as 1 and 0 so that both kinds fit one table; an absent `pushed` stays absent
// instead of turning into false.
NumberKey Bool(const char* key, bool& field, bool initial, std::optional<bool> pushed = std::nullopt) {
    std::optional<int> pushedInt;
    if (pushed) pushedInt = *pushed ? 1 : 0;
    return {key, nullptr, &field, initial ? 1 : 0, pushedInt, FLAG};
}

// Built at the first call and unchanged after, so the pointers FindNumberKey returns stay valid. A
// new key belongs both here and in PARSE_ORDER: with this entry alone it would be cached and given
// a default, but never parsed. `initial` and `pushed` may differ: levelShowInterstitialBack resets
// to 3, while the service is given 15 and returns that when the server has no value.
const std::vector<NumberKey>& NumberKeys() {
    static const std::vector<NumberKey> keys = {
        Bool(RC::KEY_FORCE_PLAY_BEGIN, RC::forcePlayBegin, true, true),
        Int(RC::KEY_TIME_DELAY_NOTHANKS, RC::timeDelayNothanks, 0, MILLISECONDS, 2),
        Int(RC::KEY_SHOW_POPUP_RATE_US, RC::levelShowPopupRateUs, 10, LEVEL),
        Bool(RC::KEY_IS_SHOW_IN_APP_REVIEW, RC::showInAppReview, true),
        Int(RC::KEY_SHOW_X2_LEVEL_REWARD, RC::levelShowX2Reward, 5, LEVEL, 5),
        Bool(RC::KEY_SHOW_NO_INTERNET, RC::showNoInternet, true),
        Int(RC::KEY_LEVEL_SHOW_NO_INTERNET, RC::levelShowNoInternet, 5, LEVEL),
        Int(RC::KEY_SHOW_DAILY_REWARD, RC::levelShowDailyReward, 3, LEVEL, 3),
        Int(RC::KEY_TIME_TRY_WEAPON, RC::timeTryWeaponMax, 60, SECONDS, 60),
        Int(RC::KEY_TIME_TRY_WEAPON_CHALLENGE, RC::timeTryWeaponChallengeMax, 60, SECONDS, 60),
        Int(RC::KEY_CHEST_REWARD, RC::chestReward, 1000, COINS, 1000),
        Int(RC::KEY_CHEST_HAVE_BEST_PRIZE, RC::chestHaveBestPrize, 0, CHOICE, 0),
        Int(RC::KEY_CHEST_CD_TIME, RC::chestCountDownTime, 300, SECONDS, 300),
        Int(RC::KEY_TIME_FREE_SPIN, RC::timeFreeSpin, 43200, SECONDS, 43200),
        Int(RC::KEY_NOT_BACK_TO_MAIN, RC::levelBackToMain, 2, LEVEL, 2),
        Int(RC::KEY_SHOW_BUTTON_PAUSE_AT_LEVEL, RC::levelShowButtonPause, 3, LEVEL),
        Bool(RC::KEY_SHOW_SPIN_INGAME_AUTO, RC::showSpinInGameAuto, false),
        Bool(RC::KEY_USE_AUTO_SHOOT, RC::showAutoShoot, false),
        Bool(RC::KEY_USE_BANNER_ADAPTIVE, RC::useBannerAdaptive, true),
        Int(RC::KEY_COST_COIN_AUTOFIRE, RC::costCoinAutoFire, -1, COINS),
        Bool(RC::KEY_SHOW_WEAPON_INGAME_AUTOFIRE, RC::showWeaponIngameAutoFire, false),
        Bool(RC::KEY_CUTSCENE_LEVEL_0, RC::hideCutsceneLevel0, false),
        Int(RC::KEY_BACKGROUND_LOADING_ID, RC::backgroundLoadingID, 0, CHOICE),
        Int(RC::KEY_ASSIST_FROM_LEVEL, RC::assistFromLevel, 12, LEVEL),
        Int(RC::KEY_ASSIST_TO_LEVEL, RC::assistToLevel, 23, LEVEL),
        Int(RC::KEY_ASSIST_DAMAGE_PCT, RC::assistDamagePct, 75, PERCENT),
        Int(RC::KEY_ASSIST_MAX_HIT_PCT, RC::assistMaxHitPct, 50, PERCENT),
        Int(RC::KEY_ASSIST_FAIL_STEP_PCT, RC::assistFailStepPct, 10, PERCENT),
        Int(RC::KEY_ASSIST_MIN_DAMAGE_PCT, RC::assistMinDamagePct, 50, PERCENT),
        Int(RC::KEY_SHOW_INTER_AT_LEVEL, RC::levelShowInterstitial, 4, LEVEL, 4),
        Int(RC::KEY_SHOW_INTER_POPUP_BACK_AT_LEVEL, RC::levelShowInterPopupBack, 1, LEVEL),
        Int(RC::KEY_SHOW_INTER_BACK_GACHA_INGAME_AT_LEVEL, RC::levelShowInterGachaIngameBack, 1, LEVEL),
        Int(RC::KEY_LEVEL_SHOW_INTER_FAIL, RC::levelShowInterFail, 1, LEVEL),
        Int(RC::KEY_LEVEL_SHOW_INTER_PLAY, RC::levelShowInterPlay, 1, LEVEL),
        Int(RC::KEY_TIME_DELAY_BREAK, RC::timeDelayInterBreak, 2, SECONDS),
        Int(RC::KEY_SHOW_INTER_ON_RESUME_AT_LEVEL, RC::levelShowInterstitialResume, 5, LEVEL, 5),
        Bool(RC::KEY_SHOW_ADS_BANNER, RC::showAdBanner, true, true),
        Bool(RC::KEY_SHOW_ADS_BANNER_INGAME, RC::showAdBannerIngame, true, true),
        Bool(RC::KEY_SHOW_AD_INTERS_FACEBOOK, RC::showIntersNextLevel, true, true),
        Int(RC::KEY_TIME_BETWEEN_INTER_BACK, RC::timeShowInterstitial, 60, SECONDS),
        Int(RC::KEY_LEVEL_SHOW_INTER_BACK, RC::levelShowInterstitialBack, 3, LEVEL, 15),
        Bool(RC::KEY_SHOW_APP_OPEN, RC::showAppOpen, false),
    };
    return keys;
}

// Compares the text, not the pointers, as `key` is a string_view. A nullptr sends ParseKey on to
// the lists and JSON records.
const NumberKey* FindNumberKey(std::string_view key) {
    for (const NumberKey& entry : NumberKeys()) {
        if (key == entry.key) return &entry;
    }
    return nullptr;
}

/// The order in which the parse reads the keys.
constexpr const char* PARSE_ORDER[] = {
    RC::KEY_USE_BANNER_ADAPTIVE,
    RC::KEY_SHOW_APP_OPEN,
    RC::KEY_SHOW_INTER_AT_LEVEL,
    RC::KEY_SHOW_INTER_POPUP_BACK_AT_LEVEL,
    RC::KEY_SHOW_INTER_BACK_GACHA_INGAME_AT_LEVEL,
    RC::KEY_LEVEL_SHOW_INTER_FAIL,
    RC::KEY_LEVEL_SHOW_INTER_PLAY,
    RC::KEY_TIME_DELAY_BREAK,
    RC::KEY_MAP_SORT_ORDER,
    RC::KEY_SHOW_SPECIAL_SHOP,
    RC::KEY_TIME_DELAY_NOTHANKS,
    RC::KEY_FORCE_PLAY_BEGIN,
    RC::KEY_SHOW_POPUP_RATE_US,
    RC::KEY_SHOW_X2_LEVEL_REWARD,
    RC::KEY_SHOW_INTER_ON_RESUME_AT_LEVEL,
    RC::KEY_SHOW_ADS_BANNER,
    RC::KEY_SHOW_ADS_BANNER_INGAME,
    RC::KEY_SHOW_NO_INTERNET,
    RC::KEY_SHOW_DAILY_REWARD,
    RC::KEY_SHOW_AD_INTERS_FACEBOOK,
    RC::KEY_TIME_TRY_WEAPON,
    RC::KEY_CHEST_REWARD,
    RC::KEY_LEVEL_TEST_LIST,
    RC::KEY_CHEST_HAVE_BEST_PRIZE,
    RC::KEY_CHEST_CD_TIME,
    RC::KEY_TIME_BETWEEN_INTER_BACK,
    RC::KEY_LEVEL_SHOW_INTER_BACK,
    RC::KEY_TIME_TRY_WEAPON_CHALLENGE,
    RC::KEY_NOT_BACK_TO_MAIN,
    RC::KEY_TIME_FREE_SPIN,
    RC::KEY_SHOW_BUTTON_PAUSE_AT_LEVEL,
    RC::KEY_SHOW_SPIN_INGAME_AUTO,
    RC::KEY_LEVEL_SHOW_NO_INTERNET,
    RC::KEY_IS_SHOW_IN_APP_REVIEW,
    RC::KEY_WEAPON_STAT,
    RC::KEY_USE_AUTO_SHOOT,
    RC::KEY_COST_COIN_AUTOFIRE,
    RC::KEY_SHOW_WEAPON_INGAME_AUTOFIRE,
    RC::KEY_CUTSCENE_LEVEL_0,
    RC::KEY_HOME_FEATURE_UNLOCK,
    RC::KEY_BACKGROUND_LOADING_ID,
    RC::KEY_ASSIST_FROM_LEVEL,
    RC::KEY_ASSIST_TO_LEVEL,
    RC::KEY_ASSIST_DAMAGE_PCT,
    RC::KEY_ASSIST_MAX_HIT_PCT,
    RC::KEY_ASSIST_FAIL_STEP_PCT,
    RC::KEY_ASSIST_MIN_DAMAGE_PCT,
};

constexpr size_t LOGGED_VALUE_CHARS = 80;

/// A remote text as it may appear in a log line: shortened.
std::string Shown(std::string_view text) {
    if (text.size() <= LOGGED_VALUE_CHARS) return std::string(text);
    return std::string(text.substr(0, LOGGED_VALUE_CHARS)) + "...";
}

// Only logs; what keeps the old value is that the callers return or go on without writing.
void WarnSkipped(std::string_view key, std::string_view value, std::string_view why) {
    Log::Warning("RemoteConfig: \"" + std::string(key) + "\" = \"" + Shown(value) + "\" is skipped (" +
                 std::string(why) + "); the value stays as it was");
}

std::optional<int> ReadWholeNumber(std::string_view text) {
    if (auto value = DecimalText::ParseInt(text)) return value;
    // A text the int parse refuses gets a second try in 64 bits. The limits are checked before the
    // cast, so 3000000000 gives none instead of a wrapped value.
    auto wide = DecimalText::ParseInt64AnyStyle(text);
    if (wide && *wide >= INT_MIN && *wide <= INT_MAX) return static_cast<int>(*wide);
    return std::nullopt;
}

std::optional<bool> ReadBoolean(std::string_view text) {
    // Case and outer spaces do not matter, so " TRUE " is true; an empty text is neither and gives
    // none.
    std::string lower(DecimalText::Trim(text));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (lower == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off"}) {
        if (lower == no) return false;
    }
    return std::nullopt;
}

/// The pieces of a ',' separated list, trimmed, without empty ones.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Equality is allowed so that the piece after a final comma is looked at too. "a, ,b," has 6
    // characters: the pieces start at 0, 2, 4 and 6, the blank and the empty one are dropped, and
    // start 7 ends the loop with "a" and "b".
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = DecimalText::Trim(text.substr(start, end - start));
        if (!piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

// Cuts each occurrence, not just one at the front, and searches on from the cut, where the next
// characters have moved up. `part` must not be empty: an empty text is found at every position,
// and the loop would not end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

std::string NumberText(const NumberKey& entry, int value) {
    if (entry.flag) return value ? "true" : "false";
    return DecimalText::FromInt(value);
}

/// The value held to the key's range; a value beyond it is logged.
int Bounded(const NumberKey& entry, int value, std::string_view from) {
    const int bounded = std::clamp(value, entry.range.low, entry.range.high);
    if (bounded != value) {
        Log::Warning("RemoteConfig: \"" + std::string(entry.key) + "\" = " + std::to_string(value) + " " +
                     std::string(from) + " is out of range; " + std::to_string(bounded) + " is used");
    }
    return bounded;
}

void ParseNumber(const NumberKey& entry, const std::string& text) {
    if (entry.flag) {
        std::optional<bool> value = ReadBoolean(text);
        if (!value) return WarnSkipped(entry.key, text, "not a boolean");
        *entry.flag = *value;
        // Stored as 1 or 0, because ReloadCache takes only 1 as true.
        SettingsStore::SetInt(entry.key, *value ? 1 : 0);
    } else {
        std::optional<int> value = ReadWholeNumber(text);
        if (!value) return WarnSkipped(entry.key, text, "not a 32-bit whole number");
        *entry.number = Bounded(entry, *value, "from the server");
        // Stores the bounded number, not the server's. A text that does not parse has returned
        // above, so it leaves the cache alone too.
        SettingsStore::SetInt(entry.key, *entry.number);
    }
}

void ParseMapSortOrder(const std::string& text) {
    std::vector<std::string> order = SplitList(text);
    // The default given for this key is an empty text, which leaves the level order as it is.
    if (order.empty()) return;
    LevelConfig* levels = LevelConfig::instance.Get();
    if (!levels) {
        Log::Warning("RemoteConfig: no level list exists; the remote level order is not applied");
        return;
    }
    levels->UpdateSortDefault(order);
}

// The text lists further remote keys. Each names a level behind RC::LEVEL_TEST_PREFIX, and its
// value names the substitute: the key of level A with the value B gives the pair A, B. Both must
// pass as catalog names, and a key without a value is passed over silently.
void ParseLevelTestList(const sdk::FirebaseRemoteConfig& remote, const std::string& text) {
    std::map<std::string, std::string> substitutes;
    for (const std::string& key : SplitList(text)) {
        const std::string value(DecimalText::Trim(remote.GetValue(key).StringValue()));
        if (value.empty()) continue;
        const std::string level = RemoveAll(key, RC::LEVEL_TEST_PREFIX);
        if (!LevelConfig::IsCatalogKeyName(level) || !LevelConfig::IsCatalogKeyName(value)) {
            WarnSkipped(key, value, "not a level name");
            continue;
        }
        // emplace does not overwrite, so the first substitute of a level stays.
        if (!substitutes.emplace(level, value).second) {
            WarnSkipped(key, value, "level \"" + level + "\" is substituted already");
        }
    }
    // Replaces the whole map in one step, so an empty list clears the earlier substitutes.
    RC::testLevels = std::move(substitutes);
}

/// Reads JSON text into a new record; none (logged) when it does not parse or has members of
/// the wrong kind.
template <class T>
std::optional<T> ReadJsonRecord(const char* key, const std::string& text) {
    // The text is stored to be read again at the next start, and it comes from the server.
    constexpr size_t MAX_RECORD_CHARS = 64 * 1024;
    // Size and depth are checked before the parser sees the text, which bounds its work and its
    // nesting.
    if (text.size() > MAX_RECORD_CHARS) {
        WarnSkipped(key, text, "longer than " + std::to_string(MAX_RECORD_CHARS) + " characters");
        return std::nullopt;
    }
    if (!engine::JsonDepth::Within(text)) {
        WarnSkipped(key, text, "nested deeper than " + std::to_string(engine::JsonDepth::MAX_DEPTH) + " levels");
        return std::nullopt;
    }
    nlohmann::json json;
    std::string error;
    if (!engine::JsonRecord::ParseText(text, json, error)) {
        WarnSkipped(key, text, "not JSON: " + error);
        return std::nullopt;
    }
    // A separate record, so a failed read cannot leave the live one half filled.
    T record{};
    std::vector<std::string> problems;
    // One bad member rejects the whole record, even when Read itself succeeds. An empty problem
    // list inside this branch means that Read refused the value as a whole.
    if (!engine::JsonRecord::Read(json, record, &problems) || !problems.empty()) {
        WarnSkipped(key, text, problems.empty() ? "not a JSON object" : problems.front());
        return std::nullopt;
    }
    return record;
}

void ParseWeaponStat(const std::string& text) {
    std::optional<WeaponStats> stats = ReadJsonRecord<WeaponStats>(RC::KEY_WEAPON_STAT, text);
    if (!stats) return;
    // Stored only after a good read, and as it was sent: the limits below change the records in
    // memory, not this text.
    SettingsStore::SetString(RC::KEY_WEAPON_STAT, text);
    std::map<int, WeaponInfo> byId;
    for (WeaponInfo& weapon : stats->weapons) {
        GameConfigObject::HoldToLimits(weapon, std::string("RemoteConfig: \"") + RC::KEY_WEAPON_STAT + "\"");
        byId.emplace(weapon.id, weapon);  // the first of an id wins
    }
    RC::weaponStats = std::move(byId);
}

void ParseHomeFeatureUnlock(const std::string& text) {
    auto features = ReadJsonRecord<HomeFeatureUnlockRemoteConfig>(RC::KEY_HOME_FEATURE_UNLOCK, text);
    if (!features) return;
    // Pointers, so that the clamp changes the record itself. A new feature has to join this list
    // to be held to LEVEL, where -7 becomes -1 and 12 stays.
    for (UnlockLevelConfig* feature : {&features->luckySpin, &features->weapon, &features->shop, &features->chest,
                                       &features->challenge, &features->autoFire}) {
        const int held = std::clamp(feature->levelUnlock, LEVEL.low, LEVEL.high);
        if (held != feature->levelUnlock) {
            Log::Warning("RemoteConfig: \"" + std::string(RC::KEY_HOME_FEATURE_UNLOCK) + "\": level " +
                         std::to_string(feature->levelUnlock) + " is out of range; " + std::to_string(held) +
                         " is used");
            feature->levelUnlock = held;
        }
    }
    // Assigned after the loop, so the live record never holds a level out of range.
    RC::homeFeatureUnlockRemoteConfig = *features;
}

// The number table is tried first, then the other keys are matched by name. A key added to
// PARSE_ORDER needs an entry there or a branch here, or it ends at the error below.
void ParseKey(const sdk::FirebaseRemoteConfig& remote, std::string_view key) {
    const std::string text = remote.GetValue(std::string(key)).StringValue();
    if (const NumberKey* entry = FindNumberKey(key)) return ParseNumber(*entry, text);
    if (key == RC::KEY_MAP_SORT_ORDER) return ParseMapSortOrder(text);
    if (key == RC::KEY_SHOW_SPECIAL_SHOP) {
        // An empty text gives an empty list, so here it clears the levels instead of keeping them.
        RC::levelsSpecialShop = SplitList(text);
        return;
    }
    if (key == RC::KEY_LEVEL_TEST_LIST) return ParseLevelTestList(remote, text);
    if (key == RC::KEY_WEAPON_STAT) return ParseWeaponStat(text);
    if (key == RC::KEY_HOME_FEATURE_UNLOCK) return ParseHomeFeatureUnlock(text);
    Log::Error("RemoteConfig: no parse rule for \"" + std::string(key) + "\"");
}

}  // namespace

void RemoteConfig::Awake() {
    // The first instance stays. A second one returns before it loads or subscribes, so it cannot
    // start a fetch of its own.
    if (m_instance && m_instance.Get() != this) {
        Log::Warning("RemoteConfig: a remote configuration exists already; the one on '" + gameObject().name +
                     "' is removed");
        engine::Destroy(this);
        return;
    }
    m_instance = this;
    engine::Engine::DontDestroyOnLoad(gameObject());
    // Comes before the subscription, so the fields already hold the cached values while the fetch
    // is under way, and keep them if it never gets going.
    ReloadCache();
    SystemController::initFirebaseEvent.Add(this, &RemoteConfig::OnInitFirebase);
}

// A key never stored keeps the field's current value, since that is passed as the default. Numbers
// are bounded again because the settings may hold one beyond the present limits; a flag is true
// only for a stored 1.
void RemoteConfig::ReloadCache() {
    for (const NumberKey& entry : NumberKeys()) {
        if (entry.flag) {
            *entry.flag = SettingsStore::GetInt(entry.key, *entry.flag ? 1 : 0) == 1;
        } else {
            *entry.number = Bounded(entry, SettingsStore::GetInt(entry.key, *entry.number), "in the stored settings");
        }
    }
}

void RemoteConfig::OnInitFirebase() {
    if (m_started) {
        Log::Warning("RemoteConfig: the remote configuration has been started already; there is one fetch a run");
        return;
    }
    // Set before the asynchronous check, so a second event during it is refused too.
    m_started = true;
    // The check may end after this component is destroyed; the Ref then gives null, where a
    // captured `this` would dangle.
    engine::Ref<RemoteConfig> facade(this);
    sdk::FirebaseApp::Get().CheckAndFixDependencies([facade](sdk::FirebaseApp::DependencyStatus status) {
        OnDependencies(status == sdk::FirebaseApp::DependencyStatus::Available, sdk::FirebaseApp::StatusName(status),
                       facade);
    });
}

void RemoteConfig::OnDependencies(bool available, const std::string& statusName, engine::Ref<RemoteConfig> facade) {
    if (!available) {
        // Ready, but without Firebase: waiting user properties wake, find m_firebaseInitialized
        // false and end, instead of waiting for ever.
        m_ready = true;
        Log::Error("Could not resolve all Firebase dependencies: " + statusName);
        return;
    }
    SystemController::firebaseReady = true;
    sdk::AppsFlyerSdk::Get().NotifyFirebaseInitialized();
    SetUserId();
    // The defaults go in before the fetch, so the parse finds a text for each key of PARSE_ORDER
    // even when the fetch fails.
    sdk::FirebaseRemoteConfig::Get().SetDefaults(DefaultValues());
    StartFetch();
    // The handlers need a living component; the fetch above does not and goes on without one.
    if (RemoteConfig* self = facade.Get()) {
        sdk::FirebaseMessaging& messaging = sdk::FirebaseMessaging::Get();
        messaging.onTokenReceived.Add(self, &RemoteConfig::OnTokenReceived);
        messaging.onMessageReceived.Add(self, &RemoteConfig::OnMessageReceived);
        messaging.Register();
    }
    m_firebaseInitialized = true;
}

// Keeps one id from run to run: a stored GUID is used again, while an empty or malformed text is
// replaced by a new one. Analytics and crash reports get the same id, so their records can be
// matched.
void RemoteConfig::SetUserId() {
    std::string id = SettingsStore::GetString(PREF_FIREBASE_UID, "");
    if (!engine::Guid::IsValid(id)) {
        if (!id.empty()) Log::Warning("RemoteConfig: the stored user id is not a GUID; a new one is made");
        id = engine::Guid::NewString();
    }
    sdk::FirebaseAnalytics::Get().SetUserId(id);
    // Calls AddUserProperty directly: AddFirebaseUserProperty would wait for m_ready, which the
    // start-up sets only later.
    AddUserProperty(GameConstant::FIREBASE_PROPERTY_USER_ID_PROP, id);
    sdk::FirebaseCrashlytics::Get().SetUserId(id);
    SettingsStore::SetString(PREF_FIREBASE_UID, id);
}

std::map<std::string, std::string> RemoteConfig::DefaultValues() {
    std::map<std::string, std::string> defaults;
    for (const NumberKey& entry : NumberKeys()) {
        // ReloadCache has run by now, so a key without `pushed` falls back to its cached value: a
        // cached 7 in levelShowPopupRateUs is given as "7", while levelShowX2Reward is given as
        // "5" whatever its field holds.
        const int current = entry.flag ? (*entry.flag ? 1 : 0) : *entry.number;
        defaults[entry.key] = NumberText(entry, entry.pushed.value_or(current));
    }
    defaults[KEY_MAP_SORT_ORDER] = "";
    defaults[KEY_LEVEL_TEST_LIST] = "";
    defaults[KEY_WEAPON_STAT] = "{}";
    defaults[KEY_HOME_FEATURE_UNLOCK] = engine::JsonRecord::ToText(homeFeatureUnlockRemoteConfig);
    defaults[KEY_SHOW_SPECIAL_SHOP] = "";
    defaults[KEY_SHOW_DECOR] = "false";
    return defaults;
}

void RemoteConfig::StartFetch() {
    sdk::FirebaseRemoteConfig::Get().Fetch(0.0, [](bool fetched) {
        if (!fetched)
            Log::Warning("RemoteConfig: the fetch failed; the values activated before, or the defaults, apply");
        // Runs after a failed fetch too and ignores what the activation returns, because the parse
        // is what reports the configuration as loaded and sets m_ready.
        sdk::FirebaseRemoteConfig::Get().Activate([](bool) { ParseRemoteValues(); });
    });
}

void RemoteConfig::ParseRemoteValues() {
    const sdk::FirebaseRemoteConfig& remote = sdk::FirebaseRemoteConfig::Get();
    for (const char* key : PARSE_ORDER) {
        // The try sits inside the loop, so an exception costs one key and the rest are still
        // parsed.
        try {
            ParseKey(remote, key);
        } catch (const std::exception& e) {
            Log::Warning("RemoteConfig: \"" + std::string(key) + "\" is skipped (" + e.what() + ")");
        }
    }
    // One write covers the settings changed by the whole parse.
    if (!SettingsStore::Save()) Log::Warning("RemoteConfig: the stored settings could not be written");
    SystemController::LoadConfigSuccess();
    // Comes last, so that whatever waits for m_ready finds the fields parsed.
    m_ready = true;
}

// The analytics kit gets the property at once. Firebase gets it now when it is ready, later
// through a coroutine while it is still starting, and not at all when its dependencies failed.
void RemoteConfig::AddFirebaseUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    analytics::QELTTracking::SetUserProperty(propertyName, propertyValue);
    if (m_ready) {
        if (m_firebaseInitialized) AddUserProperty(propertyName, propertyValue);
        return;
    }
    RemoteConfig* facade = m_instance.Get();
    // The coroutine runs on this component, so an inactive object could not carry the wait.
    if (!facade || !facade->gameObject().activeInHierarchy()) {
        Log::Warning("RemoteConfig: no remote configuration runs; the user property \"" + propertyName +
                     "\" reaches only the analytics kit");
        return;
    }
    facade->StartCoroutine(IWaitAddUserProperty(propertyName, propertyValue));
}

// Takes copies: the coroutine goes on after its caller has returned, when references could dangle.
// The flag is tested after the wait because m_ready is also set when Firebase is unavailable.
engine::Routine RemoteConfig::IWaitAddUserProperty(std::string propertyName, std::string propertyValue) {
    co_await engine::WaitUntil([] { return m_ready; });
    if (m_firebaseInitialized) AddUserProperty(propertyName, propertyValue);
}

void RemoteConfig::AddUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    sdk::FirebaseAnalytics::Get().SetUserProperty(propertyName, propertyValue);
    // The user id goes to the log through AppLogger::Identifier, as the token does in
    // OnTokenReceived; other properties are logged as they are.
    const bool identifier = propertyName == GameConstant::FIREBASE_PROPERTY_USER_ID_PROP;
    AppLogger::Info("User Property--> Entry: [" + propertyName + ", " +
                    (identifier ? AppLogger::Identifier(propertyValue) : propertyValue) + "]");
}

void RemoteConfig::OnTokenReceived(const std::string& token) {
    AppLogger::Info("Received Registration Token: " + AppLogger::Identifier(token));
}

void RemoteConfig::OnMessageReceived(const std::string& sender) {
    AppLogger::Info("Received a new message from: " + sender);
}

// Puts back `initial`, not `pushed`, and leaves the stored settings alone, so the next Awake loads
// the cached numbers again. Clearing m_instance and m_started lets a new component take over and
// fetch once more.
void RemoteConfig::ResetDefaults() {
    for (const NumberKey& entry : NumberKeys()) {
        if (entry.flag) {
            *entry.flag = entry.initial != 0;
        } else {
            *entry.number = entry.initial;
        }
    }
    testLevels.clear();
    weaponStats.clear();
    homeFeatureUnlockRemoteConfig = HomeFeatureUnlockRemoteConfig{};
    levelsSpecialShop.clear();
    showDecor = false;
    m_instance.Reset();
    m_ready = false;
    m_firebaseInitialized = false;
    m_started = false;
}

}  // namespace game
