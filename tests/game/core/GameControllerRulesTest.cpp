/*
 * Checks the rules a run is played by, from damage and health through death and revival to
 * completion, coins and keys. A test writes the shared static state of MainModel, RemoteConfig and
 * GameController, calls a rule and compares the model, the hub events and the analytics queue. Hub
 * events arrive through callbacks that turn them into text lines, so both their arguments and
 * their order can be compared. Analytics records are read from the kit's queue, starting at a
 * remembered index. Because static state outlasts a call, the table tests set a row's inputs again
 * before calling the rule.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/RemoteConfig.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/challenge/ChallengeWave.h"
#include "game/services/TrackingManager.h"
#include "support/KitTestHost.h"

using namespace game;
using engine::SettingsStore;
using engine::Vector2;
using engine::Vector3;

namespace {

/// A wave as the level rules count it.
class TestWave final : public ChallengeWave {
    ENGINE_COMPONENT(TestWave)
};

/// The playing character as the saved model sees it; the test sets its immortality.
class RulesCharacter final : public PlayerCharacter {
    ENGINE_COMPONENT(RulesCharacter)
    bool Immortal() const override { return immortal; }
    bool isDead() const override { return false; }

public:
    bool immortal = false;
};

std::string Text(int value) { return std::to_string(value); }
// Event arguments that hold text need to be std::string to print as such: a const char* would
// convert to bool before it converts to std::string, and come out as true.
std::string Text(bool value) { return value ? "true" : "false"; }
// Streams the value because std::to_string would print 0.4 as 0.400000, while the expected event
// texts use the short form.
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
std::string Text(const std::string& value) { return value; }
std::string Text(Vector2 v) { return "(" + Text(v.x) + " " + Text(v.y) + ")"; }
std::string Text(Vector3 v) { return "(" + Text(v.x) + " " + Text(v.y) + " " + Text(v.z) + ")"; }
std::string Text(QuitGameReason reason) {
    // Indexed by the enum's value, so the names must keep the order of QuitGameReason and a new
    // reason needs its name here.
    static const char* const NAMES[] = {"Back", "Fail", "Win", "Restart", "Skip", "Next"};
    return NAMES[static_cast<int>(reason)];
}
template <class T>
std::string Text(const std::optional<T>& value) {
    return value ? Text(*value) : "none";
}

/// A headless engine with the saved model, the remote settings, the auto-fire model, the
/// analytics catalogue and the hub's failure streak at their start state. The hub events a run
/// raises are recorded in order as "name(arg, arg)".
class GameControllerRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetTracked();
        Listen(GameController::updateHealthEvent, "health");
        Listen(GameController::loadMapEvent, "loadMap");
        Listen(GameController::updateTreasureKeyEvent, "treasureKeys");
        Listen(GameController::initUIEvent, "initUI");
        Listen(GameController::updatePointEvent, "points");
        Listen(GameController::levelLoadedEvent, "levelLoaded");
        Listen(MainController::updateHeartEvent, "hearts");
        Listen(GameController::reviveEvent, "reviveOffer");
        Listen(GameController::updateRevivalCameraEvent, "revivalCamera");
        Listen(GameController::buffHeartEvent, "buffHeart");
        Listen(GameController::buffPetHeartEvent, "buffPetHeart");
        Listen(GameController::loadSavePointEvent, "loadSavePoint");
        Listen(GameController::stopPlayerEvent, "stopPlayer");
        Listen(GameController::updateCoinAnimaEvent, "coins");
        Listen(GameController::activeCoinEvent, "activeCoin");
        Listen(GameController::keyPickupEvent, "keys");
        Listen(GameController::keyActiveEvent, "keyActive");
        Listen(GameController::onUpdateSpinEvent, "spin");
        Listen(GameController::onUpdateAmmoWeaponEvent, "ammo");
        Listen(GameController::finishEvent, "finish");
        Listen(GameController::quitEvent, "quit");
        Listen(ChallengeController::onBonusGachaRiviveEvent, "challengeRevive");
    }

    void TearDown() override {
        for (auto& clear : m_clears) clear();
    }

    template <class... Args>
    void Listen(engine::Event<Args...>& event, const std::string& name) {
        // The callback is registered without an owner object. It captures this, while the events
        // are static and outlive the test, which is why the clear stored below has to run in
        // TearDown().
        event.AddCallback(static_cast<engine::Object*>(nullptr),
                          std::function<void(Args...)>([this, name](Args... args) {
                              std::string line = name + "(";
                              // The comma fold handles the arguments from left to right, and first
                              // keeps the separator away from the first one: health with 0.4 and
                              // false becomes health(0.4, false). With no arguments the fold is
                              // empty and the line is just loadMap().
                              bool first = true;
                              (void)first;
                              ((line += (first ? "" : ", ") + Text(args), first = false), ...);
                              events.push_back(line + ")");
                          }));
        m_clears.push_back([&event] { event.Clear(); });
    }

    /// Stores the last completed map level so that GetMapLevel() gives `level`.
    static void PlayMapLevel(int level) { MainModel::SaveMapLevel(level - 1); }

    /// A fresh normal run on a map level with full health.
    static void StartRun(int level = 1) {
        PlayMapLevel(level);
        MainModel::InitGameInfo();
    }

    /// A mortal character is playing.
    RulesCharacter& AddPlayer() {
        // Each call creates a new object and points the model at it; an earlier character stays in
        // the scene but is no longer the playing one.
        auto* player = engine::GameObject::Create("player").AddComponent<RulesCharacter>();
        MainModel::currentPlayer = player;
        return *player;
    }

    /// Analytics events sent since the start or the last ForgetTracked(), as the analytics kit
    /// received them: each as "NAME [param, value], ...".
    std::vector<std::string> Tracked() const {
        std::vector<std::string> out;
        const auto& queue = analytics::QELTTracking::Core()->Queue();
        // m_trackedFrom is an index into the kit's queue, so the cut holds as long as records are
        // appended and none are taken out.
        for (size_t i = m_trackedFrom; i < queue.size(); ++i) {
            const analytics::QELTMap& record = queue[i]->AsMap();
            std::string line = record.Find("event_name")->AsString();
            const analytics::QELTValue* params = record.Find("params");
            bool first = true;
            if (params && params->IsMap()) {
                for (const auto& [key, value] : params->AsMap()) {
                    line += std::string(first ? " " : ", ") + "[" + key + ", " + ValueText(value) + "]";
                    first = false;
                }
            }
            out.push_back(line);
        }
        return out;
    }
    /// Names of the analytics events sent so far.
    std::vector<std::string> TrackedNames() const {
        std::vector<std::string> out;
        for (const std::string& line : Tracked()) out.push_back(line.substr(0, line.find(' ')));
        return out;
    }
    /// The first analytics event named `name`, or "".
    std::string TrackedEvent(const std::string& name) const {
        for (const std::string& line : Tracked()) {
            // The space after the name makes it match as a whole: COMPLETE_LEVEL does not pick up
            // COMPLETE_LEVEL_5. A record without parameters is matched by the plain comparison.
            if (line == name || line.rfind(name + " ", 0) == 0) return line;
        }
        return "";
    }
    /// A parameter of the first analytics event named `name`, as text ("<none>" when missing).
    std::string TrackedParam(const std::string& name, const std::string& key) const {
        const auto& queue = analytics::QELTTracking::Core()->Queue();
        for (size_t i = m_trackedFrom; i < queue.size(); ++i) {
            const analytics::QELTMap& record = queue[i]->AsMap();
            if (record.Find("event_name")->AsString() != name) continue;
            const analytics::QELTValue* params = record.Find("params");
            const analytics::QELTValue* value = params && params->IsMap() ? params->AsMap().Find(key) : nullptr;
            // The first record with the name decides, even when it lacks the parameter; later
            // records of that name are not searched. A test that repeats a run therefore calls
            // ForgetTracked() before it.
            return value ? ValueText(*value) : "<none>";
        }
        return "<none>";
    }
    /// Later calls of Tracked() see only the events sent from now on.
    void ForgetTracked() { m_trackedFrom = analytics::QELTTracking::Core()->Queue().size(); }

    static std::string ValueText(const analytics::QELTValue& value) {
        // The type is lost in the text: the string true and the boolean true print alike, and a
        // value of a kind not handled here becomes a question mark.
        if (value.IsString()) return value.AsString();
        if (value.IsBool()) return value.AsBool() ? "true" : "false";
        if (value.IsInt()) return std::to_string(value.AsInt());
        if (value.IsDouble()) {
            std::ostringstream out;
            out << value.AsDouble();
            return out.str();
        }
        return "?";
    }

    // Members are built in this order and destroyed in reverse, so the log capture is there for
    // the engine's whole life and the kit goes before the engine does.
    engine::LogCapture m_log;
    engine::Harness harness;
    /// The analytics kit on a temporary folder records every event the catalogue sends.
    test_support::KitTestHost m_kit;
    size_t m_trackedFrom = 0;
    std::vector<std::string> events;

private:
    std::vector<std::function<void()>> m_clears;
};

using Events = std::vector<std::string>;

// ---- Damage assist --------------------------------------------------------------------------

TEST_F(GameControllerRulesTest, AssistScalesNormalDamageOnlyInsideItsLevelWindow) {
    struct Case {
        int level, damage, expected;
    };
    // Defaults: levels 12 to 23, 75 %, a hit costs at most 50 of 100.
    const Case cases[] = {{11, -10, -10}, {12, -10, -8}, {15, -10, -8}, {15, -90, -50},
                          {15, -1, -1},   {23, -10, -8}, {24, -10, -10}};
    // The window includes both ends: levels 12 and 23 scale, 11 and 24 do not. At 75 % a hit of 10
    // gives 7.5 and costs 8, a hit of 1 gives 0.75 and costs 1, and a hit of 90 gives 67.5, which
    // the cap brings down to 50.
    for (const Case& c : cases) {
        PlayMapLevel(c.level);
        EXPECT_EQ(GameController::AssistDamage(c.damage), c.expected) << "level " << c.level << ", damage " << c.damage;
    }
    // Back inside the window, where normal mode would give -8, so an unchanged -10 comes from the
    // mode and not from the level.
    PlayMapLevel(15);
    for (ModeType mode : {ModeType::Challenge, ModeType::AutoFire, ModeType::Helicopter, ModeType::Moto}) {
        MainModel::modePlaying = mode;
        EXPECT_EQ(GameController::AssistDamage(-10), -10) << "mode " << static_cast<int>(mode);
    }
}

// Pins how the steps combine: the streak lowers the percentage by 10 points per failure, the
// result is kept between the minimum and 100, the damage is scaled and rounded half to even, and
// the cap and the floor of 1 apply. Three failures take 75 to 45, the minimum lifts that to 50,
// and a hit of 10 costs 5.
TEST_F(GameControllerRulesTest, AssistPercentageStreakRoundingAndHitCap) {
    struct Case {
        const char* what;
        int damagePct, minPct, maxHitPct, maxHealth, streakLevel, streak, damage, expected;
    };
    // INT_MIN times 75 does not fit in an int, so the last row needs the scaling done in a wider
    // type: 2147483648 * 0.75 is 1610612736. With the maximum hit at 0 the cap is off, so 90 at 75
    // % gives 67.5, rounded to the even 68, and 200 costs 150 although the health is 100.
    const Case cases[] = {
        {"streak of 3 lowers 75 to 45, raised to the minimum 50", 75, 50, 50, 100, 15, 3, -10, -5},
        {"streak of 1: 65 %, 6.5 rounds to even", 75, 50, 50, 100, 15, 1, -10, -6},
        {"a streak on another level does not count", 75, 50, 50, 100, 14, 3, -10, -8},
        {"percentage capped at 100", 150, 50, 50, 100, -1, 0, -30, -30},
        {"2.5 rounds to 2", 50, 50, 50, 100, -1, 0, -5, -2},
        {"3.5 rounds to 4", 50, 50, 50, 100, -1, 0, -7, -4},
        {"0.4 is raised to 1", 40, 0, 50, 100, -1, 0, -1, -1},
        {"max hit 1 % of 100: every hit costs 1", 75, 50, 1, 100, -1, 0, -90, -1},
        {"max hit 0: no cap", 75, 50, 0, 100, -1, 0, -90, -68},
        {"max hit 0: no cap even beyond the health", 75, 50, 0, 100, -1, 0, -200, -150},
        {"cap of a tiny health is at least 1", 75, 50, 50, 1, -1, 0, -90, -1},
        {"the lowest damage does not overflow", 75, 50, 0, 100, -1, 0, INT_MIN, -1610612736},
    };
    PlayMapLevel(15);
    // Each row sets the percentages, the health and the streak anew, so rows do not depend on
    // their order. A streak level of -1 means no streak, the value a completion leaves behind.
    for (const Case& c : cases) {
        RemoteConfig::assistDamagePct = c.damagePct;
        RemoteConfig::assistMinDamagePct = c.minPct;
        RemoteConfig::assistMaxHitPct = c.maxHitPct;
        MainModel::maxHealth = c.maxHealth;
        GameController::s_failStreakLevel = c.streakLevel;
        GameController::s_failStreak = c.streak;
        EXPECT_EQ(GameController::AssistDamage(c.damage), c.expected) << c.what;
    }
}

TEST_F(GameControllerRulesTest, FailStreakCountsPerNormalMapLevelAndAnyCompletionClearsIt) {
    StartRun(14);
    GameController::FailLevel();
    // Both calls count although they fall in the same run; the analytics of a failure are sent
    // once, but the streak is not held back by that.
    GameController::FailLevel();
    EXPECT_EQ(GameController::s_failStreakLevel, 14);
    EXPECT_EQ(GameController::s_failStreak, 2);

    PlayMapLevel(15);
    GameController::FailLevel();
    EXPECT_EQ(GameController::s_failStreakLevel, 15);
    EXPECT_EQ(GameController::s_failStreak, 1);
    // One failure takes 75 % to 65 %, so 10 becomes 6.5, which rounds to the even 6.
    EXPECT_EQ(GameController::AssistDamage(-10), -6) << "65 % once the level failed once";

    for (ModeType mode : {ModeType::Challenge, ModeType::AutoFire}) {
        MainModel::modePlaying = mode;
        GameController::FailLevel();
        EXPECT_EQ(GameController::s_failStreakLevel, 15);
        EXPECT_EQ(GameController::s_failStreak, 1);
    }

    // A completed challenge level clears the normal streak too.
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::InitGameInfo();
    GameController::CompleteLevel(CompleteAction::Home);
    EXPECT_EQ(GameController::s_failStreakLevel, -1);
    EXPECT_EQ(GameController::s_failStreak, 0);
    MainModel::modePlaying = ModeType::Normal;
    EXPECT_EQ(GameController::AssistDamage(-10), -8);
}

// ---- Health ---------------------------------------------------------------------------------

TEST_F(GameControllerRulesTest, UpdateHealthIgnoresChangesTheRunCannotTake) {
    // MortalWithoutRider uses the same mortal character as Mortal and differs by the mode alone:
    // that row is played in Moto mode.
    enum class Who { None, Mortal, Immortal, MortalWithoutRider };
    struct Case {
        const char* what;
        int health;
        bool immortalRevival;
        Who who;
        int change, expectedHealth;
        Events expected;
    };
    // The flag in a health event tells a heal from damage, and the number is the health left as a
    // share of the maximum: 60 of 100 gives health(0.6, true). The guards differ in reach: a
    // missing character stops damage but lets a heal through, while the protection after a revive
    // stops both.
    const Case cases[] = {
        {"dead: even a heal is ignored", 0, false, Who::Mortal, 10, 0, {}},
        {"protected after a revive: damage", 50, true, Who::Mortal, -10, 50, {}},
        {"protected after a revive: heal", 50, true, Who::Mortal, 10, 50, {}},
        {"no character: damage ignored", 50, false, Who::None, -10, 50, {}},
        {"no character: a heal still counts", 50, false, Who::None, 10, 60, {"health(0.6, true)"}},
        {"immortal character", 50, false, Who::Immortal, -10, 50, {}},
        {"motorbike without its rider", 50, false, Who::MortalWithoutRider, -10, 50, {}},
        {"damage outside the assisted levels", 50, false, Who::Mortal, -10, 40, {"health(0.4, false)"}},
        {"damage beyond the health stops at 0", 5, false, Who::Mortal, -10, 0, {"health(0, false)"}},
        {"a heal on full health", 100, false, Who::Mortal, 30, 100, {"health(1, true)"}},
        {"a change of 0 raises nothing (it is no hit)", 50, false, Who::Mortal, 0, 50, {}},
        {"a change of 0 on an immortal character is ignored", 50, false, Who::Immortal, 0, 50, {}},
    };
    // Level 3 lies below the assist window, so the changes arrive unscaled and 50 less 10 gives
    // 40.
    PlayMapLevel(3);
    for (const Case& c : cases) {
        MainModel::maxHealth = 100;
        MainModel::health = c.health;
        MainModel::immortalRevival = c.immortalRevival;
        MainModel::modePlaying = c.who == Who::MortalWithoutRider ? ModeType::Moto : ModeType::Normal;
        // The previous row's character is dropped from the model first, so the rows with nobody
        // playing really have none.
        MainModel::currentPlayer.Reset();
        if (c.who != Who::None) AddPlayer().immortal = c.who == Who::Immortal;
        events.clear();
        GameController::UpdateHealth(c.change, "23-object-monster", "monster-1");
        EXPECT_EQ(MainModel::health, c.expectedHealth) << c.what;
        EXPECT_EQ(events, c.expected) << c.what;
    }
}

TEST_F(GameControllerRulesTest, DamageIsAssistedAndReportedWithTheAssistedValue) {
    StartRun(15);
    AddPlayer();
    // At level 15 the hit of 10 costs 8, which leaves 92. The heal of 25 is not scaled and would
    // reach 117, so it stops at 100.
    GameController::UpdateHealth(-10, "5-object-boss-2", "boss-arm");
    GameController::UpdateHealth(25, "", "");
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_EQ(events, (Events{"health(0.92, false)", "health(1, true)"}));
    EXPECT_EQ(TrackedNames(), (Events{"PLAYER_HURT"})) << "heals are not reported";
    const std::string hurt = TrackedEvent("PLAYER_HURT");
    EXPECT_EQ(TrackedParam("PLAYER_HURT", "feature_name"), "5-object-boss-2") << hurt;
    EXPECT_EQ(TrackedParam("PLAYER_HURT", "str_value"), "boss-arm") << hurt;
    EXPECT_EQ(TrackedParam("PLAYER_HURT", "hp"), "-8") << hurt;
}

// ---- Run start and readiness ----------------------------------------------------------------

TEST_F(GameControllerRulesTest, InitPreparesTheRunForEachWayOfEnteringALevel) {
    struct Case {
        const char* what;
        bool fromHome;
        ModeType mode;
        int expectedHealth, expectedLevelCoin;
    };
    const Case cases[] = {
        {"from home: a fresh run", true, ModeType::Normal, 100, 0},
        {"next auto-fire room: health and coins carry over", false, ModeType::AutoFire, 30, 5},
        {"restart, skip or next level: only the health carries over", false, ModeType::Normal, 30, 0},
    };
    for (const Case& c : cases) {
        // The health of 30 and the 5 coins differ from a fresh run's 100 and 0, so a value carried
        // over can be told from one that was reset.
        MainModel::keyQuantity = 4;
        MainModel::fromHome = c.fromHome;
        MainModel::modePlaying = c.mode;
        MainModel::health = 30;
        MainModel::maxHealth = 100;
        MainModel::levelCoin = 5;
        MainModel::keys = {"door-1"};
        events.clear();
        GameController::Init();
        EXPECT_EQ(MainModel::health, c.expectedHealth) << c.what;
        EXPECT_EQ(MainModel::maxHealth, 100) << c.what;
        EXPECT_EQ(MainModel::levelCoin, c.expectedLevelCoin) << c.what;
        EXPECT_TRUE(MainModel::keys.empty()) << c.what;
        EXPECT_EQ(MainModel::totalHeart, 3) << c.what << ": no heart spent with health left";
        EXPECT_EQ(events, (Events{"health(" + Text(c.expectedHealth / 100.0f) + ", true)", "loadMap()",
                                  "treasureKeys(4, none, 0)"}))
            << c.what;
    }
}

TEST_F(GameControllerRulesTest, InitRefillsEmptyHealthAndSpendsAStoredHeartWhenThereIsOne) {
    MainModel::fromHome = false;
    MainModel::health = 0;
    MainModel::totalHeart = 2;
    GameController::Init();
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_EQ(MainModel::totalHeart, 1);
    // The spent heart must reach the settings as well as the model. The default of -1 sets a
    // missing entry apart from a stored number.
    EXPECT_EQ(SettingsStore::GetInt("user-heart", -1), 1);
    EXPECT_EQ(events.front(), "health(1, true)");

    MainModel::health = 0;
    MainModel::totalHeart = 0;
    GameController::Init();
    EXPECT_EQ(MainModel::health, 100) << "the refill happens without a heart too";
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST_F(GameControllerRulesTest, ReadyCountsTheActivePointsOfEachKindOfLevel) {
    std::vector<engine::GameObject*> stars;
    for (int i = 0; i < 4; ++i) {
        stars.push_back(&engine::GameObject::Create("star-" + std::to_string(i)));
        stars.back()->tag = "star";
    }
    // Counted are the active objects tagged star, so this one leaves three.
    stars[3]->SetActive(false);
    GameController::LevelReady();
    EXPECT_EQ(MainModel::remainPoint, 3);
    EXPECT_EQ(events, (Events{"initUI(3)", "points(3, none, 0)", "levelLoaded()", "hearts(3, none)"}));

    for (engine::GameObject* star : stars) star->SetActive(false);
    auto& wave1 = engine::GameObject::Create("wave-1");
    auto& wave2 = engine::GameObject::Create("wave-2");
    auto& wave3 = engine::GameObject::Create("wave-3");
    for (engine::GameObject* wave : {&wave1, &wave2, &wave3}) wave->AddComponent<TestWave>();
    wave3.SetActive(false);
    events.clear();
    GameController::ChallengeReady();
    EXPECT_EQ(MainModel::remainPoint, 2);
    EXPECT_EQ(MainModel::maxWaveChallenge, 2);
    EXPECT_EQ(events, (Events{"initUI(2)", "points(2, none, 0)", "levelLoaded()", "hearts(3, none)"}));

    events.clear();
    // No star or wave count here would give 7, so finding it unchanged shows that the auto-fire
    // mode leaves remainPoint alone, while the UI is started with 0.
    MainModel::remainPoint = 7;
    GameController::AutoFireReady();
    EXPECT_EQ(MainModel::remainPoint, 7);
    EXPECT_EQ(events, (Events{"initUI(0)", "levelLoaded()", "hearts(3, none)"}));

    events.clear();
    wave1.SetActive(false);
    wave2.SetActive(false);
    GameController::LevelReady();
    EXPECT_EQ(MainModel::remainPoint, 0);
    EXPECT_EQ(events, (Events{"initUI(0)", "levelLoaded()", "hearts(3, none)"})) << "no point update without points";
}

// ---- Death and revive -----------------------------------------------------------------------

TEST_F(GameControllerRulesTest, DeathSpendsAStoredHeartAndRevivesAtTheStartOrTheSavePoint) {
    // One stored heart is spent in both rows and the health is refilled; the save point decides
    // what follows. Without it the level is quit with Restart, with it the cameras are sent there
    // and no quit is raised.
    struct Case {
        const char* what;
        std::optional<Vector2> savePoint;
        Events expected;
    };
    const Case cases[] = {
        {"no save point: the level restarts",
         std::nullopt,
         {"stopPlayer(false)", "hearts(0, none)", "health(1, true)", "quit(Restart)"}},
        {"save point: the cameras move there",
         Vector2{3, 4},
         {"stopPlayer(false)", "hearts(0, none)", "health(1, true)", "revivalCamera((3 4 0))"}},
    };
    for (const Case& c : cases) {
        // TrackedParam() reads the first matching record, so without this the second row would be
        // checked against the first row's FAIL_LEVEL.
        ForgetTracked();
        StartRun(4);
        TrackingManager::StartLevel(4, "forest-4", ModeType::Normal);
        MainModel::totalHeart = 1;
        MainModel::health = 0;
        MainModel::savePoint = c.savePoint;
        events.clear();
        GameController::RestartLevel();
        EXPECT_EQ(events, c.expected) << c.what;
        EXPECT_EQ(MainModel::health, 100) << c.what;
        EXPECT_EQ(MainModel::totalHeart, 0) << c.what;
        EXPECT_EQ(SettingsStore::GetInt("user-heart", -1), 0) << c.what;
        EXPECT_EQ(MainModel::levelResult->heartUsing, 1) << c.what;
        EXPECT_EQ(TrackedParam("FAIL_LEVEL", "heart"), "1") << c.what;
    }
}

TEST_F(GameControllerRulesTest, DeathWithoutAHeartOpensTheReviveOfferUnlessTheRunIsBeingLeft) {
    struct Case {
        const char* what;
        bool hasResult;
        int totalHeart;
        bool canRivive;
        Events expected;
    };
    // The offer needs canRivive to be false: a true value holds it back and leaves the player
    // stopped. In the last row the three hearts stay untouched, since a death without a result
    // goes straight to the offer.
    const Case cases[] = {
        {"no heart left", true, 0, false, {"stopPlayer(false)", "reviveOffer(10)"}},
        {"no heart left while leaving through a menu", true, 0, true, {"stopPlayer(false)"}},
        {"no result (left through the menu): nothing to spend",
         false,
         3,
         false,
         {"stopPlayer(false)", "reviveOffer(10)"}},
    };
    for (const Case& c : cases) {
        StartRun(4);
        if (!c.hasResult) MainModel::levelResult.reset();
        MainModel::totalHeart = c.totalHeart;
        MainModel::canRivive = c.canRivive;
        MainModel::health = 0;
        events.clear();
        GameController::RestartLevel();
        EXPECT_EQ(events, c.expected) << c.what;
        EXPECT_EQ(MainModel::health, 0) << c.what;
        EXPECT_EQ(MainModel::totalHeart, c.totalHeart) << c.what;
    }
}

TEST_F(GameControllerRulesTest, ABonusHeartIsNotSpentOnDeathButWhenItReachesTheSavePoint) {
    StartRun(4);
    MainModel::totalHeart = 0;
    // With no stored heart, the bonus heart alone makes the revive possible. The death does not
    // use it up and raises no hearts event; the first BuffHeart() takes it.
    MainModel::levelResult->bonusHeart = 1;
    MainModel::levelResult->petPosition = {-2, 1};
    MainModel::savePoint = Vector2{3, 4};
    MainModel::health = 0;
    GameController::RestartLevel();
    EXPECT_EQ(events, (Events{"stopPlayer(false)", "health(1, true)", "revivalCamera((3 4 0))"}));
    EXPECT_EQ(MainModel::levelResult->bonusHeart, 1);
    EXPECT_EQ(MainModel::levelResult->heartUsing, 0);

    events.clear();
    GameController::BuffHeart();
    EXPECT_EQ(events, (Events{"buffPetHeart((3 4), (-2 1))"}));
    EXPECT_EQ(MainModel::levelResult->bonusHeart, 0);
    events.clear();
    // The second call finds the bonus heart gone and falls back to the plain event, which carries
    // the save point but no pet position.
    GameController::BuffHeart();
    EXPECT_EQ(events, (Events{"buffHeart((3 4))"}));

    // After the run was left the heart still flies, from the avatar.
    MainModel::levelResult.reset();
    events.clear();
    GameController::BuffHeart();
    EXPECT_EQ(events, (Events{"buffHeart((3 4))"}));

    events.clear();
    GameController::DoRevival();
    MainModel::savePoint.reset();
    GameController::DoRevival();
    EXPECT_EQ(events, (Events{"loadSavePoint((3 4))", "loadSavePoint(none)"}));
}

TEST_F(GameControllerRulesTest, ARevivalInTheChallengeIsCountedAfterTheRevive) {
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::InitGameInfo();
    MainModel::savePoint = Vector2{1, 1};
    MainModel::health = 0;
    // The model starts with 3 hearts, so one death leaves 2. The challenge's own event comes last,
    // after the health is back and the cameras are sent.
    GameController::RestartLevel();
    EXPECT_EQ(events, (Events{"stopPlayer(false)", "hearts(2, none)", "health(1, true)", "revivalCamera((1 1 0))",
                              "challengeRevive()"}));
    EXPECT_EQ(MainModel::countRiviveChallenge, 1);
}

// ---- Completing, failing and leaving --------------------------------------------------------

class CompleteLevelTest : public GameControllerRulesTest {
protected:
    void SetUp() override {
        GameControllerRulesTest::SetUp();
        auto* loader = engine::GameObject::Create("config").AddComponent<ConfigLoader>();
        // The ids 1 and 4 differ from the positions 0 and 1, so a credit that mixes up id and
        // position shows in the piece counts.
        loader->games.weapons.resize(2);
        loader->games.weapons[0].id = 1;
        loader->games.weapons[1].id = 4;
        // The finish already stored level 5 as completed.
        StartRun(6);
        TrackingManager::StartLevel(5, "forest-5", ModeType::Normal);
        // These values are set after StartRun() because preparing a run clears some of them, such
        // as the level's coins.
        MainModel::totalCoin = 100;
        MainModel::keyQuantity = 2;
        MainModel::levelTreasureKeys = 5;
        MainModel::levelCoin = 3;
        MainModel::shards = 4;
        MainModel::health = 40;
        MainModel::m_tryWeapon = 7;
        MainModel::m_tryTeam = 2;
        events.clear();
    }
};

TEST_F(CompleteLevelTest, HomeCreditsTheRunEndsTheTrialsAndHappensOnce) {
    GameController::CompleteLevel(CompleteAction::Home);
    ASSERT_TRUE(MainModel::levelResult);
    EXPECT_TRUE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 6);
    EXPECT_EQ(MainModel::levelResult->oldCoin, 100);
    EXPECT_EQ(MainModel::levelResult->coin, 3);
    // The 3 coins of the level are worth 5 each, so 100 becomes 115. The level's 5 treasure keys
    // take the place of the stored 2, and the 4 shards go to each configured weapon.
    EXPECT_EQ(MainModel::totalCoin, 115);
    EXPECT_EQ(SettingsStore::GetInt("user-coin", 0), 115);
    EXPECT_EQ(MainModel::keyQuantity, 5);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(1), 4);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(4), 4);
    EXPECT_FALSE(MainModel::IsTryWeapon());
    EXPECT_FALSE(MainModel::IsTryTeam());
    EXPECT_EQ(events, (Events{"quit(Win)"}));
    // The analytics name level 5, the number given to StartLevel(), while the result above carries
    // the map level 6.
    EXPECT_EQ(TrackedNames(), (Events{"LEVEL_START", "LEVEL_START_5", "level_start", "level_end", "COMPLETE_LEVEL",
                                      "COMPLETE_LEVEL_5"}));
    EXPECT_EQ(TrackedParam("level_end", "success"), "true");

    // A second exit touching the player changes nothing.
    GameController::CompleteLevel(CompleteAction::Home);
    GameController::CompleteLevel(CompleteAction::NextLevel);
    EXPECT_EQ(MainModel::totalCoin, 115);
    EXPECT_EQ(MainModel::keyQuantity, 5);
    EXPECT_EQ(events, (Events{"quit(Win)"}));
}

TEST_F(CompleteLevelTest, NextLevelKeepsHealthAndTrialsAndStartsTheNextRun) {
    // The run is credited as with Home, then a new result takes the place of the completed one, so
    // isComplete is false again and the next exit counts.
    GameController::CompleteLevel(CompleteAction::NextLevel);
    EXPECT_EQ(MainModel::totalCoin, 115);
    EXPECT_EQ(MainModel::health, 40);
    EXPECT_EQ(MainModel::levelCoin, 0) << "the next run starts fresh";
    ASSERT_TRUE(MainModel::levelResult);
    EXPECT_FALSE(MainModel::levelResult->isComplete) << "the next run can complete";
    EXPECT_TRUE(MainModel::IsTryWeapon());
    EXPECT_TRUE(MainModel::IsTryTeam());
    EXPECT_EQ(events, (Events{"quit(Next)"}));
}

TEST_F(CompleteLevelTest, NothingCompletesAfterARestartOrAfterTheRunWasLeft) {
    GameController::RestartGame();
    // RestartGame() marks the result as a replay, and a marked result cannot be completed: the
    // coins stay at 100.
    GameController::CompleteLevel(CompleteAction::Home);
    EXPECT_TRUE(MainModel::levelResult->isReplay);
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::totalCoin, 100);

    GameController::QuitLevel();
    // QuitLevel() has dropped the result, and without one the call does nothing, so just the
    // restart and the quit are recorded.
    GameController::CompleteLevel(CompleteAction::Home);
    EXPECT_FALSE(MainModel::levelResult);
    EXPECT_EQ(MainModel::totalCoin, 100);
    EXPECT_EQ(MainModel::keyQuantity, 2);
    EXPECT_EQ(events, (Events{"quit(Restart)", "quit(Back)"}));
}

TEST_F(CompleteLevelTest, AChallengeLevelMovesTheKeysButCreditsNoCoins) {
    MainModel::modePlaying = ModeType::Challenge;
    // The keys go from 2 to 5 as in a normal level, but the 3 coins and the 4 shards are left out
    // and the trials go on.
    GameController::CompleteLevel(CompleteAction::Home);
    EXPECT_EQ(MainModel::totalCoin, 100);
    EXPECT_EQ(MainModel::keyQuantity, 5);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(1), 0);
    EXPECT_TRUE(MainModel::IsTryWeapon());
    EXPECT_EQ(events, (Events{"quit(Win)"}));
}

TEST_F(CompleteLevelTest, AnAutoFireRoomLeadsToTheNextRoomOrEndsTheWorld) {
    // One world with two rooms: an index of 1 means another room waits, an index of 2 means the
    // world is done.
    AutoFireWorldData world;
    world.levelPaths = {"1-1", "1-2"};
    AutoFireConfig config;
    config.worlds = {world};
    AutoFireModel::InitConfig(config);
    MainModel::modePlaying = ModeType::AutoFire;

    AutoFireModel::currentLevelIndex = 1;  // the finish moved past room 1 of 2
    // Home leads to the next room here and NextLevel ends the world below, so the index decides
    // and not the action.
    GameController::CompleteLevel(CompleteAction::Home);
    EXPECT_EQ(events, (Events{"quit(Next)"})) << "the action is not looked at";
    EXPECT_EQ(MainModel::health, 40);
    EXPECT_EQ(MainModel::levelCoin, 3) << "coins carry over to the next room";
    EXPECT_EQ(MainModel::totalCoin, 100);
    EXPECT_TRUE(MainModel::IsTryWeapon());
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_TRUE(TrackedEvent("COMPLETE_LEVEL").empty());

    AutoFireModel::currentLevelIndex = 2;
    events.clear();
    GameController::CompleteLevel(CompleteAction::NextLevel);
    EXPECT_EQ(events, (Events{"quit(Win)"}));
    EXPECT_FALSE(MainModel::IsTryWeapon());
}

TEST_F(GameControllerRulesTest, FailLevelRecordsTheResultAndReportsOnce) {
    StartRun(8);
    TrackingManager::StartLevel(8, "forest-8", ModeType::Normal);
    MainModel::totalCoin = 70;
    MainModel::levelCoin = 6;
    ForgetTracked();
    GameController::FailLevel();
    // The second call adds nothing to the analytics: one level_fail and one level_end are sent for
    // both.
    GameController::FailLevel();
    ASSERT_TRUE(MainModel::levelResult);
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 8);
    EXPECT_EQ(MainModel::levelResult->oldCoin, 70);
    EXPECT_EQ(MainModel::levelResult->coin, 0);
    EXPECT_EQ(MainModel::totalCoin, 70);
    EXPECT_TRUE(events.empty()) << "the caller quits";
    EXPECT_EQ(TrackedNames(), (Events{"level_fail", "level_end"}));
    EXPECT_EQ(TrackedParam("level_end", "fail_reason"), "out_of_health");
    EXPECT_EQ(TrackedParam("level_end", "success"), "false");

    MainModel::levelResult.reset();
    GameController::FailLevel();
    EXPECT_FALSE(MainModel::levelResult) << "no result is made up after the run was left";
}

TEST_F(GameControllerRulesTest, LeavingThroughTheMenuRestartOrSkip) {
    StartRun(9);
    TrackingManager::StartLevel(9, "forest-9", ModeType::Normal);
    ForgetTracked();
    GameController::QuitLevel();
    EXPECT_FALSE(MainModel::levelResult);
    EXPECT_EQ(TrackedParam("level_end", "success"), "quit");

    // QuitLevel() dropped the result, and RestartGame() needs one to mark as a replay.
    MainModel::InitGameInfo();
    GameController::RestartGame();
    EXPECT_TRUE(MainModel::levelResult->isReplay);

    // Skipping stores the level being played as completed (also the last one), credits nothing.
    MainModel::levelCoin = 4;
    EXPECT_EQ(MainModel::GetMapLevel(), 9);
    // Level 9 is being played while 8 is stored; skipping stores 9, and GetMapLevel() then gives
    // 10. The 4 coins are not paid out.
    GameController::SkipLevel();
    EXPECT_EQ(SettingsStore::GetInt("map-level", -1), 9);
    EXPECT_EQ(MainModel::GetMapLevel(), 10);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(events, (Events{"quit(Back)", "quit(Restart)", "quit(Skip)"}));
}

TEST_F(GameControllerRulesTest, FinishGivesThePointsInThePlaneAndStopsThePlayerAtTheEnd) {
    // The z values 3 and 6 are dropped, since the event carries points in the plane. The true in
    // stopPlayer sets this stop apart from the false that a death sends.
    GameController::Finish({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(events, (Events{"finish((1 2), (4 5))", "stopPlayer(true)"}));
}

// ---- Points, coins, keys and pick-ups -------------------------------------------------------

TEST_F(GameControllerRulesTest, PointsCoinsAndKeys) {
    MainModel::remainPoint = 1;
    // The first argument is taken off: 1 less 1 gives 0, then 0 less 2 gives -2. The position and
    // the last number pass through to the event unchanged.
    GameController::UpdatePoint(1, std::nullopt, 0);
    GameController::UpdatePoint(2, Vector3{1, 2, 0}, -1);
    EXPECT_EQ(MainModel::remainPoint, -2) << "nothing clamps the points left";

    GameController::UpdateCoin(2);
    // Amounts add up in levelCoin, and the event reports five times the running total: 2 gives 10,
    // 5 gives 25.
    GameController::UpdateCoin(3);
    EXPECT_EQ(MainModel::levelCoin, 5);

    GameController::PickupKey("gold");
    GameController::PickupKey("gold");
    GameController::PickupKey("red");
    // One copy goes with the call, so the second gold key remains. The events report the number of
    // keys held.
    GameController::RemoveKey("gold");
    EXPECT_EQ(MainModel::keys, (std::vector<std::string>{"gold", "red"}));
    // No event comes for blue because that key is not held; red is held, so keyActive is raised
    // for it.
    GameController::ActiveKey("blue", {5, 6});
    GameController::ActiveKey("red", {5, 6});

    MainModel::levelTreasureKeys = 4;
    GameController::UpdateKeyTreasure(2, {1, 1, 0}, 1);
    EXPECT_EQ(MainModel::levelTreasureKeys, 6);

    GameController::UpdateSpinQuantityIngame(2, Vector3{0, 3, 0});
    EXPECT_EQ(MainModel::spinQuantityIngame, 2);

    EXPECT_EQ(events,
              (Events{"points(0, none, 0)", "points(-2, (1 2 0), -1)", "coins(10)", "coins(25)", "keys(1)", "keys(2)",
                      "keys(3)", "keys(2)", "keyActive(red, (5 6))", "treasureKeys(6, (1 1 0), 1)", "spin((0 3 0))"}));
}

TEST_F(GameControllerRulesTest, HidingTheCoinsCountsTheActiveOnes) {
    engine::GameObject::Create("coin-1").tag = "coin";
    engine::GameObject::Create("coin-2").tag = "coin";
    auto& hidden = engine::GameObject::Create("coin-3");
    hidden.tag = "coin";
    hidden.SetActive(false);
    MainModel::maxLevelCoin = 99;
    // Showing the coins leaves the maximum alone; hiding them sets it to the number of active
    // objects tagged coin. The third is inactive, so the count is 2.
    GameController::ActiveCoin(true);
    EXPECT_EQ(MainModel::maxLevelCoin, 99);
    GameController::ActiveCoin(false);
    EXPECT_EQ(MainModel::maxLevelCoin, 2);
    EXPECT_EQ(events, (Events{"activeCoin(true)", "activeCoin(false)"}));
}

TEST_F(GameControllerRulesTest, AWeaponsMagazineIsRegisteredOnceAndKeepsItsRounds) {
    GameController::ChangeAmmoWeapon(3, 30);
    EXPECT_EQ(MainModel::maxAmmoWeapon.at(3), 30);
    // A magazine registered without a count of rounds is taken as full, not as empty.
    GameController::ChangeAmmoWeapon(3, 50);
    // Stands for a magazine that is partly used up. The next call must keep both these 12 rounds
    // and the maximum of 30, although it passes 50.
    MainModel::currentAmmoWeapon[3] = 12;
    GameController::ChangeAmmoWeapon(3, 50);
    EXPECT_EQ(MainModel::maxAmmoWeapon.at(3), 30);
    EXPECT_EQ(MainModel::currentAmmoWeapon.at(3), 12);
    EXPECT_EQ(events, (Events{"ammo(3, 30)", "ammo(3, 30)", "ammo(3, 12)"}));

    GameController::SavePoint({7, -1});
    ASSERT_TRUE(MainModel::savePoint);
    EXPECT_EQ(*MainModel::savePoint, Vector2(7, -1));
}

}  // namespace
