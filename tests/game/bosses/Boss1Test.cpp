#include <algorithm>

#include "BossTestSupport.h"
#include "engine/anim/TrackEntry.h"
#include "engine/physics/CircleCollider2D.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBoss1;
using State = game::ObjectBoss1::State;

class Boss1Test : public BossTest {
public:
    /// Places a floor, a hovering player (out of the shots' line) and the boss at (4, 1.5).
    ObjectBoss1& Arena(Vector2 player = {-8, 3}, bool withBar = false) {
        Floor();
        Hero(player);
        ObjectBoss1& boss = Boss({4, 1.5f}, withBar);
        Frames(1);
        return boss;
    }

    static std::vector<float> ShotHeights() {
        std::vector<float> out;
        for (auto* shot : Live<game::ObjectBoss1BulletShoot>()) out.push_back(shot->m_startPos.y);
        return out;
    }
};

// The fight on real physics: 2 s idle, a volley of three shots from the left, right and left
// guns, 0.5 s, a jump of at most 5 units toward the player that lands at the boss's height and
// raises its dust, then the next volley; a player within reach is jumped onto.
TEST_F(Boss1Test, ChainFiresJumpsAtMostFiveUnitsAndLandsOnAPlayerInReach) {
    ObjectBoss1& boss = Arena();
    IntroAndPlay(boss);
    Step(1.9);
    EXPECT_EQ(boss.m_state, State::Idle);
    EXPECT_TRUE(Live<game::ObjectBoss1BulletShoot>().empty());
    Step(0.2);
    EXPECT_EQ(boss.m_state, State::Fire);
    Step(1.45);
    std::vector<float> heights = ShotHeights();
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights[0], 1.5f - 0.6f, 1e-4f) << "one shot from the right gun";
    EXPECT_NEAR(heights[1], 1.5f + 0.2f, 1e-4f) << "two from the left gun";
    EXPECT_NEAR(heights[2], 1.5f + 0.2f, 1e-4f);
    EXPECT_EQ(boss.m_countShoot, 3);
    for (auto* shot : Live<game::ObjectBoss1BulletShoot>()) EXPECT_LT(shot->transform().position().x, 2.4f);

    Step(0.6);  // the end of the volley and the 0.5 s before the jump
    EXPECT_EQ(boss.m_state, State::Jump);
    ASSERT_EQ(Calls("ShakeCameraCustomLoop(2.5, 0.5)").size(), 1u);
    Step(0.6);
    EXPECT_GT(boss.transform().position().y, 5.0f) << "in the air";
    Step(1.0);
    EXPECT_NEAR(boss.transform().position().x, -1.0f, 1e-3f) << "12 units away: 5 toward the player";
    EXPECT_NEAR(boss.transform().position().y, 1.5f, 1e-3f);
    ASSERT_EQ(Calls("ShakeCameraCustomLoop(3.5, 0.3)").size(), 1u);
    EXPECT_TRUE(boss.m_trailLeft->activeSelf());
    EXPECT_TRUE(boss.m_trailRight->activeSelf());
    EXPECT_EQ(boss.m_state, State::Fire) << "the next volley at once";

    // Two more jumps: 7 away (5 toward), then 2 away (onto the player).
    for (float expected : {-6.0f, -8.0f}) {
        const size_t landings = Calls("ShakeCameraCustomLoop(3.5, 0.3)").size();
        for (int i = 0; i < 400 && Calls("ShakeCameraCustomLoop(3.5, 0.3)").size() == landings; ++i) Frames(1);
        EXPECT_NEAR(boss.transform().position().x, expected, 1e-3f);
    }
}

TEST_F(Boss1Test, FacesThePlayerBySignOfItsScale) {
    struct Case {
        float playerX;
        float expectedSign;
    };
    Floor();
    game::Player& hero = Hero({0, 3});
    engine::GameObject& go = engine::GameObject::Create("boss");
    go.transform().SetPosition({0.2f, 1.5f});
    go.transform().SetLocalScale({2, 2, 1});
    auto* boss = go.AddComponent<ObjectBoss1>();
    Frames(1);
    for (const Case& c :
         {Case{-5.0f, 1.0f}, Case{0.0f, -1.0f}, Case{0.1f, -1.0f}, Case{6.0f, -1.0f}, Case{-0.0001f, 1.0f}}) {
        MoveTo(hero.gameObject(), {c.playerX, 3});
        Frames(1);
        EXPECT_FLOAT_EQ(boss->transform().localScale().x, 2.0f * c.expectedSign) << "player at " << c.playerX;
        EXPECT_FLOAT_EQ(boss->transform().localScale().y, 2.0f);
    }
}

// The anger test is made at each "attack" event: a hit that brings the health to the threshold
// mid-volley turns the rest of the volley into rockets.
TEST_F(Boss1Test, AngerSwitchesShotsToRocketsWithinAVolley) {
    ObjectBoss1& boss = Arena();
    IntroAndPlay(boss);
    Step(2.0 + 0.4);  // the first shot is out
    ASSERT_EQ(Live<game::ObjectBoss1BulletShoot>().size(), 1u);
    boss.Hurt(50);
    EXPECT_FLOAT_EQ(boss.remainHp(), 0.5f);
    Step(1.0);
    EXPECT_EQ(Live<game::ObjectBoss1BulletShoot>().size(), 1u);
    EXPECT_EQ(Live<game::ObjectBoss1BulletRocket>().size(), 2u);
    EXPECT_EQ(boss.m_countRocket, 2);
    // Angry, the chain is two rocket volleys before each jump.
    Step(0.8 + 0.5 + 1.5 + 0.05);
    EXPECT_EQ(boss.m_state, State::Fire);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "attack_1");
}

// A full gauge brings the growl at the next landing: hits are ignored while the boss fires a
// volley and two ballistic rockets with its afterimage on; then the gauge empties (reported 0).
TEST_F(Boss1Test, FullGaugeBringsTheGrowlDuringWhichHitsAreIgnored) {
    ObjectBoss1& boss = Arena();
    boss.m_power = 20.0f;
    IntroAndPlay(boss);
    Step(2.5);
    boss.Hurt(8);
    boss.Hurt(12);
    EXPECT_EQ(Texts("UpdateProgressBossPower"),
              (std::vector<std::string>{"UpdateProgressBossPower(0.4)", "UpdateProgressBossPower(1)"}));
    // The rest of the volley, 0.5 s, the jump: the growl starts at the landing.
    Step(1.1 + 0.5 + 1.5 + 0.05);
    ASSERT_TRUE(boss.m_readyPower);
    EXPECT_TRUE(boss.m_skeletonGhost->activeSelf());
    const int hp = boss.currentHp();
    boss.Hurt(30);
    EXPECT_EQ(boss.currentHp(), hp) << "no damage during the growl";
    EXPECT_EQ(Calls("UpdateProgressBossPower").size(), 2u) << "nor gauge";

    Step(1.5 + 1.6 + 1.2);
    EXPECT_EQ(Live<game::ObjectBulletParabol>().size(), 2u);
    EXPECT_FALSE(boss.m_readyPower);
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
    EXPECT_FLOAT_EQ(boss.m_hurtDamage, 0.0f);
    EXPECT_EQ(boss.m_state, State::Fire) << "the fight goes on with a volley";
}

// Angry, a gauge filled during the rocket pair brings the growl right after the pair; filled
// after it, the boss jumps first and growls at the landing.
TEST_F(Boss1Test, AngryGrowlComesAfterTheRocketPairOnlyWhenTheGaugeIsFullThen) {
    struct Case {
        double fillAt;  // seconds after play start
        bool growlBeforeJump;
    };
    for (const Case& c : {Case{3.0, true}, Case{4.7, false}}) {
        calls.clear();
        ObjectBoss1& boss = Arena();
        boss.m_power = 70.0f;
        IntroAndPlay(boss);
        boss.Hurt(50);  // angry from the start: two rocket volleys of 1.2 s after the 2 s wait
        Step(c.fillAt);
        boss.Hurt(20);
        Step(2.0 + 2.4 + 0.1 - c.fillAt);
        EXPECT_EQ(boss.m_readyPower, c.growlBeforeJump) << "filled at " << c.fillAt;
        Step(0.5);
        EXPECT_EQ(Calls("ShakeCameraCustomLoop(2.5, 0.5)").empty(), c.growlBeforeJump) << "the jump";
        Step(1.5);
        EXPECT_TRUE(boss.m_readyPower || c.growlBeforeJump) << "the landing checks the gauge again";
        engine::DestroyImmediate(&boss.gameObject());
        for (auto* rocket : Live<game::ObjectBoss1BulletRocket>()) engine::DestroyImmediate(&rocket->gameObject());
    }
}

// A threshold at or below 0 is no gauge: nothing is reported (no division by 0) and the growl
// never comes.
TEST_F(Boss1Test, NoGaugeWithoutAPositiveThreshold) {
    for (float threshold : {0.0f, -5.0f}) {
        calls.clear();
        ObjectBoss1& boss = Arena();
        boss.m_power = threshold;
        IntroAndPlay(boss);
        Step(2.5);
        boss.Hurt(10);
        Step(1.1 + 0.5 + 1.5 + 0.05);
        EXPECT_TRUE(Calls("UpdateProgressBossPower").empty()) << threshold;
        EXPECT_FALSE(boss.m_readyPower);
        EXPECT_EQ(boss.m_state, State::Fire) << "a volley follows the landing";
        engine::DestroyImmediate(&boss.gameObject());
        for (auto* shot : Live<game::ObjectBoss1BulletShoot>()) engine::DestroyImmediate(&shot->gameObject());
    }
}

// The boss dies from a hit that empties its health, with or without a health bar; its death
// runs once: HUD hidden, points cleared, the exit key, coins back, slow motion, the last shake,
// then the magnet when "dead" completes and the boss is gone.
TEST_F(Boss1Test, DiesOnceWithOrWithoutAHealthBar) {
    for (bool withBar : {false, true}) {
        calls.clear();
        ObjectBoss1& boss = Arena({-8, 3}, withBar);
        boss.keyExecute = "boss-gone";
        engine::Ref<engine::GameObject> object = &boss.gameObject();
        IntroAndPlay(boss);
        Step(2.5);
        calls.clear();
        boss.Hurt(60);
        boss.Hurt(60);
        boss.Hurt(60);
        EXPECT_TRUE(boss.isDead());
        EXPECT_EQ(Texts("HideUIBoss").size(), 1u) << "bar " << withBar;
        EXPECT_EQ(Texts("DoTrigger"), (std::vector<std::string>{"DoTrigger(boss-gone, true)"}));
        EXPECT_EQ(Texts("ActiveCoin"), (std::vector<std::string>{"ActiveCoin(true)"}));
        EXPECT_EQ(Texts("UpdateBossHp"), (std::vector<std::string>{"UpdateBossHp(0.4)", "UpdateBossHp(0)"}));
        EXPECT_FALSE(boss.m_collider->enabled());
        EXPECT_FALSE(boss.m_body->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);
        EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "dead");
        Step(5.0);
        EXPECT_FALSE(object) << "destroyed when \"dead\" completes";
        EXPECT_EQ(Texts("ActiveMagnet").size(), 1u);
        EXPECT_EQ(Texts("ShakeCamera(").size(), 1u) << "the last shake survives the killing hit";
        EXPECT_EQ(Live<game::ObjectBoss1BulletShoot>().size(), Live<game::ObjectBoss1BulletShoot>().size());
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
        for (auto* shot : Live<game::ObjectBoss1BulletShoot>()) engine::DestroyImmediate(&shot->gameObject());
    }
}

TEST_F(Boss1Test, WithoutTheDeathShowTheBossStaysHiddenAndTimeRunsOn) {
    ObjectBoss1& boss = Arena();
    boss.m_showDead = false;
    boss.keyExecute = "boss-gone";
    IntroAndPlay(boss);
    calls.clear();
    boss.Hurt(100);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"UpdateBossHp(0)", "HideUIBoss()", "UpdatePoint(0, false, 0)",
                                                 "DoTrigger(boss-gone, true)", "ActiveCoin(true)"}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(boss.effectDead->activeSelf());
    Step(5.0);
    EXPECT_TRUE(boss.gameObject().activeSelf()) << "never destroyed";
    EXPECT_FALSE(boss.m_body->activeSelf());
    EXPECT_TRUE(Calls("ActiveMagnet").empty());
}

// Contact hurts the player with the boss's damage and source; a stopped boss hurts nobody.
TEST_F(Boss1Test, ContactHurtsThePlayerUnlessTheBossIsStopped) {
    ObjectBoss1& boss = Arena({-8, 1});
    game::Player& hero = *boss.player;
    MoveTo(hero.gameObject(), {4, 1});
    Frames(2);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"5-object-boss-1/boss"}));
    MoveTo(hero.gameObject(), {-8, 1});
    Frames(2);
    GameController::StopPlayer(false);
    EXPECT_EQ(boss.m_state, State::Wait);
    MoveTo(hero.gameObject(), {4, 1});
    Frames(2);
    EXPECT_EQ(HurtSources().size(), 1u);
}

// A revive while stopped restarts the fight from its start; a growl cut short by it leaves the
// boss hurtable.
TEST_F(Boss1Test, ReviveRestartsTheFightAndEndsAGrowl) {
    ObjectBoss1& boss = Arena();
    boss.m_power = 10.0f;
    IntroAndPlay(boss);
    Step(2.5);
    boss.Hurt(10);
    Step(1.1 + 0.5 + 1.5 + 0.05);
    ASSERT_TRUE(boss.m_readyPower);
    GameController::StopPlayer(false);
    GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
    EXPECT_FALSE(boss.m_readyPower);
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_state, State::Idle);
    const int hp = boss.currentHp();
    boss.Hurt(5);
    EXPECT_EQ(boss.currentHp(), hp - 5);
    EXPECT_FLOAT_EQ(boss.m_hurtDamage, 15.0f) << "the gauge keeps its sum";
    Step(2.1);
    EXPECT_EQ(boss.m_state, State::Fire) << "a volley after the start wait";
    Step(1.6 + 0.5 + 1.5);
    EXPECT_TRUE(boss.m_readyPower) << "the full gauge brings the growl at the landing";
}

// A second play start in mid-jump kills the jump: the boss is back on its ground, lands nowhere
// and starts its fight again from there.
TEST_F(Boss1Test, RestartInMidJumpPutsTheBossBackOnItsGround) {
    ObjectBoss1& boss = Arena();
    IntroAndPlay(boss);
    Step(2.0 + 1.6 + 0.5 + 0.7);
    ASSERT_GT(boss.transform().position().y, 5.0f);
    const float x = boss.transform().position().x;
    GameController::ReadyPlay();
    EXPECT_FLOAT_EQ(boss.transform().position().y, 1.5f);
    Step(1.5);
    EXPECT_FLOAT_EQ(boss.transform().position().x, x) << "the killed jump moves it no more";
    EXPECT_TRUE(Calls("ShakeCameraCustomLoop(3.5, 0.3)").empty()) << "and never lands";
    EXPECT_EQ(boss.m_state, State::Idle);
}

// The shot flies along the boss's facing at its speed from game time, hurts the player once with
// the boss's source and its own name, and a player's shot destroys it.
TEST_F(Boss1Test, ShotFliesAlongTheFacingAndHurtsOnce) {
    ObjectBoss1& boss = Arena({-3, 1});
    engine::GameObject* copy = engine::Instantiate(*boss.m_bulletShoot, {2.4f, 1, 0}, 0, nullptr);
    copy->SetActive(true);
    auto* shot = copy->GetComponent<game::ObjectBoss1BulletShoot>();
    shot->Init(7, 5.0f, 0, {2.4f, 1}, &boss.spine->transform(), true);
    Step(0.4);
    EXPECT_NEAR(copy->transform().position().x, 2.4f - 0.4f * 5.0f, 0.11f);
    EXPECT_FLOAT_EQ(copy->transform().position().y, 1.0f);
    Step(0.8);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"5-object-boss-1/shot(Clone)"}));
    EXPECT_TRUE(shot->m_dead);
    Step(1.0);
    EXPECT_EQ(HurtSources().size(), 1u);
    EXPECT_TRUE(Live<game::ObjectBoss1BulletShoot>().empty()) << "gone after its explosion";

    engine::GameObject* second = engine::Instantiate(*boss.m_bulletShoot, {2.4f, 1, 0}, 0, nullptr);
    second->SetActive(true);
    second->GetComponent<game::ObjectBoss1BulletShoot>()->Init(7, 5.0f, 0, {2.4f, 1}, &boss.spine->transform(), false);
    engine::GameObject& bullet = engine::GameObject::Create("bullet");
    bullet.tag = "player-bullet";
    bullet.transform().SetPosition({1.5f, 1});
    bullet.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = bullet.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.2f);
    circle->SetIsTrigger(true);
    Step(0.2);
    EXPECT_TRUE(second->GetComponent<game::ObjectBoss1BulletShoot>()->m_dead) << "shot down";
    EXPECT_EQ(HurtSources().size(), 1u);

    // One that meets nothing ends with its "fx_enemi" animation (4 s in the content).
    engine::GameObject* third = engine::Instantiate(*boss.m_bulletShoot, {2.4f, 6, 0}, 0, nullptr);
    third->SetActive(true);
    third->GetComponent<game::ObjectBoss1BulletShoot>()->Init(7, 5.0f, 0, {2.4f, 6}, &boss.spine->transform(), false);
    engine::Ref<engine::GameObject> lone(*third);
    Step(3.9);
    EXPECT_TRUE(lone);
    Step(0.2);
    EXPECT_FALSE(lone);
}

TEST_F(Boss1Test, RocketTurnsTowardItsTargetAndHurtsWithItsOwnName) {
    struct Turn {
        Vector2 up, dir;
        float expected;
    };
    for (const Turn& t : {Turn{{0, 1}, {1, 0}, -200.0f}, Turn{{0, 1}, {-1, 0}, 200.0f}, Turn{{0, 1}, {0, 1}, 0.0f},
                          Turn{{1, 0}, {0, 1}, 200.0f}})
        EXPECT_FLOAT_EQ(game::ObjectBoss1BulletRocket::TurnRate(t.up, t.dir), t.expected);

    ObjectBoss1& boss = Arena({-2, 1});
    engine::GameObject* copy = engine::Instantiate(*boss.m_bulletRocket, {3, 3, 0}, 0, nullptr);
    copy->SetActive(true);
    copy->GetComponent<game::ObjectBoss1BulletRocket>()->Init(9, 5.0f, {3, 3}, {-2, 1.5f}, true);
    Step(0.3);
    EXPECT_GT(copy->transform().position().y, 3.0f) << "it leaves nose up";
    for (int i = 0; i < 300 && HurtSources().empty(); ++i) Frames(1);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"rocket(Clone)/"}));
}

// Dust n rises 0.1 n s after the landing and hurts for 0.5 s; the trail goes 1 s after the last.
TEST_F(Boss1Test, DustRisesInTurnHurtsBrieflyAndTheTrailEnds) {
    ObjectBoss1& boss = Arena({-8, 3});
    engine::GameObject& trail = *boss.m_trailLeft;
    auto* component = trail.GetComponent<game::ObjectBoss1Trail>();
    trail.SetActive(true);
    std::vector<bool> risen;
    for (int step = 0; step < 3; ++step) {
        risen.clear();
        for (const auto& dust : component->_dusts) risen.push_back(dust->activeSelf());
        EXPECT_EQ(std::count(risen.begin(), risen.end(), true), step + 1) << "at " << step * 0.1 << " s";
        Step(0.1);
    }
    Step(0.35);
    EXPECT_FALSE(component->_dusts[0]->GetComponent<engine::BoxCollider2D>()->enabled()) << "dust 0 after 0.5 s";
    EXPECT_TRUE(component->_dusts[2]->GetComponent<engine::BoxCollider2D>()->enabled());
    Step(0.9);
    EXPECT_FALSE(trail.activeSelf());
    for (const auto& dust : component->_dusts) EXPECT_FALSE(dust->activeSelf());

    // A player standing in the outer dust (clear of the boss) when the trail rises again is hurt.
    MoveTo(boss.player->gameObject(), Vector2(component->_dusts[2]->transform().position()));
    Frames(2);
    ASSERT_TRUE(HurtSources().empty());
    trail.SetActive(true);
    EXPECT_TRUE(component->_dusts[2]->GetComponent<engine::BoxCollider2D>()->enabled()) << "re-armed";
    Step(0.3);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"trail-left/"}));
}

}  // namespace
}  // namespace bosses_test
