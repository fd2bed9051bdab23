#include <cmath>

#include "BossTestSupport.h"
#include "game/bosses/ObjectBoss.h"
#include "game/frame/MainModel.h"
#include "game/frame/TimeScaleArbiter.h"

namespace bosses_test {
namespace {

using game::BoostOffer;
using game::GameController;
using game::ObjectBoss;
using game::ObjectBoss1;

class BossBaseTest : public BossTest {};

// The intro's hub calls in order and at their times: 1 s zoom, the intro animation (2 s in the
// content's skeleton), 1 s back; the announce names the offer state, and both offers follow it
// whether active or not.
TEST_F(BossBaseTest, IntroCallsTheHubInOrderAndAnnouncesTheOffers) {
    struct Case {
        bool damageActive, healthActive;
        const char* announce;
    };
    for (const Case& c : {Case{true, false, "ActiveBoss(true, true)"}, Case{false, true, "ActiveBoss(true, true)"},
                          Case{false, false, "ActiveBoss(true, false)"}}) {
        calls.clear();
        Floor();
        Hero({-6, 0.65f});
        ObjectBoss1& boss = Boss({4, 1.5f});
        boss.itemDamage.active = c.damageActive;
        boss.itemHealth.active = c.healthActive;
        Frames(1);
        ASSERT_FALSE(boss.spine->gameObject().activeSelf()) << "the skeleton stays hidden until the intro";
        EXPECT_EQ(Texts(), (std::vector<std::string>{"ActiveCoin(false)"})) << "coins hide before the first frame";

        GameController::Ready();
        Step(4.2);
        const std::vector<std::string> expected = {"ActiveCoin(false)",  "BeginBoss(4, 1.5)",
                                                   "ZoomCamera(0.7, 1)", "ActiveWarningBoss(true)",
                                                   "UpdateBossHp(1)",    "ShakeCameraCustomLoop(0.8, 1)",
                                                   "ZoomCamera(1, 1)",   c.announce,
                                                   "ActiveBoostItem(0)", "ActiveBoostItem(1)"};
        EXPECT_EQ(Texts(), expected) << c.announce;
        const float start = Calls("BeginBoss")[0].time;
        EXPECT_NEAR(Calls("ActiveWarningBoss")[0].time - start, 1.0f, 0.03f);
        EXPECT_NEAR(Calls("ShakeCameraCustomLoop")[0].time - start, 2.0f, 0.03f) << "the intro's attack event";
        EXPECT_NEAR(Calls("ZoomCamera")[1].time - start, 3.0f, 0.03f);
        EXPECT_NEAR(Calls("ActiveBoss")[0].time - start, 4.0f, 0.03f);
        EXPECT_TRUE(boss.spine->gameObject().activeSelf());
        EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "idle");
        engine::DestroyImmediate(&boss.gameObject());
    }
}

TEST_F(BossBaseTest, OffersScaleTheHitsAndDivideTheBossDamage) {
    Floor();
    Hero({-6, 0.65f});
    ObjectBoss1& boss = Boss({4, 1.5f});
    boss.health = 1000;
    Frames(1);
    struct Hit {
        int ratio, hit, expected;
    };
    int hp = boss.currentHp();
    for (const Hit& h : {Hit{2, 7, 14}, Hit{0, 7, 7}, Hit{3, 5, 15}}) {
        boss.itemDamage.ratio = h.ratio;
        GameController::UseBoostItem(&boss.itemDamage);
        boss.Hurt(h.hit);
        EXPECT_EQ(hp - boss.currentHp(), h.expected) << "damage offer ratio " << h.ratio;
        hp = boss.currentHp();
    }

    boss.itemHealth.ratio = 3;
    GameController::UseBoostItem(&boss.itemHealth);
    EXPECT_EQ(boss.bossDamage, 16) << "50 / 3 truncates";
    GameController::UseBoostItem(&boss.itemHealth);
    EXPECT_EQ(boss.bossDamage, 5) << "taken twice";
    boss.itemHealth.ratio = 0;
    GameController::UseBoostItem(&boss.itemHealth);
    EXPECT_EQ(boss.bossDamage, 5) << "ratio 0 leaves it";

    // Another boss's offer, or something that is no offer, changes nothing.
    game::BossBoostItem foreign(BoostOffer::Kind::Health);
    foreign.ratio = 5;
    GameController::UseBoostItem(&foreign);
    GameController::UseBoostItem(&boss.gameObject());
    EXPECT_EQ(boss.bossDamage, 5);
    EXPECT_FLOAT_EQ(boss.bootDamageRatio, 3.0f);
}

// A second play start or a revive restarts the fight; the chain that ran stops first, so the
// boss fires one volley at a time.
TEST_F(BossBaseTest, RestartingTheFightNeverRunsTwoChains) {
    Floor();
    Hero({-40, 0.65f});  // out of the shots' reach: they live their full 4 s
    ObjectBoss1& boss = Boss({4, 1.5f});
    Frames(1);
    IntroAndPlay(boss);
    Step(2.1);  // the start wait is over; the first volley has begun
    GameController::ReadyPlay();
    Step(1.0);
    GameController::loadSavePointEvent.Invoke(std::nullopt);
    // One chain: 2 s of wait, then a volley with shots at 0.3, 0.8 and 1.3 s.
    Step(2.0 + 1.0);
    const size_t shotsAfterRestart = Live<game::ObjectBoss1BulletShoot>().size();
    Step(0.7);
    EXPECT_EQ(Live<game::ObjectBoss1BulletShoot>().size(), 3u) << "one volley of three shots in the air";
    EXPECT_EQ(shotsAfterRestart, 2u) << "at 1 s into the volley two shots are out";
}

// A destroyed boss hears the hub no more: no intro, no fight, no offer applied.
TEST_F(BossBaseTest, DestroyedBossLeavesTheHub) {
    Floor();
    Hero({-6, 0.65f});
    ObjectBoss1& boss = Boss({4, 1.5f});
    Frames(1);
    game::BossBoostItem& offer = boss.itemDamage;
    offer.ratio = 2;
    engine::DestroyImmediate(&boss.gameObject());
    calls.clear();
    GameController::Ready();
    GameController::ReadyPlay();
    GameController::StopPlayer(false);
    GameController::loadSavePointEvent.Invoke(std::nullopt);
    Step(6.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Live<game::ObjectBoss1BulletShoot>().empty());
}

TEST_F(BossBaseTest, PlayStartWithoutAPlayerStartsNothing) {
    Floor();
    ObjectBoss1& boss = Boss({4, 1.5f});
    Frames(1);
    ASSERT_EQ(boss.player.Get(), nullptr);
    IntroAndPlay(boss);
    Step(5.0);
    EXPECT_TRUE(Live<game::ObjectBoss1BulletShoot>().empty());
    EXPECT_TRUE(Calls("ShakeCameraCustomLoop(2.5").empty()) << "no jump";
}

// The shared death: UI hidden, points cleared, the exit key, the effect above the boss, the two
// shakes 2 real seconds apart and the slow motion for 3 real seconds at a quarter speed.
TEST_F(BossBaseTest, SharedDeathRunsOnceWithShakesAndSlowMotionInRealTime) {
    game::MainModel::remainPoint = 3;
    engine::GameObject& parent = engine::GameObject::Create("arena");
    parent.transform().SetPosition({10, 0});
    engine::GameObject& go = engine::GameObject::Create("boss", &parent.transform());
    go.transform().SetLocalPosition({2, 1});
    auto* boss = go.AddComponent<ObjectBoss>();
    boss->keyExecute = "exit-open";
    engine::GameObject& effect = engine::GameObject::Create("effect", &go.transform());
    effect.SetActive(false);
    boss->effectDead = &effect;
    Frames(1);
    calls.clear();

    boss->Dead();
    boss->Dead();
    EXPECT_EQ(game::MainModel::remainPoint, 0) << "the points left are cleared";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"HideUIBoss()", "UpdatePoint(0, false, 0)",
                                                 "ShakeCameraCustomLoop(4, 0.3)", "DoTrigger(exit-open, true)"}));
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(effect.transform().parent(), &parent.transform());
    EXPECT_NEAR(effect.transform().localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(effect.transform().localPosition().y, 1.7f, 1e-5f);
    EXPECT_TRUE(boss->slowMotion);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);

    const float gameStart = engine::Time::time;
    Step(2.05);
    ASSERT_EQ(Calls("ShakeCameraCustomLoop").size(), 2u);
    EXPECT_EQ(Calls("ShakeCameraCustomLoop")[1].text, "ShakeCameraCustomLoop(6, 0.2)");
    EXPECT_NEAR(Calls("ShakeCameraCustomLoop")[1].realTime - Calls("ShakeCameraCustomLoop")[0].realTime, 2.0f, 0.03f);
    EXPECT_NEAR(engine::Time::time - gameStart, 0.25f * 2.05f, 0.03f) << "the scene runs at a quarter speed";
    Step(0.9);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);
    Step(0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(boss->slowMotion);
    EXPECT_EQ(Calls("DoTrigger").size(), 1u) << "the death ran once";
}

TEST_F(BossBaseTest, AnEmptyExitKeyRaisesNoTrigger) {
    auto* boss = engine::GameObject::Create("boss").AddComponent<ObjectBoss>();
    Frames(1);
    boss->Dead();
    EXPECT_TRUE(Calls("DoTrigger").empty());
    EXPECT_EQ(Calls("HideUIBoss").size(), 1u) << "the rest of the death runs";
}

// A pause opened during the slow motion holds at its end, and so does it when the boss is
// destroyed meanwhile; without a pause the game runs at 1 again.
TEST_F(BossBaseTest, SlowMotionEndRestoresOnlyItsOwnTimeScale) {
    struct Case {
        bool pause, destroy;
        float expected;
    };
    for (const Case& c :
         {Case{false, false, 1.0f}, Case{true, false, 0.0f}, Case{false, true, 1.0f}, Case{true, true, 0.0f}}) {
        game::TimeScaleArbiter::Reset();
        auto* boss = engine::GameObject::Create("boss").AddComponent<ObjectBoss>();
        Frames(1);
        boss->Dead();
        Step(1.0);
        if (c.pause) game::TimeScaleArbiter::SetPause(game::TimeScaleArbiter::Pause::Menu, true);
        if (c.destroy) engine::DestroyImmediate(&boss->gameObject());
        EXPECT_FLOAT_EQ(engine::Time::timeScale, c.pause ? 0.0f : (c.destroy ? 1.0f : 0.25f));
        Step(2.5);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, c.expected) << "pause " << c.pause << " destroy " << c.destroy;
        if (!c.destroy) engine::DestroyImmediate(&boss->gameObject());
    }
}

}  // namespace
}  // namespace bosses_test
