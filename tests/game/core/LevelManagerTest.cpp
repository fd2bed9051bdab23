/*
 * Drives the level loader through the hub: an announced run makes it pick a template name from the
 * mode, the stored progress and the remote substitutes, request the template, place it below
 * itself and report it loaded, or quit home with Back. The fixture writes a small catalog of
 * templates to a temporary content folder and records quits, load reports and analytics for the
 * tests to compare. Run data must be set before the announcement, and frames must pass after it,
 * because the request is not made at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ContentPacker.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/core/GameController.h"
#include "game/core/LevelManager.h"
#include "game/core/PlatformerCore.h"
#include "game/core/Player.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/EncryptedBundleProvider.h"
#include "game/frame/EncryptedBundleResource.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/services/TrackingManager.h"
#include "game/services/TrackingProgress.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"
#include "tests/engine/assets/ContentFolder.h"

using namespace game;

namespace {

// A level template with `stars` objects tagged "star".
std::string LevelText(int stars) {
    std::string children;
    for (int i = 0; i < stars; ++i) {
        // The separator goes in front of every star but the first. For two stars the children are
        // ground, star-0 and star-1.
        children += std::string(i ? ", " : "") + R"({"name": "star-)" + std::to_string(i) + R"(", "tag": "star"})";
    }
    // The ground is present even with no stars, and the comma behind it is written just when a
    // star follows, so the text stays valid JSON for 0.
    return R"({"children": [ {"name": "ground"})" + std::string(stars ? ", " : "") + children + "]}";
}

// Each test gets its own catalog and a list of two levels. Map levels beyond the list wrap around
// it: level 5 gives 5 % 2 = 1, the second entry.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bare templates, without a player or an exit: the checks have a test of their own.
        LevelManager::checkLevels = false;
        engine::ComponentRegistry::Register<LevelManager>();
        sdk::FirebaseAnalytics::Set(m_analytics);

        // Names left out here matter as much: "forest-9", "gone" and "auto-fire-room-2" have no
        // template, and tests use them to make a load fail.
        const char* levels[] = {"forest-1",         "forest-2",           "test-a",
                                "challenge-c-easy", "challenge-c-medium", "challenge-c-hard",
                                "challenge-d-easy", "challenge-d-medium", "auto-fire-room-1"};
        std::string assets;
        for (const char* level : levels) {
            const std::string key = std::string("level-") + level;
            if (!assets.empty()) assets += ",\n";
            assets += "\"" + key + R"(": {"kind": "template", "file": "levels/)" + key + ".json\"}";
            // "forest-2" gets three stars and the others one, so the point count also tells which
            // template was placed.
            m_content.Write("levels/" + key + ".json", LevelText(std::string(level) == "forest-2" ? 3 : 1));
        }
        m_content.Write("catalog.json", R"({"version": 1, "assets": {)" + assets + "}}");
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(m_content.File("catalog.json")));

        m_levels = engine::GameObject::Create("levels").AddComponent<LevelConfig>();
        m_levels->levels = {"forest-1", "forest-2"};

        // Registered without an owner, so nothing removes these callbacks when an object dies;
        // TearDown has to clear them by hand.
        GameController::quitEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(QuitGameReason)>([this](QuitGameReason r) { m_quits.push_back(r); }));
        GameController::levelLoadedEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                     std::function<void()>([this] {
                                                         ++m_loaded;
                                                         m_mapLevelAtReady = MainModel::mapLevel;
                                                     }));
    }

    // The owner-less callbacks of the fixture (or of a test's body) go before the engine's
    // shutdown, which raises hub events that would reach them.
    void TearDown() override {
        // The switch is static and would stay off for tests that run later in the same process.
        LevelManager::checkLevels = true;
        GameController::quitEvent.Clear();
        GameController::levelLoadedEvent.Clear();
        // Takes away the provider that the bundle test installs on the shared catalog; for the
        // other tests there is none to remove.
        engine::AssetCatalog::Main().SetBundleProvider(nullptr);
    }

    /// A loader in the scene, at the origin.
    LevelManager* MakeLoader() { return engine::GameObject::Create("level-manager").AddComponent<LevelManager>(); }

    /// The hub announces the prepared run; the loader gets the frames it needs.
    void Announce(int frames = 6) {
        // The request starts in the second frame and completes some frames later, so six are
        // enough for a plain template to be placed and reported.
        GameController::loadMapEvent.Invoke();
        m_harness.Frames(frames);
    }

    /// Values of `parameter` of every sent analytics event named `event`, after the queues drain.
    std::vector<std::string> Tracked(const std::string& event, const std::string& parameter) {
        // Events leave through a queue over several frames. The limit of 100 keeps a queue that
        // never empties from hanging the test; it then fails on the missing values.
        for (int i = 0; i < 100 && TrackingManager::FirebaseQueueSize() > 0; ++i) m_harness.Frames(1);
        std::vector<std::string> values;
        for (const auto& logged : m_analytics->events) {
            if (logged.name != event) continue;
            for (const auto& p : logged.parameters) {
                if (p.name != parameter) continue;
                // Parameter values are variants. Text is taken as it is and integers are turned
                // into text, so one list can hold both; other kinds are skipped.
                if (auto* text = std::get_if<std::string>(&p.value)) values.push_back(*text);
                if (auto* number = std::get_if<int64_t>(&p.value)) values.push_back(std::to_string(*number));
            }
        }
        return values;
    }

    static std::optional<int> StoredMapLevel() {
        // Keeps "never stored" apart from a stored number, which a default value alone could not
        // do.
        if (!engine::SettingsStore::HasKey("map-level")) return std::nullopt;
        return engine::SettingsStore::GetInt("map-level", -1);
    }

    // As the first member it is destroyed last, after the vectors and counters below. Events
    // raised by its shutdown must therefore not find callbacks that write to them, which is why
    // TearDown clears those first.
    engine::Harness m_harness;
    engine::LogCapture m_log;
    assets_tests::ContentFolder m_content;
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> m_analytics = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    // Points to a component owned by its game object. One test destroys that object, and the
    // pointer must not be used after that.
    LevelConfig* m_levels = nullptr;
    std::vector<QuitGameReason> m_quits;
    int m_loaded = 0;
    int m_mapLevelAtReady = -1;  // MainModel::mapLevel when the level was announced
};

TEST_F(LevelManagerTest, NormalLevelPlacesTheRemoteSubstituteOrFallsBackToItsOwnTemplate) {
    struct Case {
        std::map<std::string, std::string> substitutes;
        std::string placedKey;
        std::string levelName;
        std::string trackedName;
    };
    // No substitute plays the level itself, an existing one replaces it, and a missing one falls
    // back to the level's own template. In the last case analytics still carry the requested name
    // "gone", while the level name is the one really placed.
    const Case cases[] = {
        {{}, "level-forest-1", "forest-1", "forest-1"},
        {{{"forest-1", "test-a"}}, "level-test-a", "test-a", "test-a"},
        {{{"forest-1", "gone"}}, "level-forest-1", "forest-1", "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placedKey + " / " + c.trackedName);
        // The recorded events outlive an iteration, so they are emptied to let the comparisons
        // below see this run alone.
        m_analytics->events.clear();
        m_loaded = 0;
        RemoteConfig::testLevels = c.substitutes;
        MainModel::InitGameInfo();
        LevelManager* loader = MakeLoader();

        // Done by hand instead of through Announce, because the test needs to look in after the
        // first frame. The five frames that follow bring the total to the usual six.
        GameController::loadMapEvent.Invoke();
        m_harness.Frames(1);
        EXPECT_TRUE(loader->levelNameWithLabel().empty()) << "nothing is requested before the second frame";
        m_harness.Frames(5);

        ASSERT_NE(loader->level(), nullptr);
        EXPECT_EQ(loader->level()->transform().parent(), &loader->transform());
        EXPECT_EQ(loader->level()->name, c.placedKey);
        EXPECT_EQ(loader->levelNameWithLabel(), c.placedKey);
        EXPECT_EQ(LevelManager::levelName, c.levelName);
        EXPECT_EQ(TrackingProgress::levelName, c.levelName);
        EXPECT_EQ(loader->levelIndex(), 0);
        EXPECT_EQ(m_loaded, 1);
        // Both templates that can be placed here hold a single star.
        EXPECT_EQ(MainModel::remainPoint, 1) << "the hub counted the placed level's stars";
        EXPECT_TRUE(m_quits.empty());
        // Comparing whole lists also proves that the event was sent exactly once.
        EXPECT_EQ(Tracked("LEVEL_START", "level_name"), std::vector<std::string>{c.trackedName});
        EXPECT_EQ(Tracked("INGAME_ACTION", "ingame_action"), std::vector<std::string>{"_0"});

        // The old loader still listens to the hub and would answer the next case's announcement
        // too. The frame lets the destruction take effect.
        engine::Destroy(&loader->gameObject());
        m_harness.Frames(1);
    }
}

TEST_F(LevelManagerTest, NoTemplateAtAllQuitsHomeWithBack) {
    m_levels->levels = {"forest-9"};
    // The substitute is missing as well as the level, so both attempts have to fail before the
    // loader gives up.
    RemoteConfig::testLevels = {{"forest-9", "gone"}};
    MainModel::InitGameInfo();
    LevelManager* loader = MakeLoader();
    Announce();

    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
    EXPECT_EQ(loader->level(), nullptr);
    // Nothing may be left behind below the loader by the two failed attempts.
    EXPECT_EQ(loader->transform().childCount(), 0);
    EXPECT_EQ(loader->levelNameWithLabel(), "level-forest-9") << "the base name was tried last";
    EXPECT_EQ(m_loaded, 0);
    EXPECT_FALSE(MainModel::levelResult.has_value());
    EXPECT_TRUE(Tracked("LEVEL_START", "level_name").empty());

    // Without a level list the loader cannot choose; it goes home the same way.
    engine::DestroyImmediate(&m_levels->gameObject());
    m_quits.clear();
    Announce();
    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
}

// A main level that breaks the rules of LevelCheck is taken away before it is announced,
// and the player goes home as for a level that cannot be found.
TEST_F(LevelManagerTest, ALevelWithoutAPlayerIsRefusedBeforeItStarts) {
    // Switches on the checks that SetUp turned off. The bare template has no player and so must be
    // refused.
    LevelManager::checkLevels = true;
    MainModel::InitGameInfo();
    LevelManager* loader = MakeLoader();
    // More frames than usual, so that the placed template can be examined, removed and the quit
    // raised.
    Announce(10);
    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
    EXPECT_EQ(loader->level(), nullptr);
    EXPECT_EQ(loader->transform().childCount(), 0);
    // The message names the file, the catalog key and the broken rule, which is what a level
    // author needs to find it.
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "level-forest-1.json (level-forest-1): 0 players"));
    EXPECT_EQ(m_loaded, 0);
}

TEST_F(LevelManagerTest, ChallengePlaysTheVariantAfterTheLastCompletedOne) {
    auto* holder = engine::GameObject::Create("config").AddComponent<ConfigLoader>();
    ChallengeLevelInfo withHard{"0",
                                0,
                                "",
                                {{"c-easy", 0, ChallengeType::Easy},
                                 {"c-medium", 0, ChallengeType::Medium},
                                 {"c-hard", 0, ChallengeType::Hard}}};
    // No Hard entry, and the first entry is not the Easy one.
    ChallengeLevelInfo withoutHard{
        "1", 0, "", {{"d-medium", 0, ChallengeType::Medium}, {"d-easy", 0, ChallengeType::Easy}}};
    // The position in this list is the challenge level number: 0 has all three variants and 1
    // lacks the hard one.
    holder->challenges.challengeLevel = {withHard, withoutHard};

    struct Case {
        int level;
        std::optional<int> stored;  // difficulty completed before
        std::string placed;
        ChallengeType storedAfterFinish;
    };
    // The next variant is the stored difficulty plus one, kept within the range: 0 leads to
    // medium, while 2 and 9 both end at hard and -5 at easy. With nothing stored the easy variant
    // is played, even where it is not listed first.
    const Case cases[] = {
        {0, std::nullopt, "c-easy", ChallengeType::Easy},
        {0, 0, "c-medium", ChallengeType::Medium},
        {0, 1, "c-hard", ChallengeType::Hard},
        {0, 2, "c-hard", ChallengeType::Hard},
        {0, 9, "c-hard", ChallengeType::Hard},  // damaged records stay within the variants
        {0, -5, "c-easy", ChallengeType::Easy},
        {1, std::nullopt, "d-easy", ChallengeType::Easy},
        {1, 1, "d-medium", ChallengeType::Hard},  // no Hard variant: the first entry is played
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed + " from " + (c.stored ? std::to_string(*c.stored) : "none"));
        // Progress from the case before would otherwise decide this one's variant, so the model is
        // reset before mode, level and stored difficulty are set.
        MainModel::ResetState();
        MainModel::modePlaying = ModeType::Challenge;
        MainModel::challengeLevel = c.level;
        if (c.stored) MainModel::UpdateStarChallengeLevels(c.level, *c.stored);
        m_loaded = 0;
        LevelManager* loader = MakeLoader();
        Announce();

        ASSERT_NE(loader->level(), nullptr);
        EXPECT_EQ(loader->levelNameWithLabel(), "level-challenge-" + c.placed);
        EXPECT_EQ(MainModel::levelNameChallenge, c.placed);
        EXPECT_EQ(LevelManager::levelName, c.placed);
        EXPECT_EQ(loader->levelIndex(), c.level);
        EXPECT_EQ(m_loaded, 1);
        EXPECT_EQ(MainModel::remainPoint, 0) << "the hub counted waves, not the template's star";

        GameController::finishEvent.Invoke({0, 0}, {1, 0});
        // A finish stores the difficulty that was chosen, not the entry that was played: in the
        // last case "d-medium" stands in, yet Hard is recorded.
        EXPECT_EQ(MainModel::GetStatsChallengeLevel(c.level),
                  std::make_pair(true, static_cast<int>(c.storedAfterFinish)));
        engine::Destroy(&loader->gameObject());
        m_harness.Frames(1);
    }
    EXPECT_TRUE(m_quits.empty());

    // A challenge level missing from the configuration goes home.
    MainModel::challengeLevel = 7;
    MakeLoader();
    Announce();
    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
}

TEST_F(LevelManagerTest, FinishStoresTheMapLevelOnlyWhenProgressIsStored) {
    MainModel::SaveMapLevel(4);  // map level 5 is next; the list repeats it as "forest-2"
    MainModel::InitGameInfo();
    LevelManager* loader = MakeLoader();
    // Raised before any announcement, so the loader has no level yet and the stored number must
    // stay as it was.
    GameController::finishEvent.Invoke({0, 0}, {1, 0});
    EXPECT_EQ(StoredMapLevel(), 4) << "nothing was placed yet, so nothing is stored";

    Announce();
    ASSERT_NE(loader->level(), nullptr);
    EXPECT_EQ(loader->levelNameWithLabel(), "level-forest-2");
    // The index keeps counting through the repeats, while realMapLevel is the position in the
    // list: 5 and 5 % 2 = 1.
    EXPECT_EQ(loader->levelIndex(), 5);
    EXPECT_EQ(MainModel::levelResult->realMapLevel, 1);
    EXPECT_EQ(MainModel::remainPoint, 3);
    GameController::finishEvent.Invoke({0, 0}, {1, 0});
    EXPECT_EQ(StoredMapLevel(), 5);
    // The stored number is the last level finished, so the one to play is that plus one.
    EXPECT_EQ(MainModel::GetMapLevel(), 6) << "the next level scene plays the next map level";
    engine::Destroy(&loader->gameObject());
    m_harness.Frames(1);

    // With stored progress off, the start level is played and a finish stores nothing.
    m_levels->loadFromCache = false;
    m_levels->levelStart = 2;  // the list repeats: "forest-1"
    // The second run shows that the first finish did not move the start level on: both must play
    // index 2.
    for (int run = 0; run < 2; ++run) {
        loader = MakeLoader();
        Announce();
        ASSERT_NE(loader->level(), nullptr);
        EXPECT_EQ(loader->levelNameWithLabel(), "level-forest-1");
        EXPECT_EQ(loader->levelIndex(), 2);
        // Taken inside the load callback, so it proves that the map level was already right when
        // the level was announced to the others.
        EXPECT_EQ(m_mapLevelAtReady, 2);
        GameController::finishEvent.Invoke({0, 0}, {1, 0});
        EXPECT_EQ(StoredMapLevel(), 5);
        engine::Destroy(&loader->gameObject());
        m_harness.Frames(1);
    }
}

TEST_F(LevelManagerTest, AutoFireRoomIsPlacedByItsPathAndAnEmptyPathQuitsBeforeLoading) {
    MainModel::modePlaying = ModeType::AutoFire;
    AutoFireWorldData world;
    // The world lists two rooms, but the catalog holds a template for the first alone, so the
    // second can be used for a failed load.
    world.levelPaths = {"room-1", "room-2"};
    AutoFireModel::config.worlds = {world};
    AutoFireModel::currentLevelIndex = 0;
    LevelManager* loader = MakeLoader();
    Announce();

    ASSERT_NE(loader->level(), nullptr);
    EXPECT_EQ(loader->levelNameWithLabel(), "level-auto-fire-room-1");
    EXPECT_EQ(LevelManager::levelName, "room-1");
    EXPECT_EQ(m_loaded, 1);
    EXPECT_EQ(MainModel::remainPoint, 0) << "a room announces no points";
    EXPECT_EQ(Tracked("LEVEL_START", "level_name"), std::vector<std::string>{"room-1"});
    EXPECT_EQ(Tracked("LEVEL_START", "level_mode"), std::vector<std::string>{"AutoFire"});
    // Finishing moves the room index from 0 to 1, and the next loader below starts from there
    // without further setup.
    GameController::finishEvent.Invoke({0, 0}, {1, 0});
    EXPECT_EQ(AutoFireModel::currentLevelIndex, 1) << "the room index moved on";
    EXPECT_TRUE(m_quits.empty());
    engine::Destroy(&loader->gameObject());
    m_harness.Frames(1);

    // The next room has a path but no template; past the last room there is no path at all.
    loader = MakeLoader();
    Announce();
    // The requested key is kept after a failure, which shows that the request was made and did
    // fail.
    EXPECT_EQ(loader->levelNameWithLabel(), "level-auto-fire-room-2");
    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
    engine::Destroy(&loader->gameObject());
    m_harness.Frames(1);

    // There are two paths, so index 2 is the first one past the end.
    AutoFireModel::currentLevelIndex = 2;
    m_quits.clear();
    loader = MakeLoader();
    Announce();
    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
    EXPECT_TRUE(loader->levelNameWithLabel().empty()) << "nothing was requested";
    // Still the single report from room 1; neither of the later loaders announced a level.
    EXPECT_EQ(m_loaded, 1);
}

TEST_F(LevelManagerTest, DamagedLevelBundleSendsThePlayerHome) {
    // Two folders, because packing reads the plain templates from one and writes the catalog and
    // bundles to the other.
    assets_tests::ContentFolder source;
    assets_tests::ContentFolder out;
    source.Write("catalog.json", R"({"version": 1, "assets": {
        "level-forest-1": {"kind": "template", "file": "levels/level-forest-1.json", "packed": true},
        "level-forest-2": {"kind": "template", "file": "levels/level-forest-2.json", "packed": true} }})");
    source.Write("levels/level-forest-1.json", LevelText(1));
    source.Write("levels/level-forest-2.json", LevelText(2));
    engine::ContentPacker::Report report =
        engine::ContentPacker::Pack({source.path(), out.File("packed"), true, engine::Device::packageName});
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    ASSERT_TRUE(engine::AssetCatalog::Main().Load(out.File("packed/catalog.json")));
    EncryptedBundleProvider::Install(engine::AssetCatalog::Main());
    // Overwritten after packing, so the catalog still lists the level and the failure shows up
    // only when the bundle is read.
    out.Write("packed/bundles/level-forest-1.bundle", "these bytes are not a bundle");

    // The sound bundle of map level 1 is read through the scrambling provider.
    MainModel::SaveMapLevel(0);
    MainModel::InitGameInfo();
    LevelManager* loader = MakeLoader();
    Announce();
    ASSERT_NE(loader->level(), nullptr);
    EXPECT_EQ(loader->levelNameWithLabel(), "level-forest-2");
    EXPECT_TRUE(m_quits.empty());
    engine::Destroy(&loader->gameObject());
    m_harness.Frames(1);

    // Map level 2 repeats the list to "forest-1", whose bundle is damaged.
    MainModel::SaveMapLevel(1);
    MainModel::InitGameInfo();
    loader = MakeLoader();
    Announce();
    EXPECT_EQ(loader->level(), nullptr);
    EXPECT_EQ(loader->transform().childCount(), 0);
    EXPECT_EQ(m_quits, std::vector<QuitGameReason>{QuitGameReason::Back});
    // The count is that of the intact level; the damaged one must not be reported as loaded.
    EXPECT_EQ(m_loaded, 1);
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "level-forest-1"));
}

TEST_F(LevelManagerTest, DestroyingTheLoaderRemovesItsLevel) {
    MainModel::InitGameInfo();
    LevelManager* loader = MakeLoader();
    // Taken while the loader is alive, since the component is destroyed below and its host object
    // is still examined afterwards.
    engine::GameObject& host = loader->gameObject();
    Announce();
    ASSERT_NE(loader->level(), nullptr);
    // A Ref turns empty once its object is destroyed, so it can be tested safely where a raw
    // pointer would dangle.
    engine::Ref<engine::GameObject> level(loader->level());
    ASSERT_TRUE(engine::AssetCatalog::Main().IsLoaded("level-forest-1"));

    // Only the component goes, so the level would stay if the loader did not release it.
    engine::Destroy(loader);
    m_harness.Frames(1);
    EXPECT_FALSE(level) << "the placed level is removed with the loader";
    EXPECT_EQ(host.transform().childCount(), 0);
    EXPECT_FALSE(engine::AssetCatalog::Main().IsLoaded("level-forest-1")) << "its template is given back";
    // The loader must take its callbacks off the hub when it goes; otherwise the next event would
    // call into a destroyed component.
    EXPECT_EQ(GameController::loadMapEvent.Count(), 0u);
    EXPECT_EQ(GameController::finishEvent.Count(), 0u);

    // A loader destroyed while its request is still on the way: nothing is placed afterwards.
    loader = MakeLoader();
    engine::GameObject& waiting = loader->gameObject();
    GameController::loadMapEvent.Invoke();
    // Two frames are just enough for the request to be made but not to complete, which the next
    // two assertions confirm.
    m_harness.Frames(2);
    ASSERT_EQ(loader->levelNameWithLabel(), "level-forest-1");
    ASSERT_EQ(loader->level(), nullptr) << "the request has not completed yet";
    engine::Destroy(loader);
    // Brings the total to six frames, the time in which a load normally completes, so a late
    // placement would be seen here.
    m_harness.Frames(4);
    EXPECT_EQ(waiting.transform().childCount(), 0);
    EXPECT_EQ(m_loaded, 1);

    // A loader whose load failed releases a handle that never completed successfully.
    m_levels->levels = {"forest-9"};
    loader = MakeLoader();
    Announce();
    ASSERT_EQ(m_quits.size(), 1u);
    ASSERT_FALSE(loader->levelNameWithLabel().empty());
    // The failed load may have logged errors of its own, so the count is taken now and the
    // destruction must add none.
    const int errors = m_log.Count(engine::LogType::Error);
    engine::Destroy(&loader->gameObject());
    m_harness.Frames(2);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), errors);
    EXPECT_EQ(m_quits.size(), 1u);
}

// The shipped level templates, placed by the loader as the game does: the player stands on the
// ground in view of the level scene's camera (at the origin, orthographic size 5), and the hub
// counts the stars.
TEST_F(LevelManagerTest, ShippedLevelsStandThePlayerOnTheGroundInView) {
    const std::string source = assets_tests::SourceDir();
    ASSERT_FALSE(source.empty()) << "GAME_SOURCE_DIR unset";
    // The player prefab: its body, animator, skeleton and controls; the stars announce the goal.
    PlatformerCore::RegisterComponents();
    // Shipped levels and prefabs also name the level objects.
    game::GameComponents::RegisterAll();
    engine::AnimationModule::RegisterComponents();
    engine::RenderModule::RegisterComponents();
    engine::Physics2D::Install();
    // The player has to collide with the ground, so the shipped layer setup is loaded before any
    // level is placed.
    ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(source + "/content/config/layers.json"));
    // Loads the real content, whose keys are the same as those of the fixture's small templates.
    ASSERT_TRUE(engine::AssetCatalog::Main().Load(source + "/content/catalog.json"));

    struct Case {
        int mapLevel;
        std::string key;
        int stars;
    };
    for (const Case& c : {Case{0, "level-forest-1", 2}, Case{1, "level-forest-2", 3}}) {
        SCOPED_TRACE(c.key);
        // One below the wanted level, because the next level is the stored number plus one; for
        // level 0 this stores -1.
        MainModel::SaveMapLevel(c.mapLevel - 1);
        MainModel::InitGameInfo();
        LevelManager* loader = MakeLoader();
        Announce();
        ASSERT_NE(loader->level(), nullptr);
        EXPECT_EQ(loader->levelNameWithLabel(), c.key);
        EXPECT_EQ(MainModel::remainPoint, c.stars);
        // The search covers the whole scene and not just this level, so it would also count coins
        // of a previous level that had not been removed.
        EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("coin").size(), 3u);
        EXPECT_NE(loader->level()->transform().Find("exit"), nullptr);

        auto* player = engine::GameObject::FindObjectOfType<Player>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->gameObject().name, "player");
        EXPECT_EQ(MainModel::currentPlayer.Get(), player);
        // Gives the body time to fall and come to rest; before that, the height and speed checks
        // would catch it in motion.
        m_harness.Step(1.5);
        const engine::Vector3 at = player->transform().position();
        // The player's origin rests 0.65 above the ground's top: -1.5 + 0.65 = -0.85. The
        // tolerance allows for the small contact gap of the physics.
        EXPECT_NEAR(at.y, -0.85f, 0.05f) << "standing on the ground's top (y -1.5)";
        EXPECT_LT(std::abs(at.x), 4.0f);
        EXPECT_NEAR(player->GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f, 0.01f);

        engine::Destroy(&loader->gameObject());
        m_harness.Frames(1);
    }
    EXPECT_TRUE(m_quits.empty());
    // Entries other than errors are tolerated. Printing the message names the cause, since a
    // failed load or a missing component may show nowhere else.
    for (const auto& entry : m_log.Entries()) EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

}  // namespace
