/*
 * Drives the start of remote configuration by hand and checks the values, stored copies, logs and
 * service calls that come out of it. Fakes stand in for the Firebase and attribution services, and
 * the dependency check, the fetch and the activation finish only when a test says so. A value
 * passes through up to four stages: the built-in one, the copy cached in settings, the default
 * pushed to the service, and the parsed answer of the server. The facade must be created before
 * the start step for cached copies to be loaded, and the parse follows the activation. A table
 * with one row per key feeds the broad tests, and the others take one rule each.
 */
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>

#include "FrameFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Guid.h"
#include "game/analytics_kit/QELTHost.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/AppLogger.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SystemController.h"
#include "sdk/attribution/RecordingAppsFlyerSdk.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"
#include "sdk/firebase/RecordingFirebaseCrashlytics.h"
#include "sdk/firebase/RecordingFirebaseRemoteConfig.h"
#include "support/KitTestHost.h"

using namespace game;
using engine::LogType;
using engine::SettingsStore;
using Status = sdk::FirebaseApp::DependencyStatus;

namespace {

/// The dependency check answers when the test says so.
class FakeFirebaseApp : public sdk::FirebaseApp {
public:
    // Keeps the callback instead of calling it, which lets a test look at the state while the
    // check is still pending.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        ++checks;
        m_done = std::move(done);
    }
    // Takes the callback out of the member before running it, so one check is answered at most
    // once and the callback may ask for a new check. With no check pending, nothing happens.
    void Answer(DependencyStatus status) {
        auto done = std::move(m_done);
        m_done = nullptr;
        if (done) done(status);
    }
    // Lets tests prove that a repeated start asks for no second check. It keeps counting across
    // Restart, since the fake is not replaced there.
    int checks = 0;

private:
    std::function<void(DependencyStatus)> m_done;
};

/// Remote configuration that also records which keys were read, in order.
class ReadRecordingRemoteConfig : public sdk::RecordingFirebaseRemoteConfig {
public:
    // Records the key and then defers to the base class, so recording does not change the answers.
    sdk::RemoteConfigValue GetValue(const std::string& key) const override {
        reads.push_back(key);
        return RecordingFirebaseRemoteConfig::GetValue(key);
    }
    // Mutable because GetValue is const. A key read twice appears twice.
    mutable std::vector<std::string> reads;
};

// Counts registrations. Tests raise the inherited token and message events directly to play the
// service's side.
class FakeMessaging : public sdk::FirebaseMessaging {
public:
    void Register() override { ++registrations; }
    int registrations = 0;
};

/// Raised-event probe: what the parse had done when configLoadedEvt arrived.
struct LoadedProbe {
    // Static, like the rest of the probe, because the event is given a plain function. SetUp sets
    // it back to 0 for each test.
    static inline int raised = 0;
    // This start value and the true below are the opposite of what the order test expects, so an
    // event that never came cannot look like a good result.
    static inline int savesSeen = -1;
    static inline bool readySeen = true;
    // Takes its readings at the moment of the event. Reading them after the parse would not show
    // whether the flush came before it or the ready flag after it.
    static void OnLoaded() {
        ++raised;
        savesSeen = SettingsStore::SaveCount();
        readySeen = RemoteConfig::IsReady();
    }
};

// Gives each test a temporary settings file and a new set of fakes, and offers helpers for the
// separate stages of a start. GoogleTest builds a new fixture object per test, so counts and
// server values begin empty.
class RemoteConfigTest : public game_tests::FrameFixture {
protected:
    // The base fixture goes first. The analytics kit has to exist before the settings file is
    // opened, because the file lies in the kit's folder.
    void SetUp() override {
        FrameFixture::SetUp();
        m_kit.emplace();
        SettingsStore::UseFile(SettingsFile());

        // The code under test reaches the services through these static slots. The fixture keeps
        // its own pointers to the same objects, and with them it finishes calls and reads records.
        sdk::FirebaseApp::Set(app);
        sdk::FirebaseRemoteConfig::Set(remote);
        sdk::FirebaseAnalytics::Set(analyticsService);
        sdk::FirebaseCrashlytics::Set(crashlytics);
        sdk::FirebaseMessaging::Set(messaging);
        sdk::AppsFlyerSdk::Set(appsFlyer);
        // Static state outlives a fixture object. Without this, an earlier test could leave
        // Firebase marked ready or a listener still attached to the loaded event.
        SystemController::firebaseReady = false;
        SystemController::configLoadedEvt.Clear();
        LoadedProbe::raised = 0;
        // Identifiers must stay hidden in the log for the tests that look for "<hidden>".
        AppLogger::m_logIdentifiers = false;
    }

    // The base is taken down while the kit and its folder still exist, and the kit goes last.
    void TearDown() override {
        FrameFixture::TearDown();
        m_kit.reset();
    }

    // The game object owns the component, so the returned reference is good only until that object
    // is destroyed. Creating the facade also loads the cached values.
    static RemoteConfig& CreateFacade() {
        return *engine::GameObject::Create("remote-config").AddComponent<RemoteConfig>();
    }

    /// The start step up to the fetch, with the dependency check answered.
    void Start(Status status = Status::Available) {
        // The fake holds the check back, so after this line nothing more has happened. Answering
        // it runs the rest of the start, up to the request for a fetch.
        SystemController::InitFirebase();
        app->Answer(status);
    }

    /// The whole start step: check, fetch, activation, parse.
    void StartAndParse(bool fetched = true) {
        // The activation is finished even when the fetch failed, because the parse must still run
        // then, on the pushed defaults.
        Start();
        remote->FinishFetch(fetched);
        remote->FinishActivate();
    }

    /// A later run of the app: the settings file stays as the last flush left it, everything
    /// else starts over.
    void Restart() {
        // The old harness is destroyed before its successor is made. Plain assignment would build
        // the new one while the old one still existed. The fake services are not replaced, so
        // their counts and server values carry over into the next run.
        m_harness.reset();
        ResetModels();
        m_harness = std::make_unique<engine::Harness>();
        SettingsStore::UseFile(SettingsFile());
    }

    // Needs the kit to be set up, so it must not be called before SetUp or after TearDown.
    std::string SettingsFile() const { return m_kit->dir().File("settings.json"); }

    std::string KitProperty(const std::string& name) const {
        const analytics::QELTMap props = analytics::QELTTracking::UserProps();
        const auto* value = props.Find(name);
        return value && value->IsString() ? value->AsString() : "<none>";
    }

    // Shared with the service slots, so a test can replace a fake by making a new object and
    // setting it again, as some do with the remote configuration.
    std::shared_ptr<FakeFirebaseApp> app = std::make_shared<FakeFirebaseApp>();
    std::shared_ptr<ReadRecordingRemoteConfig> remote = std::make_shared<ReadRecordingRemoteConfig>();
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> analyticsService =
        std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingFirebaseCrashlytics> crashlytics =
        std::make_shared<sdk::RecordingFirebaseCrashlytics>();
    std::shared_ptr<FakeMessaging> messaging = std::make_shared<FakeMessaging>();
    std::shared_ptr<sdk::RecordingAppsFlyerSdk> appsFlyer = std::make_shared<sdk::RecordingAppsFlyerSdk>();
    /// The analytics kit on a temporary folder, from SetUp to TearDown.
    std::optional<test_support::KitTestHost> m_kit;
};

// The overloads turn a field of any tested kind into text, so one table can compare numbers,
// switches and lists alike.
std::string Text(int value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "true" : "false"; }
// The comma is added once there is text before it, so {"a","b"} gives "a,b" and an empty list
// gives empty text.
std::string Text(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& item : list) text += (text.empty() ? "" : ",") + item;
    return text;
}

/// One remote key: how to read its field as text, its value before any load, the value stored
/// for the cache reload (none: not cached), the value pushed to the service, the server's value
/// and what the parse makes of it, and the integer entry the parse stores (none: no entry).
struct KeyCase {
    const char* key;
    // Called anew at each stage, so it reads the field as it is then, not as it was when the table
    // was built.
    std::function<std::string()> field;
    std::string initial;
    // When set, it is chosen to differ from the initial value, which shows that the reload really
    // took it. Without one, the reloaded value must equal the initial one.
    std::optional<int> cachedEntry;
    std::string reloaded;
    std::string pushed;
    std::string server;
    std::string parsed;
    // Switches are stored as 0 or 1. An empty optional stands for a key whose parse leaves no
    // integer behind, which covers lists, records and SHOW_DECOR.
    std::optional<int> storedEntry;
};

using RC = RemoteConfig;

// Builds the expectations for each stage. The rows hold references to static fields, so building
// the table reads nothing. The map order row looks up the level configuration when called, so one
// must exist by then.
std::vector<KeyCase> KeyTable() {
    // The inner closure keeps a reference to the static field itself, which stays valid after this
    // helper returns.
    auto i = [](int& f) { return [&f] { return Text(f); }; };
    auto b = [](bool& f) { return [&f] { return Text(f); }; };
    // Compared with the pushed default character by character, so spacing and the order of the
    // features matter here.
    const std::string featuresJson =
        R"({"lucky-spin":{"level-unlock":-1},"weapon":{"level-unlock":-1},"shop":{"level-unlock":-1},)"
        R"("chest":{"level-unlock":-1},"challenge":{"level-unlock":-1},"auto-fire":{"level-unlock":-1}})";
    // Some pushed defaults follow the cached value and others are fixed: LEVEL_SHOW_POPUP_RATE_US
    // caches 17 and pushes 17, while TIME_DELAY_NOTHANKS caches 700 and still pushes 2. The server
    // texts vary the spelling of switches, with "yes", "on", "t", "1" and "TRUE" for true and
    // "no", "off" and "0" for false. SHOW_DECOR stays false even though the server says true.
    return {
        // key, field, initial, cached entry, reloaded, pushed, server, parsed, stored entry
        {"FORCE_PLAY_BEGIN", b(RC::forcePlayBegin), "true", 0, "false", "true", "yes", "true", 1},
        {"MAP_SORT_ORDER",
         [] { return Text(LevelConfig::instance->levels); },
         "forest-1,forest-2",
         {},
         "forest-1,forest-2",
         "",
         " snow-1 , snow-2,, ",
         "snow-1,snow-2",
         {}},
        {"LEVEL_TEST_LIST",
         [] {
             // The map key is the listed name without its LEVEL_TEST_ prefix. The second listed
             // entry has a blank value on the server and so gives no substitute.
             std::string text;
             for (const auto& [level, test] : RC::testLevels) text += level + "=" + test + ";";
             return text;
         },
         "",
         {},
         "",
         "",
         "LEVEL_TEST_forest-3, LEVEL_TEST_snow-9",
         "forest-3=forest-3b;",
         {}},
        {"WEAPON_STAT",
         [] {
             // Weapon 4 comes twice in the server's text and the first entry wins, so its damage
             // is 30 and not 99.
             std::string text;
             for (const auto& [id, w] : RC::weaponStats) text += Text(id) + ":" + Text(w.damage) + ";";
             return text;
         },
         "",
         {},
         "",
         "{}",
         R"({"weapons":[{"id":4,"damage":30},{"id":4,"damage":99},{"id":7,"damage":5}]})",
         "4:30;7:5;",
         {}},
        {"HOME_FEATURE_UNLOCK",
         [] {
             // Lists the six unlock levels in one fixed order, which the numbers "2,3,6,4,6,8" in
             // the row depend on.
             const auto& f = RC::homeFeatureUnlockRemoteConfig;
             return Text(f.luckySpin.levelUnlock) + "," + Text(f.weapon.levelUnlock) + "," + Text(f.shop.levelUnlock) +
                    "," + Text(f.chest.levelUnlock) + "," + Text(f.challenge.levelUnlock) + "," +
                    Text(f.autoFire.levelUnlock);
         },
         "-1,-1,-1,-1,-1,-1",
         {},
         "-1,-1,-1,-1,-1,-1",
         featuresJson,
         R"({"lucky-spin":{"level-unlock":2},"weapon":{"level-unlock":3},"shop":{"level-unlock":6},)"
         R"("chest":{"level-unlock":4},"challenge":{"level-unlock":6},"auto-fire":{"level-unlock":8}})",
         "2,3,6,4,6,8",
         {}},
        {"SHOW_SPECIAL_SHOP", [] { return Text(RC::levelsSpecialShop); }, "", {}, "", "", "3, 7,,12", "3,7,12", {}},
        {"TIME_DELAY_NOTHANKS", i(RC::timeDelayNothanks), "0", 700, "700", "2", "1500", "1500", 1500},
        {"LEVEL_SHOW_POPUP_RATE_US", i(RC::levelShowPopupRateUs), "10", 17, "17", "17", "12", "12", 12},
        {"IS_SHOW_IN_APP_REVIEW", b(RC::showInAppReview), "true", 0, "false", "false", "true", "true", 1},
        {"LEVEL_SHOW_X2_LEVEL_REWARD", i(RC::levelShowX2Reward), "5", 8, "8", "5", "6", "6", 6},
        {"SHOW_DECOR", b(RC::showDecor), "false", {}, "false", "false", "true", "false", {}},
        {"SHOW_NO_INTERNET", b(RC::showNoInternet), "true", 0, "false", "false", "1", "true", 1},
        {"LEVEL_SHOW_NO_INTERNET", i(RC::levelShowNoInternet), "5", 9, "9", "9", "4", "4", 4},
        {"SHOW_DAILY_REWARD", i(RC::levelShowDailyReward), "3", 4, "4", "3", "6", "6", 6},
        {"TIME_TRY_WEAPON", i(RC::timeTryWeaponMax), "60", 45, "45", "60", "90", "90", 90},
        {"TIME_TRY_WEAPON_CHALLENGE", i(RC::timeTryWeaponChallengeMax), "60", 30, "30", "60", "75", "75", 75},
        {"CHEST_REWARD", i(RC::chestReward), "1000", 1200, "1200", "1000", "2000", "2000", 2000},
        {"CHEST_HAVE_BEST_PRIZE", i(RC::chestHaveBestPrize), "0", 1, "1", "0", "2", "2", 2},
        {"CHEST_CD_TIME", i(RC::chestCountDownTime), "300", 200, "200", "300", "600", "600", 600},
        {"TIME_FREE_SPIN", i(RC::timeFreeSpin), "43200", 3600, "3600", "43200", "7200", "7200", 7200},
        {"NOT_BACK_TO_MAIN", i(RC::levelBackToMain), "2", 3, "3", "2", "4", "4", 4},
        {"SHOW_BUTTON_PAUSE_AT_LEVEL", i(RC::levelShowButtonPause), "3", 6, "6", "6", "2", "2", 2},
        {"SHOW_SPIN_INGAME_AUTO", b(RC::showSpinInGameAuto), "false", 1, "true", "true", "false", "false", 0},
        {"USE_AUTO_SHOOT", b(RC::showAutoShoot), "false", 1, "true", "true", "off", "false", 0},
        {"USE_BANNER_ADAPTIVE", b(RC::useBannerAdaptive), "true", 0, "false", "false", "TRUE", "true", 1},
        {"COST_COIN_AUTOFIRE", i(RC::costCoinAutoFire), "-1", 250, "250", "250", "300", "300", 300},
        {"SHOW_WEAPON_INGAME_AUTOFIRE", b(RC::showWeaponIngameAutoFire), "false", 1, "true", "true", "0", "false", 0},
        {"CUTSCENE_LEVEL_0", b(RC::hideCutsceneLevel0), "false", 1, "true", "true", "false", "false", 0},
        {"BACKGROUND_LOADING_ID", i(RC::backgroundLoadingID), "0", 2, "2", "2", "7", "7", 7},
        {"ASSIST_FROM_LEVEL", i(RC::assistFromLevel), "12", 14, "14", "14", "10", "10", 10},
        {"ASSIST_TO_LEVEL", i(RC::assistToLevel), "23", 25, "25", "25", "30", "30", 30},
        {"ASSIST_DAMAGE_PCT", i(RC::assistDamagePct), "75", 70, "70", "70", "80", "80", 80},
        {"ASSIST_MAX_HIT_PCT", i(RC::assistMaxHitPct), "50", 55, "55", "55", "45", "45", 45},
        {"ASSIST_FAIL_STEP_PCT", i(RC::assistFailStepPct), "10", 12, "12", "12", "5", "5", 5},
        {"ASSIST_MIN_DAMAGE_PCT", i(RC::assistMinDamagePct), "50", 40, "40", "40", "35", "35", 35},
        {"SHOW_INTER_AT_LEVEL", i(RC::levelShowInterstitial), "4", 6, "6", "4", "8", "8", 8},
        {"SHOW_INTER_POPUP_BACK_AT_LEVEL", i(RC::levelShowInterPopupBack), "1", 2, "2", "2", "3", "3", 3},
        {"SHOW_INTER_BACK_GACHA_INGAME_AT_LEVEL", i(RC::levelShowInterGachaIngameBack), "1", 2, "2", "2", "4", "4", 4},
        {"LEVEL_SHOW_INTER_FAIL", i(RC::levelShowInterFail), "1", 2, "2", "2", "5", "5", 5},
        {"LEVEL_SHOW_INTER_PLAY", i(RC::levelShowInterPlay), "1", 2, "2", "2", "6", "6", 6},
        {"TIME_DELAY_BREAK", i(RC::timeDelayInterBreak), "2", 3, "3", "3", "7", "7", 7},
        {"SHOW_INTER_ON_RESUME_AT_LEVEL", i(RC::levelShowInterstitialResume), "5", 6, "6", "5", "9", "9", 9},
        {"SHOW_ADS_BANNER", b(RC::showAdBanner), "true", 0, "false", "true", "no", "false", 0},
        {"SHOW_ADS_BANNER_INGAME", b(RC::showAdBannerIngame), "true", 0, "false", "true", "t", "true", 1},
        {"SHOW_AD_INTERS_FACEBOOK", b(RC::showIntersNextLevel), "true", 0, "false", "true", "on", "true", 1},
        {"TIME_BETWEEN_INTER_BACK", i(RC::timeShowInterstitial), "60", 90, "90", "90", "120", "120", 120},
        {"LEVEL_SHOW_INTER_BACK", i(RC::levelShowInterstitialBack), "3", 4, "4", "15", "16", "16", 16},
        {"SHOW_APP_OPEN", b(RC::showAppOpen), "false", 1, "true", "true", "1", "true", 1},
    };
}

// Walks the whole table through the stages in the order a run meets them. Each stage builds on the
// state left by the one before, so the blocks cannot be reordered.
TEST_F(RemoteConfigTest, EveryKeyHasItsInitialCachedPushedAndParsedValue) {
    MakeLevelConfig({"forest-1", "forest-2"});
    const std::vector<KeyCase> table = KeyTable();
    for (const KeyCase& c : table) EXPECT_EQ(c.field(), c.initial) << c.key << " before any load";

    for (const KeyCase& c : table) {
        // Written before the facade exists, since its creation is the moment when the cached
        // entries are read.
        if (c.cachedEntry) SettingsStore::SetInt(c.key, *c.cachedEntry);
    }
    SettingsStore::SetInt("SHOW_DECOR", 1);  // never cached: a stored entry is not read
    CreateFacade();
    for (const KeyCase& c : table) EXPECT_EQ(c.field(), c.reloaded) << c.key << " after the cache reload";
    // The last loop requires that uncached keys have no entry, so the one planted here has to go
    // first.
    SettingsStore::DeleteKey("SHOW_DECOR");

    for (const KeyCase& c : table) remote->server[c.key] = c.server;
    // The substitutes live under keys of their own, which the list names. They have no table row,
    // and no default is pushed for them.
    remote->server["LEVEL_TEST_forest-3"] = "forest-3b";
    remote->server["LEVEL_TEST_snow-9"] = "   ";  // blank: no substitution
    Start();
    EXPECT_EQ(remote->setDefaultsCalls, 1);
    // Equal sizes together with finding each key in the loop mean that no default was pushed
    // beyond those in the table.
    EXPECT_EQ(remote->defaults.size(), table.size()) << "one default per key";
    for (const KeyCase& c : table) {
        auto pushed = remote->defaults.find(c.key);
        // Stops the test on a missing key, because the next line would otherwise dereference the
        // end iterator.
        ASSERT_NE(pushed, remote->defaults.end()) << c.key << " pushed";
        EXPECT_EQ(pushed->second, c.pushed) << c.key << " pushed";
    }

    remote->FinishFetch();
    remote->FinishActivate();
    for (const KeyCase& c : table) {
        EXPECT_EQ(c.field(), c.parsed) << c.key << " after the parse";
        if (c.storedEntry) {
            // The fallback appears nowhere in the table, so a missing entry cannot pass for a
            // stored one.
            EXPECT_EQ(SettingsStore::GetInt(c.key, -12345), *c.storedEntry) << c.key << " cached";
        } else if (std::string(c.key) != "WEAPON_STAT") {
            // WEAPON_STAT is left out here because it does have an entry, but a text one, checked
            // after the loop.
            EXPECT_FALSE(SettingsStore::HasKey(c.key)) << c.key << " is not cached";
        }
    }
    EXPECT_EQ(SettingsStore::GetString("WEAPON_STAT", "<none>"), remote->server["WEAPON_STAT"])
        << "the weapon stats are kept as text";
    EXPECT_FALSE(m_log.Contains(LogType::Warning, "RemoteConfig")) << "every value of the table is usable";
}

// Runs the app twice on one settings file. The first run parses and stores, and the second must
// show those values as soon as the facade exists, before anything is fetched.
TEST_F(RemoteConfigTest, ParsedValuesAreTheNextRunsValuesBeforeAnyFetch) {
    CreateFacade();
    remote->server = {{"FORCE_PLAY_BEGIN", "false"}, {"SHOW_NO_INTERNET", "false"}, {"CHEST_REWARD", "2500"}};
    StartAndParse();
    ASSERT_FALSE(RemoteConfig::forcePlayBegin);
    EXPECT_EQ(SettingsStore::GetInt("FORCE_PLAY_BEGIN", -1), 0);

    Restart();
    // This shows that the restart really cleared the field, so the false seen after the facade is
    // made can come only from the file.
    EXPECT_TRUE(RemoteConfig::forcePlayBegin) << "a new run starts from the built-in value";
    CreateFacade();
    EXPECT_FALSE(RemoteConfig::forcePlayBegin);
    EXPECT_FALSE(RemoteConfig::showNoInternet);
    EXPECT_EQ(RemoteConfig::chestReward, 2500);
    // The same fake served both runs, and the one check was made by the first.
    EXPECT_EQ(app->checks, 1) << "creating the facade fetches nothing";
}

// With a failed fetch and no earlier values, the service answers with the defaults the game
// pushed. The parse then stores them just as it would store server values.
TEST_F(RemoteConfigTest, FirstStartWithoutNetworkParsesThePushedDefaults) {
    CreateFacade();
    EXPECT_EQ(RemoteConfig::timeDelayNothanks, 0);
    StartAndParse(/*fetched=*/false);
    EXPECT_TRUE(RemoteConfig::forcePlayBegin);
    EXPECT_EQ(SettingsStore::GetInt("FORCE_PLAY_BEGIN", -1), 1);
    EXPECT_EQ(RemoteConfig::timeDelayNothanks, 2) << "the pushed default, not the initial 0";
    // The built-in value is 3 and the pushed default is 15, so this too proves that the parse ran
    // on the defaults.
    EXPECT_EQ(RemoteConfig::levelShowInterstitialBack, 15);
    EXPECT_TRUE(RemoteConfig::IsReady());
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "fetch failed"));
}

// Stops between the steps of the start and checks what each one has done. The listener is added
// first, so that no event can be missed.
TEST_F(RemoteConfigTest, StartStepRunsInOrderAndParsesOnlyAfterActivation) {
    SystemController::configLoadedEvt.Add(&LoadedProbe::OnLoaded);
    CreateFacade();
    SystemController::InitFirebase();
    EXPECT_EQ(app->checks, 1);
    EXPECT_FALSE(SystemController::firebaseReady) << "nothing before the dependency check answers";
    app->Answer(Status::Available);

    EXPECT_TRUE(SystemController::firebaseReady);
    EXPECT_EQ(appsFlyer->firebaseNotices, 1);
    EXPECT_EQ(analyticsService->userIds.size(), 1u);
    EXPECT_EQ(remote->setDefaultsCalls, 1);
    // A cache lifetime of zero makes the service fetch again instead of reusing an earlier answer.
    EXPECT_EQ(remote->fetchExpirations, std::vector<double>{0.0}) << "always asks the server";
    EXPECT_EQ(messaging->registrations, 1);
    // Two separate states: Firebase counts as initialized once the check succeeds, but the
    // configuration is ready only after the parse.
    EXPECT_TRUE(RemoteConfig::IsFirebaseInitialized());
    EXPECT_FALSE(RemoteConfig::IsReady());

    remote->FinishFetch();
    EXPECT_EQ(remote->activateCalls, 1);
    EXPECT_EQ(LoadedProbe::raised, 0) << "the parse waits for the activation";
    // Taken right before the activation, so the difference seen by the probe counts the parse's
    // own flushes. It is exactly one, although many keys are stored.
    const int savesBefore = SettingsStore::SaveCount();
    remote->FinishActivate();
    EXPECT_EQ(LoadedProbe::raised, 1);
    EXPECT_EQ(LoadedProbe::savesSeen, savesBefore + 1) << "the store is flushed before the event";
    EXPECT_FALSE(LoadedProbe::readySeen) << "ready comes after the event";
    EXPECT_TRUE(RemoteConfig::IsReady());

    SystemController::InitFirebase();
    EXPECT_EQ(app->checks, 1) << "one start a run";
}

// Compares the recorded reads with the full expected sequence, so a key that is added, dropped,
// moved or read twice fails here.
TEST_F(RemoteConfigTest, KeysAreParsedInTheirFixedOrder) {
    CreateFacade();
    // Naming one substitute shows that its key is read straight after the list and before the next
    // fixed key.
    remote->server["LEVEL_TEST_LIST"] = "LEVEL_TEST_a";
    StartAndParse();
    const std::vector<std::string> expected = {"USE_BANNER_ADAPTIVE",
                                               "SHOW_APP_OPEN",
                                               "SHOW_INTER_AT_LEVEL",
                                               "SHOW_INTER_POPUP_BACK_AT_LEVEL",
                                               "SHOW_INTER_BACK_GACHA_INGAME_AT_LEVEL",
                                               "LEVEL_SHOW_INTER_FAIL",
                                               "LEVEL_SHOW_INTER_PLAY",
                                               "TIME_DELAY_BREAK",
                                               "MAP_SORT_ORDER",
                                               "SHOW_SPECIAL_SHOP",
                                               "TIME_DELAY_NOTHANKS",
                                               "FORCE_PLAY_BEGIN",
                                               "LEVEL_SHOW_POPUP_RATE_US",
                                               "LEVEL_SHOW_X2_LEVEL_REWARD",
                                               "SHOW_INTER_ON_RESUME_AT_LEVEL",
                                               "SHOW_ADS_BANNER",
                                               "SHOW_ADS_BANNER_INGAME",
                                               "SHOW_NO_INTERNET",
                                               "SHOW_DAILY_REWARD",
                                               "SHOW_AD_INTERS_FACEBOOK",
                                               "TIME_TRY_WEAPON",
                                               "CHEST_REWARD",
                                               "LEVEL_TEST_LIST",
                                               "LEVEL_TEST_a",
                                               "CHEST_HAVE_BEST_PRIZE",
                                               "CHEST_CD_TIME",
                                               "TIME_BETWEEN_INTER_BACK",
                                               "LEVEL_SHOW_INTER_BACK",
                                               "TIME_TRY_WEAPON_CHALLENGE",
                                               "NOT_BACK_TO_MAIN",
                                               "TIME_FREE_SPIN",
                                               "SHOW_BUTTON_PAUSE_AT_LEVEL",
                                               "SHOW_SPIN_INGAME_AUTO",
                                               "LEVEL_SHOW_NO_INTERNET",
                                               "IS_SHOW_IN_APP_REVIEW",
                                               "WEAPON_STAT",
                                               "USE_AUTO_SHOOT",
                                               "COST_COIN_AUTOFIRE",
                                               "SHOW_WEAPON_INGAME_AUTOFIRE",
                                               "CUTSCENE_LEVEL_0",
                                               "HOME_FEATURE_UNLOCK",
                                               "BACKGROUND_LOADING_ID",
                                               "ASSIST_FROM_LEVEL",
                                               "ASSIST_TO_LEVEL",
                                               "ASSIST_DAMAGE_PCT",
                                               "ASSIST_MAX_HIT_PCT",
                                               "ASSIST_FAIL_STEP_PCT",
                                               "ASSIST_MIN_DAMAGE_PCT"};
    EXPECT_EQ(remote->reads, expected);
}

// When Firebase cannot be used, the configuration still becomes ready, so code waiting for it can
// go on. It keeps the built-in or cached values, and none of the later start steps run.
TEST_F(RemoteConfigTest, FailedDependencyCheckIsReadyWithoutValues) {
    SystemController::configLoadedEvt.Add(&LoadedProbe::OnLoaded);
    SettingsStore::SetInt("CHEST_REWARD", 1500);
    CreateFacade();
    Start(Status::UnavailableMissing);

    EXPECT_TRUE(RemoteConfig::IsReady());
    EXPECT_FALSE(RemoteConfig::IsFirebaseInitialized());
    EXPECT_FALSE(SystemController::firebaseReady);
    EXPECT_TRUE(m_log.Contains(LogType::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(remote->setDefaultsCalls, 0);
    EXPECT_TRUE(remote->fetchExpirations.empty());
    EXPECT_EQ(messaging->registrations, 0);
    EXPECT_EQ(appsFlyer->firebaseNotices, 0);
    EXPECT_TRUE(analyticsService->userIds.empty());
    EXPECT_EQ(LoadedProbe::raised, 0) << "no configuration-loaded event";
    EXPECT_EQ(RemoteConfig::chestReward, 1500) << "the cached value stays";

    RemoteConfig::AddFirebaseUserProperty("camp", "winter");
    // Gives a property that might be waiting for readiness the frames to reach Firebase, so the
    // empty list below means that it was really held back.
    m_harness->Frames(2);
    EXPECT_EQ(KitProperty("camp"), "winter");
    EXPECT_TRUE(analyticsService->userProperties.empty()) << "only the analytics kit hears of it";
}

// Feeds a different kind of bad value to each of several keys. Each keeps what it had before, a
// warning names it, and good keys behind the bad ones are still parsed.
TEST_F(RemoteConfigTest, OneUnusableValueIsSkippedAndTheParseGoesOn) {
    SystemController::configLoadedEvt.Add(&LoadedProbe::OnLoaded);
    MakeLevelConfig({"forest-1", "forest-2"});
    SettingsStore::SetInt("CHEST_REWARD", 1500);
    SettingsStore::SetInt("SHOW_NO_INTERNET", 0);
    SettingsStore::SetInt("TIME_FREE_SPIN", 3600);
    CreateFacade();
    // Set after the facade was created and away from the defaults, so the checks can tell a value
    // that was kept from one that was reset.
    RemoteConfig::weaponStats[3].damage = 40;
    RemoteConfig::homeFeatureUnlockRemoteConfig.shop.levelUnlock = 6;
    remote->server = {
        {"CHEST_REWARD", "lots"},                      // not a number
        {"SHOW_NO_INTERNET", "maybe"},                 // not a boolean
        {"TIME_FREE_SPIN", "99999999999"},             // beyond 32 bits
        {"TIME_TRY_WEAPON", "45.5"},                   // not whole
        {"MAP_SORT_ORDER", "forest-9, ../../secret"},  // not a level name: the list stays
        {"LEVEL_TEST_LIST", "LEVEL_TEST_a,LEVEL_TEST_b,LEVEL_TEST_c"},
        {"LEVEL_TEST_a", "forest-3b"},
        {"LEVEL_TEST_b", "../levels/evil"},  // not a level name
        {"LEVEL_TEST_c", "forest-3c"},
        {"WEAPON_STAT", "{\"weapons\": [ {\"id\": 4"},  // truncated JSON
        {"HOME_FEATURE_UNLOCK", "[1, 2]"},              // not an object
        {"BACKGROUND_LOADING_ID", "7"},                 // after the bad ones
        {"ASSIST_MIN_DAMAGE_PCT", "40"},                // the very last key
    };
    StartAndParse();

    EXPECT_EQ(RemoteConfig::chestReward, 1500);
    // The stored copy must survive as well, or the next start would load the bad value or nothing.
    EXPECT_EQ(SettingsStore::GetInt("CHEST_REWARD", -1), 1500);
    EXPECT_FALSE(RemoteConfig::showNoInternet);
    EXPECT_EQ(RemoteConfig::timeFreeSpin, 3600);
    // Nothing was cached for this key, so the built-in 60 stays. The text "45.5" is refused, not
    // cut down to 45.
    EXPECT_EQ(RemoteConfig::timeTryWeaponMax, 60);
    EXPECT_EQ(LevelConfig::instance->levels, (std::vector<std::string>{"forest-1", "forest-2"}));
    // Unlike the map order, this list is judged entry by entry: the bad name for level b is
    // dropped, while a and c keep their substitutes.
    const std::map<std::string, std::string> substitutes = {{"a", "forest-3b"}, {"c", "forest-3c"}};
    EXPECT_EQ(RemoteConfig::testLevels, substitutes);
    // The size is checked first because indexing the map on the next line would itself insert a
    // missing weapon.
    ASSERT_EQ(RemoteConfig::weaponStats.size(), 1u);
    EXPECT_EQ(RemoteConfig::weaponStats[3].damage, 40);
    EXPECT_FALSE(SettingsStore::HasKey("WEAPON_STAT")) << "unusable text is not kept";
    EXPECT_EQ(RemoteConfig::homeFeatureUnlockRemoteConfig.shop.levelUnlock, 6);

    EXPECT_EQ(RemoteConfig::backgroundLoadingID, 7);
    EXPECT_EQ(RemoteConfig::assistMinDamagePct, 40);
    EXPECT_EQ(LoadedProbe::raised, 1);
    EXPECT_TRUE(RemoteConfig::IsReady());
    for (const char* key : {"\"CHEST_REWARD\"", "\"SHOW_NO_INTERNET\"", "\"TIME_FREE_SPIN\"", "\"TIME_TRY_WEAPON\"",
                            "\"LEVEL_TEST_b\"", "\"WEAPON_STAT\"", "\"HOME_FEATURE_UNLOCK\""}) {
        EXPECT_TRUE(m_log.Contains(LogType::Warning, key)) << key << " is named in a warning";
    }
}

// A record text too long or too deep for the store is skipped before it is parsed or kept.
TEST_F(RemoteConfigTest, OversizedOrDeepRecordTextsAreSkippedAndNotStored) {
    // 6,000 entries of 10 to 13 characters with their commas give about 77,000 characters, above
    // the 65,536 asserted below. The JSON itself is well formed, so length is the only reason to
    // refuse it.
    std::string longWeapons = "{\"weapons\": [";
    for (int i = 0; i < 6000; ++i) longWeapons += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i) + "}";
    longWeapons += "]}";
    ASSERT_GT(longWeapons.size(), 64u * 1024u);
    // The second text has about 10,000 characters and so stays under the length limit. Its 5,000
    // nested brackets make depth the reason that is reported.
    const std::pair<std::string, std::string> cases[] = {
        {longWeapons, "longer than"},
        {"{\"weapons\": " + std::string(5000, '[') + std::string(5000, ']') + "}", "nested deeper"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(why);
        Restart();
        MakeLevelConfig({"forest-1", "forest-2"});
        CreateFacade();
        // A new fake per case drops the server values of the previous one. It has to be in place
        // before the start step, which pushes the defaults and asks for the fetch.
        remote = std::make_shared<ReadRecordingRemoteConfig>();
        sdk::FirebaseRemoteConfig::Set(remote);
        remote->server["WEAPON_STAT"] = text;
        StartAndParse();
        EXPECT_FALSE(SettingsStore::HasKey("WEAPON_STAT"));
        // The two cases look for different words, so a warning left from the first cannot satisfy
        // the second.
        EXPECT_TRUE(m_log.Contains(LogType::Warning, why));
        EXPECT_TRUE(RemoteConfig::IsReady());
    }
}

// Every remote whole number, the numbers of the weapon and feature records, and the copies the
// store keeps for the next start are held to what the game can run (no counter overflows, no
// wait outlasts a month), each with a warning.
TEST_F(RemoteConfigTest, RemoteNumbersAtTheirExtremesAreHeldToWhatTheGameCanRun) {
    // Picks the integer rows of the table: those that store an entry and whose parsed text is not
    // a switch value.
    auto wholeNumber = [](const KeyCase& c) { return c.storedEntry && c.parsed != "true" && c.parsed != "false"; };
    // The largest and the smallest 32-bit integers. Both can still be read as numbers, so they
    // must be brought into range and not refused as unreadable.
    for (const std::string extreme : {"2147483647", "-2147483648"}) {
        SCOPED_TRACE(extreme);
        Restart();
        MakeLevelConfig({"forest-1", "forest-2"});
        CreateFacade();
        remote = std::make_shared<ReadRecordingRemoteConfig>();
        sdk::FirebaseRemoteConfig::Set(remote);
        const std::vector<KeyCase> table = KeyTable();
        for (const KeyCase& c : table) {
            if (wholeNumber(c)) remote->server[c.key] = extreme;
        }
        // The integer fields take the extreme of this pass, while the decimal fields get the same
        // huge positive values in both passes.
        remote->server["WEAPON_STAT"] = R"({"weapons": [{"id": 1, "damage": )" + extreme + R"(, "totalAmmo": )" +
                                        extreme + R"(, "rays": )" + extreme + R"(, "passThrough": )" + extreme +
                                        R"(, "fireSpeed": 1e30, "moveSpeed": 1e9, "range": 1e30, "explodeAoe": 1e30,
                                            "angle": 1e30, "effectSize": 1e30, "bulletSize": 1e30}]})";
        remote->server["HOME_FEATURE_UNLOCK"] = R"({"challenge": {"level-unlock": )" + extreme + "}}";
        StartAndParse();
        // Counts the rows that were really tested, so a filter that matched too little cannot let
        // the loop pass unnoticed.
        int checked = 0;
        for (const KeyCase& c : table) {
            if (!wholeNumber(c)) continue;
            ++checked;
            const int value = std::stoi(c.field());
            EXPECT_GE(value, -1) << c.key;
            // 30 days are 2,592,000 seconds. This is the widest limit across the keys, and some
            // are held to less, such as the level number at the end of this test.
            EXPECT_LE(value, 30 * 24 * 3600) << c.key;
            // The store must hold the corrected number, not the one received. The fallback lies
            // below the allowed minimum of -1, so a missing entry fails too.
            EXPECT_EQ(SettingsStore::GetInt(c.key, INT_MIN), value) << c.key;
            EXPECT_TRUE(m_log.Contains(LogType::Warning, std::string("\"") + c.key + "\" = " + extreme)) << c.key;
        }
        EXPECT_GT(checked, 20);
        const WeaponInfo& weapon = RemoteConfig::weaponStats.at(1);
        // Only the positive extreme has to land exactly on the maximum. For the negative one, the
        // check below asks no more than that the ray count is not above it.
        if (extreme[0] != '-') {
            EXPECT_EQ(weapon.rays, WeaponInfo::MAX_RAYS);
            EXPECT_EQ(weapon.damage, WeaponInfo::MAX_DAMAGE);
        }
        EXPECT_LE(weapon.rays, WeaponInfo::MAX_RAYS);
        EXPECT_FLOAT_EQ(weapon.fireSpeed, WeaponInfo::MAX_FIRE_SPEED);
        EXPECT_FLOAT_EQ(weapon.moveSpeed, WeaponInfo::MAX_MOVE_SPEED);
        EXPECT_FLOAT_EQ(weapon.range, WeaponInfo::MAX_RANGE);
        const int unlock = RemoteConfig::homeFeatureUnlockRemoteConfig.challenge.levelUnlock;
        EXPECT_TRUE(unlock >= -1 && unlock <= 1'000'000) << unlock;
    }
    // A stored copy beyond the range (a hand-edited file) is held when the next start reloads it.
    Restart();
    // Written after the restart, because reopening the file would otherwise bring back the earlier
    // contents. No parse follows, so the reload in the facade has to apply the limits by itself.
    SettingsStore::SetInt("CHEST_CD_TIME", INT_MAX);
    SettingsStore::SetInt("LEVEL_SHOW_POPUP_RATE_US", INT_MAX);
    CreateFacade();
    // A waiting time is held to 30 days in seconds, while the level number on the next line is
    // held to a million.
    EXPECT_EQ(RemoteConfig::chestCountDownTime, 30 * 24 * 3600);
    EXPECT_EQ(RemoteConfig::levelShowPopupRateUs, 1'000'000);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "in the stored settings is out of range"));
}

// Both listed names come down to the level forest-3, since the prefix is removed even when
// repeated. The first substitute stays and the second is reported.
TEST_F(RemoteConfigTest, LevelTestListKeepsTheFirstSubstituteOfALevel) {
    CreateFacade();
    remote->server = {{"LEVEL_TEST_LIST", "LEVEL_TEST_forest-3,LEVEL_TEST_LEVEL_TEST_forest-3"},
                      {"LEVEL_TEST_forest-3", "forest-3b"},
                      {"LEVEL_TEST_LEVEL_TEST_forest-3", "forest-3z"}};
    StartAndParse();
    EXPECT_EQ(RemoteConfig::testLevels, (std::map<std::string, std::string>{{"forest-3", "forest-3b"}}));
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "substituted already"));
    EXPECT_TRUE(RemoteConfig::IsReady());
}

// A blank text leaves the editor's list alone, and "a ,, b" is trimmed and loses its empty item. A
// single bad name such as "b/c" rejects the whole list, including the good "a".
TEST_F(RemoteConfigTest, MapSortOrderReplacesTheEditorListOnlyWithLevelNames) {
    struct Case {
        std::string server;
        std::vector<std::string> levels;
    };
    const std::vector<Case> cases = {
        {"   ", {"forest-1", "forest-2"}},
        {"a,b", {"a", "b"}},
        {" a ,, b ", {"a", "b"}},
        {"a,b/c", {"forest-1", "forest-2"}},
    };
    for (const Case& c : cases) {
        Restart();
        // Made anew for each case, because a good case overwrites the list that the next one
        // expects to find.
        MakeLevelConfig({"forest-1", "forest-2"});
        CreateFacade();
        remote = std::make_shared<ReadRecordingRemoteConfig>();
        sdk::FirebaseRemoteConfig::Set(remote);
        remote->server["MAP_SORT_ORDER"] = c.server;
        StartAndParse();
        EXPECT_EQ(LevelConfig::instance->levels, c.levels) << "\"" << c.server << "\"";
    }
}

// Follows the user id from its creation to the services, then through a repeated call, and finally
// through a stored value that is no GUID.
TEST_F(RemoteConfigTest, UserIdIsAStoredGuidGivenToEveryService) {
    CreateFacade();
    Start();
    const std::string id = SettingsStore::GetString("FIREBASE_UID", "");
    EXPECT_TRUE(engine::Guid::IsValid(id)) << id;
    // The usual text form has 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(analyticsService->userIds, std::vector<std::string>{id});
    EXPECT_EQ(crashlytics->userId, id);
    ASSERT_EQ(analyticsService->userProperties.size(), 1u);
    EXPECT_EQ(analyticsService->userProperties[0], std::make_pair(std::string("user_id_prop"), id));
    EXPECT_TRUE(m_log.Contains("User Property--> Entry: [user_id_prop, <hidden>]"));
    // Searches the log for the id itself, which catches a leak through any other message as well.
    EXPECT_FALSE(m_log.Contains(id)) << "the user id stays out of the log";

    RemoteConfig::SetUserId();
    EXPECT_EQ(analyticsService->userIds.back(), id) << "a stored id is kept";

    // An id that does not pass as a GUID is replaced by a new one, and the new one is stored.
    SettingsStore::SetString("FIREBASE_UID", "not-a-guid");
    RemoteConfig::SetUserId();
    const std::string replaced = SettingsStore::GetString("FIREBASE_UID", "");
    EXPECT_TRUE(engine::Guid::IsValid(replaced));
    EXPECT_NE(replaced, id);
}

// Raises the messaging events after the start step. The push token must be hidden in the log,
// while the sender of a message is written out.
TEST_F(RemoteConfigTest, MessagingLogsNeitherTokenNorIdentifier) {
    CreateFacade();
    Start();
    messaging->onTokenReceived.Invoke("secret-push-token-123");
    messaging->onMessageReceived.Invoke("sender-42");
    EXPECT_TRUE(m_log.Contains("Received Registration Token: <hidden>"));
    EXPECT_FALSE(m_log.Contains("secret-push-token-123"));
    EXPECT_TRUE(m_log.Contains("Received a new message from: sender-42"));
}

// Sets a property before the start. The analytics kit has it at once, but Firebase receives it
// only after the parse.
TEST_F(RemoteConfigTest, UserPropertyWaitsForTheParseBeforeReachingFirebase) {
    CreateFacade();
    RemoteConfig::AddFirebaseUserProperty("camp", "summer");
    EXPECT_EQ(KitProperty("camp"), "summer") << "the analytics kit at once";
    Start();
    // Frames pass while the fetch is still open, so a wait that gave up after a frame or two would
    // show in the count.
    m_harness->Frames(3);
    const auto camp = std::make_pair(std::string("camp"), std::string("summer"));
    // Counts matching entries on each call and does not look at the total, since the user id is
    // sent as a property too.
    auto count = [&] {
        return std::count(analyticsService->userProperties.begin(), analyticsService->userProperties.end(), camp);
    };
    EXPECT_EQ(count(), 0) << "Firebase waits until the remote values are in";

    remote->FinishFetch();
    remote->FinishActivate();
    // The waiting property is sent on a later frame, not inside the parse, so frames have to run
    // before it can arrive.
    m_harness->Frames(2);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(m_log.Contains("User Property--> Entry: [camp, summer]"));

    // No frame runs before the next check, which shows that a property set after the parse skips
    // the wait.
    RemoteConfig::AddFirebaseUserProperty("camp", "summer");
    EXPECT_EQ(count(), 2) << "once ready, at once";
}

// A property still waiting is dropped when the facade's object is destroyed. The parse itself does
// not need the facade and still reaches the ready state.
TEST_F(RemoteConfigTest, UserPropertyWaitEndsWithTheFacade) {
    RemoteConfig& facade = CreateFacade();
    Start();
    RemoteConfig::AddFirebaseUserProperty("camp", "autumn");
    // Destroys the object right here and not at the end of a frame, so the facade reference must
    // not be used afterwards.
    engine::DestroyImmediate(&facade.gameObject());
    remote->FinishFetch();
    remote->FinishActivate();
    m_harness->Frames(3);
    EXPECT_TRUE(RemoteConfig::IsReady());
    // Looks for the property by name, because the list still holds the user id that was sent
    // during the start.
    for (const auto& property : analyticsService->userProperties) EXPECT_NE(property.first, "camp");
}

// Creates two facades and loads another scene. The first must remain the instance throughout, and
// the start step must still work with it.
TEST_F(RemoteConfigTest, OnlyTheFirstFacadeStaysAndSurvivesSceneLoads) {
    RemoteConfig& first = CreateFacade();
    RemoteConfig& second = CreateFacade();
    // The plain reference dangles once the second facade removes itself. This handle turns false
    // instead, so it can be tested after the frame.
    engine::Ref<RemoteConfig> secondRef(second);
    m_harness->Frames(1);
    EXPECT_EQ(RemoteConfig::Instance(), &first);
    EXPECT_FALSE(secondRef) << "the second one removes itself";
    engine::Engine::LoadScene("Other");
    m_harness->Frames(2);
    EXPECT_EQ(RemoteConfig::Instance(), &first);
    SystemController::InitFirebase();
    EXPECT_EQ(app->checks, 1);
}

}  // namespace
