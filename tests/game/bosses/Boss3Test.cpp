#include <set>

#include "BossTestSupport.h"
#include "game/bosses/ObjectBoss3.h"
#include "game/bosses/ObjectBoss3Bullet.h"
#include "game/bosses/ObjectBossBulletRocket.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBoss3;
using State = game::ObjectBoss3::State;
using Names = std::vector<std::string>;

// The shipped boss 3 (chain animations of 3.0, 3.0 and 3.2 s striking at 2.5 s, the summon 2 s,
// the barrage 3 s with five "attack" events, stuns of 4 s, hands of 1 unit) on a floor whose top
// is y = 0, its origin at (8, 1.5), the player grounded at (-4, 0.65).
class Boss3Test : public ShippedBossTest {
public:
    /// The boss's health (1100) is brought down to `hpRatio` before the fight.
    ObjectBoss3& Arena(float hpRatio = 1.0f, float power = 0.0f) {
        Floor();
        GroundedHero({-4, 0.65f});
        ObjectBoss3& boss = MakeBoss<ObjectBoss3>("boss-3", {8, 1.5f});
        boss.m_powerAngry = power;
        Frames(1);
        if (hpRatio < 1.0f) boss.ObjectBase::Hurt(static_cast<int>(static_cast<float>(boss.health) * (1.0f - hpRatio)));
        RecordAnimations(*boss.spine);
        return boss;
    }
    static std::vector<Vector3> Hands() {
        std::vector<Vector3> out;
        for (auto* hand : Live<game::ObjectBoss3Bullet>())
            if (hand->gameObject().activeInHierarchy()) out.push_back(hand->transform().position());
        std::sort(out.begin(), out.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
        return out;
    }
    static void Ground(game::Player& hero, bool grounded) { hero.m_controller->isGrounded = grounded; }
};

// Grounded positions older than a second are forgotten, but never the last one: after more than
// a second in the air the newest grounded position stays.
TEST_F(Boss3Test, MemoryKeepsAboutASecondAndNeverEmptiesByAge) {
    ObjectBoss3& boss = Arena();
    game::Player& hero = *boss.player;
    Step(0.5);
    MoveTo(hero.gameObject(), {-2, 0.65f});
    Step(0.6);
    ASSERT_NE(boss.oldestPlayerPos(), nullptr);
    EXPECT_FLOAT_EQ(boss.oldestPlayerPos()->pos.x, -4.0f) << "about a second ago";
    EXPECT_FLOAT_EQ(boss.newestPlayerPos()->pos.x, -2.0f);
    EXPECT_LE(engine::Time::time - boss.oldestPlayerPos()->time, ObjectBoss3::MEMORY_SECONDS + 0.02f);
    Ground(hero, false);
    MoveTo(hero.gameObject(), {3, 4});
    Step(1.5);
    ASSERT_EQ(boss.m_playerPos.size(), 1u);
    EXPECT_FLOAT_EQ(boss.oldestPlayerPos()->pos.x, -2.0f);
}

// The first phase: a hand where the player stood a second before at 2.5 s into "attack_1" and
// "attack_3", a row of three at 2.5 s into "attack_2", then the stun (the mark shown, hits play
// "hit" and go back to "stun"), then the next chain.
TEST_F(Boss3Test, FirstPhaseChainStrikesWhereThePlayerStoodAndEndsInAStun) {
    ObjectBoss3& boss = Arena();
    IntroAndPlay(boss);
    Step(2.0 + 2.5 + 0.05);
    EXPECT_EQ(Texts("ShakeCamera("), (Names{"ShakeCamera()"})) << "the strike";
    EXPECT_TRUE(Hands().empty()) << "the hand 0.1 s after the strike";
    Step(0.1);
    ASSERT_EQ(Hands().size(), 1u);
    EXPECT_FLOAT_EQ(Hands()[0].x, -4.0f);
    EXPECT_NEAR(Hands()[0].y, 0.65f, 0.02f);
    Step(0.2);
    EXPECT_EQ(HurtSources().front(), "hand(Clone)/");

    Step(0.5 + 3.0 + 2.5 + 0.05 - 0.35);  // "attack_2" strikes: the row, a hand every 0.4 s
    Step(0.1);
    EXPECT_EQ(Hands().size(), 1u);
    Step(0.8);
    const std::vector<Vector3> row = Hands();
    ASSERT_EQ(row.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(row[i].x, -4.0f + static_cast<float>(i)) << "away from the player, which stood at the start";
        EXPECT_NEAR(row[i].y, 0.0f, 1e-4f) << "on the floor";
    }
    Step(3.2 - 2.5 - 0.9 + 0.05);
    EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "stun"}));
    EXPECT_EQ(boss.m_state, State::Stun);
    EXPECT_TRUE(boss.effectStun->activeSelf());
    boss.Hurt(5);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "hit");
    Step(0.4);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "stun");
    Step(4.0 - 0.4);
    EXPECT_FALSE(boss.effectStun->activeSelf());
    EXPECT_EQ(played.back(), "attack_1");
    EXPECT_EQ(boss.m_state, State::Attack);
}

// A row runs from its start a hand's width per hand, to the right unless the wall test (a ray
// along the row's side, away from the player) finds a wall nearer than the row's length; each
// hand stands on the floor below, or at the start's height where there is none (never at 0).
TEST_F(Boss3Test, RowRunsAwayFromWallsOnTheFloor) {
    struct Case {
        bool leftWall;
        float playerX;
        std::vector<float> xs, ys;
    };
    for (const Case& c : {Case{false, -3.0f, {0, -1, -2}, {0, 0, 0}}, Case{false, 0.0f, {0, -1, -2}, {0, 0, 0}},
                          Case{false, 3.0f, {0, 1, 2}, {0, 0.65f, 0.65f}}, Case{true, 3.0f, {0, -1, -2}, {0, 0, 0}}}) {
        engine::GameObject& floor = Block("floor", {-5.25f, -0.5f}, {11.5f, 1});
        engine::GameObject& right = Block("wall-right", {3, 2}, {1, 4}, "wall");
        engine::GameObject* left = c.leftWall ? &Block("wall-left", {-3, 2}, {1, 4}, "wall") : nullptr;
        auto& go = engine::GameObject::Create("boss");
        auto* boss = go.AddComponent<ObjectBoss3>();
        boss->m_groundLayer = 1 << enemies_test::WALL_LAYER;
        Frames(1);
        const std::vector<Vector2> points = boss->RowPoints({0, 0.65f}, c.playerX, 3);
        ASSERT_EQ(points.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.xs[i]) << "player at " << c.playerX << ", left wall " << c.leftWall;
            EXPECT_NEAR(points[i].y, c.ys[i], 1e-4f) << "player at " << c.playerX;
        }
        for (engine::GameObject* o : {&floor, &right, left, &go})
            if (o) engine::DestroyImmediate(o);
    }
}

// In the second phase the barrage drops a rocket 20 units above the newest remembered position
// on every second of its five "attack" events.
TEST_F(Boss3Test, SecondPhaseDropsARocketOnEverySecondEvent) {
    ObjectBoss3& boss = Arena(0.5f);
    IntroAndPlay(boss);
    Step(2.0 + 3.0 + 0.95);
    EXPECT_EQ(played, (Names{"attack_1", "attack_5"}));
    std::vector<game::ObjectBossBulletRocket*> rockets = Live<game::ObjectBossBulletRocket>();
    ASSERT_EQ(rockets.size(), 1u);
    EXPECT_FLOAT_EQ(rockets[0]->transform().position().x, -4.0f);
    EXPECT_NEAR(rockets[0]->transform().position().y, 20.65f, 0.5f);
    EXPECT_FLOAT_EQ(rockets[0]->transform().rotationZ(), -90.0f);
    Step(2.0);
    EXPECT_EQ(boss.m_countRocket, 5);
    Step(3.0 + 0.1);
    EXPECT_EQ(played, (Names{"attack_1", "attack_5", "attack_3", "stun"}));
}

// A full gauge after a stun brings the angry chain, before the second phase's: the afterimage,
// the summon, no hit counts, a row of five, then the gauge empties and the boss is stunned.
TEST_F(Boss3Test, AngryChainAfterAStunWinsOverThePhaseAndIgnoresHits) {
    ObjectBoss3& boss = Arena(0.5f, 20.0f);
    boss.m_summonMonster = &Spawner({0, 1}, 2);
    IntroAndPlay(boss);
    Step(1.0);
    boss.Hurt(20);
    EXPECT_EQ(Texts("UpdateProgressBossPower"), (Names{"UpdateProgressBossPower(1)"}));
    Step(1.0 + 9.0 + 4.0 + 0.05);
    EXPECT_EQ(played, (Names{"attack_1", "attack_5", "attack_3", "stun", "attack_4"}));
    EXPECT_EQ(boss.m_state, State::Angry);
    EXPECT_TRUE(boss.m_skeletonGhost->activeSelf());
    const int hp = boss.currentHp();
    boss.Hurt(50);
    EXPECT_EQ(boss.currentHp(), hp);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "attack_4") << "no hit";
    Step(1.0);
    EXPECT_FALSE(boss.m_summonMonster->isReady) << "released at the summon's attack";
    std::set<float> rowXs;
    StepUntil(
        [&] {
            for (const Vector3& hand : Hands()) rowXs.insert(hand.x);
            return rowXs.size() == 5u;
        },
        6.0);
    StepUntilPlayed("stun");
    EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_state, State::Stun);
    EXPECT_EQ(ActiveMinions(), 2u);
}

// "hit" plays in Idle and in the stun and goes back to the loop it cut; never in an attack.
TEST_F(Boss3Test, HitPlaysOnlyOutsideAttacks) {
    struct Case {
        double at;  // seconds after play start
        const char* loop;
    };
    for (const Case& c : {Case{1.0, "idle"}, Case{2.5, nullptr}, Case{11.6, "stun"}}) {
        ObjectBoss3& boss = Arena();
        IntroAndPlay(boss);
        Step(c.at);
        const std::string before = boss.spine->state()->GetCurrent(0)->animationName();
        boss.Hurt(1);
        const std::string now = boss.spine->state()->GetCurrent(0)->animationName();
        if (!c.loop) {
            EXPECT_EQ(now, before) << "at " << c.at;
        } else {
            EXPECT_EQ(now, "hit") << "at " << c.at;
            Step(0.35);
            EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), c.loop);
        }
        ClearArena();
    }
}

// Stopped, it remembers nothing, hurts nobody, can still be hit and strikes no more; revived, it
// starts again from Idle with its memory and gauge.
TEST_F(Boss3Test, StopAndReviveRestartTheFight) {
    ObjectBoss3& boss = Arena(1.0f, 100.0f);
    game::Player& hero = *boss.player;
    IntroAndPlay(boss);
    Step(2.0 + 2.5 + 0.2);
    ASSERT_EQ(Hands().size(), 1u);
    boss.Hurt(10);
    GameController::StopPlayer(false);
    EXPECT_EQ(boss.m_state, State::Dead);
    Frames(1);
    EXPECT_TRUE(Hands().empty()) << "a stop clears the hands";
    const size_t remembered = boss.m_playerPos.size();
    MoveTo(hero.gameObject(), {8, 0.65f});
    Step(3.0);
    EXPECT_EQ(boss.m_playerPos.size(), remembered);
    EXPECT_EQ(HurtSources().size(), 1u) << "only the hand's hurt from before the stop";
    EXPECT_TRUE(Hands().empty());
    const int hp = boss.currentHp();
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), hp - 10);

    MoveTo(hero.gameObject(), {-4, 0.65f});
    GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
    EXPECT_EQ(boss.m_state, State::Idle);
    EXPECT_FLOAT_EQ(boss.m_hurtDamage, 20.0f);
    played.clear();
    Step(2.05);
    EXPECT_EQ(played, (Names{"attack_1"}));
}

// The emptying hit kills it once; a stop after the death changes nothing but ends the shake
// half-way through "dead" (the one at its end still comes).
TEST_F(Boss3Test, DiesOnceAndAStopAfterDeathEndsTheMidDeathShake) {
    for (bool stopAfterDeath : {false, true}) {
        ObjectBoss3& boss = Arena(0.2f);
        boss.keyExecute = "boss-3-dead";
        engine::Ref<engine::GameObject> object = &boss.gameObject();
        IntroAndPlay(boss);
        Step(1.0);
        calls.clear();
        boss.Hurt(200);
        boss.Hurt(200);
        EXPECT_TRUE(boss.isDead());
        EXPECT_EQ(Texts("HideUIBoss").size(), 1u);
        EXPECT_EQ(Texts("DoTrigger"), (Names{"DoTrigger(boss-3-dead, true)"}));
        EXPECT_EQ(Texts("ActiveCoin"), (Names{"ActiveCoin(true)"}));
        EXPECT_EQ(boss.m_state, State::Dead);
        EXPECT_FALSE(boss.m_collider->enabled());
        EXPECT_FALSE(boss.m_body->activeSelf());
        if (stopAfterDeath) GameController::StopPlayer(false);
        EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "dead");
        Step(5.0);
        EXPECT_FALSE(object);
        EXPECT_EQ(Texts("ActiveMagnet").size(), 1u);
        EXPECT_EQ(Texts("ShakeCamera(").size(), stopAfterDeath ? 1u : 2u) << "stopped after death " << stopAfterDeath;
        ClearArena();
    }
}

// A hand starts its grab three frames after it shows, closes when the grab ends (its box off) and
// is gone when it has closed; it hurts with its own name, but not for a stopped boss.
TEST_F(Boss3Test, HandGrabsClosesAndGoes) {
    ObjectBoss3& boss = Arena();
    engine::GameObject* hand = engine::Instantiate(*boss.m_hand, {2, 0, 0}, 0, nullptr);
    hand->SetActive(true);
    engine::Ref<engine::GameObject> kept(*hand);
    auto* bullet = hand->GetComponent<game::ObjectBoss3Bullet>();
    Frames(3);
    EXPECT_EQ(bullet->m_spine->state()->GetCurrent(0), nullptr);
    Frames(1);
    ASSERT_NE(bullet->m_spine->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(bullet->m_spine->state()->GetCurrent(0)->animationName(), "attack");
    MoveTo(boss.player->gameObject(), {2, 0.65f});
    Frames(2);
    EXPECT_EQ(HurtSources(), (Names{"hand(Clone)/"}));
    Step(0.7);
    EXPECT_FALSE(bullet->m_boxCollider->enabled());
    EXPECT_EQ(bullet->m_spine->state()->GetCurrent(0)->animationName(), "close");
    Step(0.35);
    EXPECT_FALSE(kept);

    GameController::StopPlayer(false);
    MoveTo(boss.player->gameObject(), {-4, 0.65f});
    Frames(2);
    engine::GameObject* second = engine::Instantiate(*boss.m_hand, {2, 0, 0}, 0, nullptr);
    second->SetActive(true);
    Frames(5);
    MoveTo(boss.player->gameObject(), {2, 0.65f});
    Frames(2);
    EXPECT_EQ(HurtSources().size(), 1u) << "a stopped boss's hand hurts nobody";
}

// A threshold at or below 0 is no gauge: nothing is reported and the chain after a stun is never
// the angry one.
TEST_F(Boss3Test, NoGaugeWithoutAPositiveThreshold) {
    for (float threshold : {0.0f, -5.0f}) {
        ObjectBoss3& boss = Arena(1.0f, threshold);
        IntroAndPlay(boss);
        Step(1.0);
        boss.Hurt(10);
        Step(1.0 + 9.2 + 4.0 + 0.1);
        EXPECT_TRUE(Calls("UpdateProgressBossPower").empty()) << threshold;
        EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "stun", "attack_1"}));
        ClearArena();
        for (auto* hand : Live<game::ObjectBoss3Bullet>()) engine::DestroyImmediate(&hand->gameObject());
    }
}

}  // namespace
}  // namespace bosses_test
