/*
 * Drives four kinds of level exit through whole visits by a player and checks what they report.
 * Builders or the tests themselves assemble each exit, the tests move the player in and out of its
 * zones and step time, and the outcome is read from the exit's fields and from the lists and
 * counters in hub. Remaining points, map level, held keys and the remote setting are static, so
 * each test sets the ones it relies on before its exit starts.
 */
#include <climits>

#include "ObjectTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/LevelResult.h"
#include "game/frame/RemoteConfig.h"
#include "game/objects/ObjectHelicopter.h"
#include "game/objects/ObjectHelicopterChild.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectHome2.h"
#include "game/objects/ObjectHomeChild.h"
#include "game/objects/ObjectHomeLight.h"
#include "game/objects/ObjectKey.h"

using namespace game;
using namespace objects_test;

namespace {

class LevelExitsTest : public ObjectTest {
public:
    /// A door exit at x 10 with its approach area at x 5 and its walk-in points.
    ObjectHome& DoorExit() {
        auto& exit = Zone("home", {10, 0}, {1, 2});
        // The exit stays inactive until its fields are set, so that ObjectHome wakes with its hit
        // box, walk-in points and spine in place.
        exit.SetActive(false);
        auto& area = Zone("home-area", {5, 0}, {2, 2}, &exit.transform());
        area.AddComponent<ObjectHomeChild>();
        auto& start = engine::GameObject::Create("start", &exit.transform());
        start.transform().SetPosition({9, 0});
        auto& finish = engine::GameObject::Create("finish", &exit.transform());
        finish.transform().SetPosition({10, 0});
        auto* home = exit.AddComponent<ObjectHome>();
        home->m_hitBox = exit.GetComponent<engine::BoxCollider2D>();
        home->m_startFinishPont = start.transform();
        home->m_finishPoint = finish.transform();
        home->m_spine = Spine(exit, "object-home");
        exit.SetActive(true);
        return *home;
    }
    ObjectHomeLight& LightExit() {
        auto& exit = Zone("light", {10, 0}, {1, 2});
        exit.SetActive(false);
        auto* light = exit.AddComponent<ObjectHomeLight>();
        light->m_hitBox = exit.GetComponent<engine::BoxCollider2D>();
        // Switched off by hand before waking, so a hit box found enabled later was armed by the
        // exit and not left on by the builder.
        light->m_hitBox->SetEnabled(false);
        exit.SetActive(true);
        return *light;
    }
};

TEST_F(LevelExitsTest, DoorExitOpensOnApproachAndTakesThePlayerInOnce) {
    MainModel::remainPoint = 2;
    ObjectHome& home = DoorExit();
    Frames(1);
    EXPECT_FALSE(home.m_hitBox->enabled());
    auto& player = PlacePlayer({5, 0});
    Frames(2);
    EXPECT_TRUE(home.m_opened) << "the area opens the door whatever the points";
    // Brackets the opening delay: the hit box is still off after 0.9 s and on after 1.05 s, so the
    // player cannot be taken in while the door is opening.
    Step(0.9);
    EXPECT_FALSE(home.m_hitBox->enabled());
    Step(0.15);
    EXPECT_TRUE(home.m_hitBox->enabled());
    EXPECT_EQ(home.m_spine->animationName(), "open2");

    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    ASSERT_EQ(hub.doorWins.size(), 1u);
    EXPECT_EQ(hub.doorWins[0].first, Vector2(9, 0));
    EXPECT_EQ(hub.doorWins[0].second, Vector2(10, 0));
    // Leaving and coming back produces a fresh trigger entry; staying in the zone would not show
    // that a second one is ignored.
    MoveTo(player.gameObject(), {30, 0});
    Frames(2);
    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    EXPECT_EQ(hub.doorWins.size(), 1u) << "a second entry is ignored";
}

TEST_F(LevelExitsTest, DoorExitOfABossLevelOpensOnlyWithNoPointsLeft) {
    auto& configObject = engine::GameObject::Create("level-config");
    auto* config = configObject.AddComponent<LevelConfig>();
    config->levels = {"forest-1", "forest-boss-1"};
    LevelConfig::instance = config;
    // The index counts from zero, so 1 selects "forest-boss-1".
    MainModel::mapLevel = 1;
    MainModel::remainPoint = 1;
    ObjectHome& home = DoorExit();
    PlacePlayer({5, 0});
    Frames(3);
    EXPECT_FALSE(home.m_opened) << "no win past the boss";
    // Brings the remaining points from 1 to 0 while the player still stands in the area. No frame
    // runs before the next check, so the door has to open within this call and not on a later
    // entry.
    GameController::UpdatePoint(1, std::nullopt, 0);
    EXPECT_TRUE(home.m_opened);
    // The instance is static; clearing it keeps the boss list out of the tests that follow.
    LevelConfig::instance.Reset();
}

TEST_F(LevelExitsTest, LightExitArmsWithoutStarsAndCompletesByThePlayedLevel) {
    // The loader stores the finished level when the level finishes, as the game does.
    On(GameController::finishEvent, [](Vector2, Vector2) { MainModel::SaveMapLevel(MainModel::GetMapLevel()); });
    struct Case {
        int played;
        QuitGameReason quit;
    };
    // With the reward setting at 5, the value put back at the end of this test, only the level
    // right after it quits with Win: 6 does, while 5 and 7 on either side quit with Next.
    for (const Case c : {Case{6, QuitGameReason::Win}, Case{5, QuitGameReason::Next}, Case{7, QuitGameReason::Next}}) {
        SCOPED_TRACE(c.played);
        // The stored level is one below the played one, so playing level 6 starts from a stored 5.
        MainModel::SaveMapLevel(c.played - 1);
        MainModel::levelResult = LevelResult{};
        MainModel::remainPoint = 0;
        hub.quits.clear();
        ObjectHomeLight& light = LightExit();
        Frames(1);
        EXPECT_TRUE(light.m_hitBox->enabled()) << "a level without stars arms it at once";
        auto& player = PlacePlayer({10, 0});
        Frames(2);
        EXPECT_EQ(hub.quits, std::vector<QuitGameReason>{c.quit});
        // Both objects go before the next case builds new ones at the same x 10, where leftovers
        // would overlap them and report again. Only hub.quits is cleared per case, which is why
        // hub.finishes ends at 3.
        engine::Destroy(&player.gameObject());
        engine::Destroy(&light.gameObject());
        Frames(1);
    }
    EXPECT_EQ(hub.finishes.size(), 3u);

    // The remote level of the doubled reward at the top of the int range: no level is the one
    // after it, and nothing wraps.
    RemoteConfig::levelShowX2Reward = INT_MAX;
    // INT_MIN is what INT_MAX + 1 would become if it wrapped, so a wrapping comparison would take
    // this level for the one after the setting.
    EXPECT_EQ(ObjectHomeLight::ActionFor(INT_MIN), CompleteAction::NextLevel);
    EXPECT_EQ(ObjectHomeLight::ActionFor(INT_MAX), CompleteAction::NextLevel);
    RemoteConfig::levelShowX2Reward = 5;
}

TEST_F(LevelExitsTest, LightExitWaitsForTheLastPoint) {
    MainModel::remainPoint = 2;
    ObjectHomeLight& light = LightExit();
    Frames(1);
    EXPECT_FALSE(light.m_hitBox->enabled());
    GameController::UpdatePoint(1, std::nullopt, 0);
    EXPECT_FALSE(light.m_hitBox->enabled());
    GameController::UpdatePoint(1, std::nullopt, 0);
    EXPECT_TRUE(light.m_hitBox->enabled());
}

TEST_F(LevelExitsTest, KeyedExitTakesAPlayerWithItsKeyAndOpensTheCage) {
    MainModel::remainPoint = 0;
    auto& key = Zone("key", {-5, 0}, {1, 1});
    key.AddComponent<ObjectKey>()->m_key = "cage";
    auto& exit = Zone("cage", {10, 0}, {2, 2});
    exit.SetActive(false);
    auto& stop = engine::GameObject::Create("stop", &exit.transform());
    stop.transform().SetPosition({9, 0});
    auto* cage = exit.AddComponent<ObjectHome2>();
    cage->m_key = "cage";
    // This exit has a single walk-in point, so both positions it reports are x 9, unlike the door
    // exit with its separate start and finish.
    cage->m_startFinishPont = stop.transform();
    cage->m_door = Spine(exit, "object-home2");
    cage->m_skinSpine = Spine(stop, "player");
    exit.SetActive(true);
    Frames(1);
    EXPECT_TRUE(cage->m_complete) << "read at its start: this level has no stars";

    Player& player = PlacePlayer({10, 0});
    // Set before the player enters, because the cage takes the name over into m_animWin and later
    // plays it on the captive.
    player.animWin = "win1";
    Frames(3);
    EXPECT_TRUE(hub.doorWins.empty()) << "not without its key";
    MoveTo(player.gameObject(), {-5, 0});
    Frames(2);
    ASSERT_TRUE(MainModel::HasKey("cage"));
    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    ASSERT_EQ(hub.doorWins.size(), 1u);
    EXPECT_EQ(hub.doorWins[0].first, Vector2(9, 0));
    EXPECT_EQ(hub.doorWins[0].second, Vector2(9, 0));
    EXPECT_TRUE(player.openDoorToStop()) << "the walk-in ends at the cage";
    EXPECT_EQ(cage->m_animWin, "win1");

    // The test announces the arrival itself, which starts the door-opening scene. From here the
    // checks fall at 1.35 s (key gone), 1.9 s (m_state set, no win yet) and 2.75 s (win raised).
    GameController::PlayerInHome(&player);
    EXPECT_TRUE(player.locked()) << "the player takes the door-opening pose";
    Step(1.35);
    EXPECT_FALSE(MainModel::HasKey("cage")) << "the held key is handed over";
    Step(0.55);
    EXPECT_TRUE(cage->m_state);
    EXPECT_EQ(hub.playerWins, 0);
    Step(0.85);
    EXPECT_EQ(hub.playerWins, 1) << "when \"dead\" completes";
    EXPECT_EQ(cage->m_skinSpine->animationName(), "win1") << "the captive cheers with the player's win animation";
}

TEST_F(LevelExitsTest, HelicopterBoardsALandedPlayerAlongItsPathAndRaisesTheWinAfterTheSecondPoint) {
    auto& exit = Zone("helicopter", {10, 0}, {1, 2});
    exit.SetActive(false);
    auto& area = Zone("helicopter-area", {5, 0}, {2, 2}, &exit.transform());
    area.AddComponent<ObjectHelicopterChild>();
    auto* heli = exit.AddComponent<ObjectHelicopter>();
    heli->m_hitBox = exit.GetComponent<engine::BoxCollider2D>();
    heli->m_spine = Spine(exit, "object-helicopter");
    // The points lie 4.5 units apart, counted from the boarding spot at x 10, so each leg takes
    // one second.
    for (float x : {14.5f, 19.0f, 23.5f}) {
        auto& point = engine::GameObject::Create("point", &exit.transform());
        point.transform().SetPosition({x, 0});
        heli->m_pathFinishPoint.emplace_back(point.transform());
    }
    exit.SetActive(true);
    Player& player = PlacePlayer({5, 0});
    Frames(2);
    EXPECT_TRUE(heli->m_opened);
    Step(1.05);
    ASSERT_TRUE(heli->m_hitBox->enabled());
    auto* body = player.GetComponent<engine::Rigidbody2D>();
    MoveTo(player.gameObject(), {10, 0});
    // Downward velocity stands for a player still falling: the helicopter stops for the player but
    // does not move them until the velocity is zero again.
    body->SetVelocity({0, -1});
    Frames(2);
    EXPECT_TRUE(heli->m_stop);
    Step(0.3);
    EXPECT_FLOAT_EQ(player.transform().position().x, 10.0f) << "a player in the air boards only once landed";
    body->SetVelocity({0, 0});
    Frames(1);
    Step(1.0);  // first leg: 4.5 units at 4.5 units/s
    EXPECT_NEAR(player.transform().position().x, 14.5f, 0.1f);
    Step(1.0);
    EXPECT_NEAR(player.transform().position().x, 19.0f, 0.1f);
    EXPECT_EQ(hub.helicopterWins, 0);
    // The win is due between 2.0 s and 2.12 s of flight, and the last leg to x 23.5 goes on after
    // it.
    Step(0.12);
    EXPECT_EQ(hub.helicopterWins, 1) << "after the dance at the second point";
    EXPECT_EQ(heli->m_spine->animationName(), "close");
    Step(1.0);
    EXPECT_NEAR(player.transform().position().x, 23.5f, 0.1f);
}

}  // namespace
