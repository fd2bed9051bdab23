#include <functional>
#include <set>

#include "BossTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/ObjectBoss6.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/frame/Trigger2DHelper.h"

namespace bosses_test {
namespace {

using game::ObjectBoss6;
using State = game::ObjectBoss6::State;

// The shipped boss 6 on a floor whose top is y = 0 between walls whose faces are at -6 and 16,
// its origin at (8, 1.5), the player grounded at (-4, 0.65). Gravity is on.
class Boss6Test : public ShippedBossTest {
public:
    Boss6Test() { engine::Physics2D::gravity = {0.0f, -9.81f}; }

    ObjectBoss6& Arena(bool walls = true, Vector2 heroAt = {-4, 0.65f}) {
        Floor();
        if (walls) {
            Block("wall-left", {-6.5f, 6}, {1, 12}, "wall");
            Block("wall-right", {16.5f, 6}, {1, 12}, "wall");
        }
        GroundedHero(heroAt).gameObject().layer = PLAYER_LAYER;
        ObjectBoss6& boss = MakeBoss<ObjectBoss6>("boss-6", {8, 1.5f});
        boss.m_groundLayer = 1 << enemies_test::WALL_LAYER;
        boss.m_playerLayer = 1 << PLAYER_LAYER;
        Frames(1);
        RecordAnimations(*boss.spine);
        return boss;
    }

    /// Arena() with the two spawners' inert minions: acid ones at the left wall, shooters at
    /// the right one.
    ObjectBoss6& ArenaWithSpawners(Vector2 heroAt = {-4, 0.65f}) {
        ObjectBoss6& boss = Arena(true, heroAt);
        boss.m_acidSpawner = &Spawner({-5, 1}, 2);
        boss.m_acidShootSpawner = &Spawner({15, 1}, 2);
        return boss;
    }

    /// Minions of one spawner that are out.
    static size_t Out(const game::ObjectBossSummonMonster& spawner) {
        size_t n = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("minion"))
            if (go->activeInHierarchy() &&
                std::abs(go->transform().position().x - spawner.summonMonster[0].nodes[0].x) < 0.5f)
                ++n;
        return n;
    }

    /// The bombs falling now (live relays with a body of their own: the trail pieces have none).
    static std::vector<engine::GameObject*> Bombs() {
        std::vector<engine::GameObject*> out;
        for (auto* relay : Live<game::Trigger2DHelper>())
            if (relay->gameObject().GetComponent<engine::Rigidbody2D>()) out.push_back(&relay->gameObject());
        return out;
    }
    /// An object's identity that a later object at the same address does not share.
    static uint64_t Id(const engine::GameObject& go) {
        return static_cast<uint64_t>(go.id().index) << 32 | go.id().generation;
    }

    /// The x of the boss every frame until `done` holds (at most `seconds`).
    std::vector<float> TrackX(const ObjectBoss6& boss, const std::function<bool()>& done, double seconds) {
        std::vector<float> xs;
        StepUntil(
            [&] {
                xs.push_back(boss.transform().position().x);
                return done();
            },
            seconds);
        return xs;
    }
    /// +1 when the track, once 1 unit away from where it began, first comes within 0.2 of
    /// `right` before `left`, -1 the other way.
    static int FirstSide(const std::vector<float>& xs, float left, float right) {
        for (float x : xs) {
            if (std::abs(x - xs.front()) < 1.0f) continue;
            if (x > right - 0.2f) return 1;
            if (x < left + 0.2f) return -1;
        }
        return 0;
    }
    static size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    static constexpr int PLAYER_LAYER = 9;
    static constexpr float LEFT_POINT = -3.0f;
    static constexpr float RIGHT_POINT = 13.0f;
};

// The side points of a flight lie 3 short of the walls; a side with no wall keeps the boss's x,
// never the world's origin.
TEST_F(Boss6Test, SideRaysThatHitNothingKeepTheBossX) {
    {
        ObjectBoss6& boss = Arena();
        const auto [left, right] = boss.SidePoints();
        EXPECT_NEAR(left.x, -3.0f, 0.05f);
        EXPECT_NEAR(right.x, 13.0f, 0.05f);
        EXPECT_NEAR(left.y, boss.transform().position().y + boss.m_flyY, 1e-4f);
        ClearArena();
    }
    ObjectBoss6& boss = Arena(false);
    const auto [left, right] = boss.SidePoints();
    EXPECT_FLOAT_EQ(left.x, 8.0f);
    EXPECT_FLOAT_EQ(right.x, 8.0f);
}

// A stop or a revive leaves the chase: no chasing, no speed, no after-image (so hits count
// again), and a full gauge stays armed for the next flight.
TEST_F(Boss6Test, StopAndReviveLeaveTheChaseAndKeepTheMegaAttack) {
    for (bool revive : {false, true}) {
        ObjectBoss6& boss = Arena();
        boss.m_powerSummon = 50;
        IntroAndPlay(boss);
        boss.Hurt(60);
        ASSERT_TRUE(boss.powerFull());
        boss.m_chasing = true;
        boss.m_chaseDirection = -1;
        boss.m_ghosting->SetActive(true);
        Step(0.2);
        ASSERT_LT(boss.m_rigidbody->velocity().x, -1.0f);
        if (revive)
            boss.OnResetSavePoint(std::nullopt);
        else
            boss.OnFinish(false);
        EXPECT_FALSE(boss.m_chasing) << revive;
        EXPECT_FLOAT_EQ(boss.m_rigidbody->velocity().x, 0.0f) << revive;
        EXPECT_FALSE(boss.m_ghosting->activeSelf()) << revive;
        EXPECT_TRUE(boss.m_isMegaAngry) << revive;
        const float hp = boss.remainHp();
        boss.Hurt(10);
        EXPECT_LT(boss.remainHp(), hp) << "hits count again after " << (revive ? "a revive" : "a stop");
        ClearArena();
    }
}

// The mega charge ends at a wall (or after a bounded time) when the player is out of reach.
TEST_F(Boss6Test, TheChargeEndsAtAWall) {
    ObjectBoss6& boss = Arena();
    boss.m_megaChaseDistance = 0.0f;
    // The player stands behind the right wall, where the charge can never reach.
    engine::GameObject::FindObjectOfType<game::Player>()->transform().SetPosition({30.0f, 0.65f, 0.0f});
    boss.StartCoroutine(boss.IMoveToPlayer({-3, 6.5f, 0}, {13, 6.5f, 0}));
    StepUntil([&] { return boss.m_chasing; }, 5.0);
    ASSERT_TRUE(boss.m_chasing);
    const double took = StepUntil([&] { return !boss.m_chasing; }, ObjectBoss6::CHARGE_LIMIT + 1.0);
    EXPECT_FALSE(boss.m_chasing);
    EXPECT_LT(took, ObjectBoss6::CHARGE_LIMIT);
    EXPECT_LT(boss.transform().position().x, 16.0f);
}

// The mega attack ends in exactly one flight: one take-off after its acid shooters.
TEST_F(Boss6Test, OneFlightFollowsTheAcidShooters) {
    ObjectBoss6& boss = Arena();
    boss.StartCoroutine(boss.IMoveToPlayer({-3, 6.5f, 0}, {13, 6.5f, 0}));
    StepUntilPlayed(ObjectBoss6::ANIM_TAKE_OFF, 20.0);
    Step(2.0);
    EXPECT_EQ(std::count(played.begin(), played.end(), ObjectBoss6::ANIM_TAKE_OFF), 1);
    EXPECT_FALSE(boss.m_isMegaAngry);
    EXPECT_FALSE(boss.m_ghosting->activeSelf());
}

// While calm the boss waits 2 s, takes off, flies up 5, to the left point, the right and the
// left again, and lands there (falling on its body) with a release of acid minions; the next
// flight starts at the right wall and lands there. A hit in flight plays no hit reaction.
TEST_F(Boss6Test, CalmFlightsAlternateWallsAndLandInAcid) {
    ObjectBoss6& boss = ArenaWithSpawners({5, 0.65f});
    IntroAndPlay(boss);
    EXPECT_EQ(boss.m_state, State::Idle);
    const double idle = StepUntil([&] { return boss.m_state == State::Fly; }, 3.0);
    EXPECT_NEAR(idle, ObjectBoss6::START_WAIT, 0.1);
    StepUntilPlayed(ObjectBoss6::ANIM_FLY, 2.0);
    EXPECT_EQ(boss.m_rigidbody->bodyType(), engine::RigidbodyType2D::Kinematic);

    float top = 0.0f;
    bool hit = false, hitReaction = false;
    const std::vector<float> first = TrackX(
        boss,
        [&] {
            top = std::max(top, boss.transform().position().y);
            if (boss.transform().position().x < 2.0f && !hit) {
                boss.Hurt(10);
                hit = true;
            }
            const engine::TrackEntry* overlay = boss.spine->state()->GetCurrent(1);
            hitReaction = hitReaction || (overlay && overlay->animationName() == ObjectBoss6::ANIM_HIT_MIX);
            return boss.m_state == State::Summon;
        },
        12.0);
    EXPECT_EQ(FirstSide(first, LEFT_POINT, RIGHT_POINT), -1) << "the first flight heads to the left wall";
    EXPECT_LT(*std::min_element(first.begin(), first.end()), LEFT_POINT + 0.2f);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), RIGHT_POINT - 0.2f);
    EXPECT_NEAR(top, 1.5f + boss.m_flyY, 0.1f);
    EXPECT_FALSE(hitReaction) << "no hit reaction in flight";
    EXPECT_FALSE(boss.hurting);
    EXPECT_NEAR(boss.transform().position().x, LEFT_POINT, 0.2f);

    StepUntil([&] { return Out(*boss.m_acidSpawner) > 0; }, 5.0);
    EXPECT_EQ(boss.m_rigidbody->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_NEAR(boss.transform().position().y, 1.5f, 0.1f) << "landed on the floor";
    EXPECT_EQ(Out(*boss.m_acidShootSpawner), 0u);

    StepUntil([&] { return boss.m_state == State::Fly; }, 5.0);
    const std::vector<float> second = TrackX(
        boss, [&] { return boss.m_state == State::Summon; }, 14.0);
    EXPECT_EQ(FirstSide(second, LEFT_POINT, RIGHT_POINT), 1) << "the next flight heads to the right wall";
    EXPECT_NEAR(boss.transform().position().x, RIGHT_POINT, 0.2f);
}

// Bombs leave the boss's belly 0.5 s into the flight in bursts of six 0.2 s apart with 1 s
// between bursts, and stop once it lands; they burst on the floor, and one that falls on the
// player hurts it.
TEST_F(Boss6Test, BombsFallInBurstsOfSixWhileFlying) {
    ObjectBoss6& boss = ArenaWithSpawners({-5.3f, 0.65f});
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss6::ANIM_FLY, 4.0);
    const float start = engine::Time::time;
    std::set<uint64_t> seen;
    std::vector<float> times;
    game::Player& hero = *boss.player;
    StepUntil(
        [&] {
            for (engine::GameObject* bomb : Bombs())
                if (seen.insert(Id(*bomb)).second) times.push_back(engine::Time::time - start);
            return boss.m_state != State::Fly;
        },
        14.0);
    EXPECT_TRUE(HurtSources().empty()) << "the player stood beyond the path's end";
    ASSERT_GE(times.size(), 14u);
    EXPECT_NEAR(times[0], ObjectBoss6::BOMB_FIRST_WAIT, 0.05);
    for (size_t i = 1; i < 14; ++i)
        EXPECT_NEAR(times[i] - times[i - 1], i % 6 == 0 ? boss.m_timeBoomIdle : boss.m_timeBoom, 0.05) << i;
    bool late = false;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        for (engine::GameObject* bomb : Bombs()) late = late || !seen.count(Id(*bomb));
    }
    EXPECT_FALSE(late) << "no bomb after the flight";
    EXPECT_TRUE(Bombs().empty()) << "every bomb burst";
    size_t blasts = 0;
    for (auto* sprite : Live<engine::SpriteRenderer>())
        if (sprite->gameObject().name.rfind("bomb-blast", 0) == 0 && sprite->gameObject().activeInHierarchy()) ++blasts;
    EXPECT_EQ(blasts, 0u) << "each blast is gone once shown";

    // The next flight passes over the player standing in the middle of the path.
    MoveTo(hero.gameObject(), {5, 0.65f});
    const size_t before = HurtSources().size();
    StepUntil([&] { return HurtSources().size() > before; }, 16.0);
    EXPECT_EQ(boss.m_state, State::Fly) << "hurt by a bomb, not by the boss";
    EXPECT_EQ(HurtSources().back(), "5-object-boss-6/boss-6");
}

// Once angry every landing is the laser attack: the one-time overheating, the stomp lighting the
// fire trails outward on both sides, and three "_overheated" shots along the floor each hurting
// a player in their line once; then exactly one take-off. The next attack skips the overheating.
TEST_F(Boss6Test, AngryLandingsStompAndFireThreeShotsThatHurtOnceEach) {
    ObjectBoss6& boss = ArenaWithSpawners({11, 0.65f});
    boss.m_powerSummon = 0.0f;
    IntroAndPlay(boss);
    boss.Hurt(760);
    ASSERT_TRUE(boss.angry());
    EXPECT_EQ(boss.m_animExtend, ObjectBoss6::OVERHEATED);
    StepUntil([&] { return boss.m_state == State::Fire; }, 10.0);
    EXPECT_NEAR(boss.transform().position().x, LEFT_POINT, 0.2f) << "an angry flight goes to one wall only";
    StepUntil([&] { return boss.m_trailRight->GetChild(0)->gameObject().activeSelf(); }, 4.0);
    const float stomp = engine::Time::time;
    StepUntil([&] { return boss.m_trailRight->GetChild(4)->gameObject().activeSelf(); }, 2.0);
    EXPECT_NEAR(engine::Time::time - stomp, 0.8, 0.05) << "a piece every 0.2 s outward";
    EXPECT_TRUE(boss.m_trailLeft->GetChild(4)->gameObject().activeSelf());
    EXPECT_TRUE(HurtSources().empty()) << "the player stands beyond the trails";

    StepUntilPlayed(ObjectBoss6::ANIM_TAKE_OFF, 8.0);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>(3, "5-object-boss-6/boss-6")));
    EXPECT_EQ(boss.m_countFireLaser, 3);
    const std::vector<std::string> shots{"shoot_L_overheated", "shoot_R_overheated", "shoot_L_R_overheated"};
    std::vector<std::string> fired;
    for (const std::string& name : played)
        if (name.rfind("shoot_", 0) == 0) fired.push_back(name);
    EXPECT_EQ(fired, shots);
    EXPECT_EQ(Count(played, ObjectBoss6::ANIM_OVERHEAT), 1u);
    EXPECT_EQ(Out(*boss.m_acidSpawner), 0u) << "no acid once angry";
    Step(0.5);
    EXPECT_EQ(Count(played, ObjectBoss6::ANIM_TAKE_OFF), 2u) << "the first flight's and one after the volley";

    StepUntilPlayed(ObjectBoss6::ANIM_TAKE_OFF, 20.0);
    EXPECT_EQ(Count(played, ObjectBoss6::ANIM_OVERHEAT), 1u) << "the overheating plays once";
    EXPECT_EQ(Count(played, "shoot_L_R_overheated"), 2u);
}

// A calm flight during which the boss turns angry stops in front of the first wall it comes to
// (3.1 from it), drops and goes straight to the laser attack; the next flight heads the other way.
TEST_F(Boss6Test, TurningAngryInFlightCutsItShortAtAWall) {
    ObjectBoss6& boss = ArenaWithSpawners({5, 0.65f});
    boss.m_powerSummon = 0.0f;
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss6::ANIM_FLY, 4.0);
    Step(0.5);
    boss.Hurt(760);
    const std::vector<float> xs = TrackX(
        boss, [&] { return boss.m_state == State::Fire; }, 6.0);
    EXPECT_LT(*std::max_element(xs.begin(), xs.end()), 8.5f) << "never on to the right wall";
    EXPECT_NEAR(boss.transform().position().x, -6.0f + ObjectBoss6::WALL_PROBE, 0.2f);
    EXPECT_TRUE(boss.m_turnRight) << "it faced the left wall";
    EXPECT_EQ(boss.m_rigidbody->bodyType(), engine::RigidbodyType2D::Dynamic);
    StepUntil([&] { return boss.transform().position().y < 1.6f; }, 2.0);
    StepUntilPlayed(ObjectBoss6::ANIM_TAKE_OFF, 10.0);
    EXPECT_EQ(Out(*boss.m_acidSpawner), 0u);
    const std::vector<float> next = TrackX(
        boss, [&] { return boss.m_state == State::Fire; }, 10.0);
    EXPECT_EQ(FirstSide(next, LEFT_POINT, RIGHT_POINT), 1);
}

// With the gauge full the next flight ends in the mega attack: the after-image shows and no hit
// counts (no hit points, no gauge, no report); the boss comes down 2 inside the nearer point,
// charges at the player and stops within reach, stomps, fires and calls the acid shooters; only
// then the after-image goes, the gauge reads 0 and hits count again.
TEST_F(Boss6Test, AFullGaugeEndsTheNextFlightInAnUnhurtableCharge) {
    ObjectBoss6& boss = ArenaWithSpawners({15, 0.65f});
    boss.m_powerSummon = 50.0f;
    IntroAndPlay(boss);
    boss.Hurt(60);
    Frames(1);
    ASSERT_TRUE(boss.m_isMegaAngry);
    StepUntil([&] { return boss.m_state == State::Mega; }, 16.0);
    EXPECT_TRUE(boss.m_ghosting->activeSelf());
    calls.clear();
    const float hp = boss.remainHp();
    boss.Hurt(100);
    EXPECT_FLOAT_EQ(boss.remainHp(), hp);
    EXPECT_TRUE(calls.empty()) << calls.front().text;
    EXPECT_FALSE(boss.hurting);

    StepUntil([&] { return boss.m_chasing; }, 4.0);
    EXPECT_NEAR(boss.transform().position().x, LEFT_POINT + 2.0f, 0.2f);
    EXPECT_NEAR(boss.transform().position().y, 1.5f, 0.1f) << "on the floor, its collider back in place";
    EXPECT_EQ(boss.m_chaseDirection, 1);
    StepUntil([&] { return !boss.m_chasing; }, 3.0);
    EXPECT_LE(std::abs(boss.transform().position().x - 15.0f), boss.m_megaChaseDistance + 0.3f);
    EXPECT_GT(std::abs(boss.transform().position().x - 15.0f), boss.m_megaChaseDistance - 0.5f);
    EXPECT_FLOAT_EQ(boss.m_rigidbody->velocity().x, 0.0f);

    StepUntil([&] { return boss.m_state == State::Summon; }, 8.0);
    EXPECT_TRUE(boss.m_ghosting->activeSelf()) << "unhurtable until the shooters are called";
    StepUntil([&] { return !boss.m_ghosting->activeSelf(); }, 4.0);
    StepUntil([&] { return Out(*boss.m_acidShootSpawner) > 0; }, 5.0);
    EXPECT_FALSE(boss.m_isMegaAngry);
    EXPECT_FLOAT_EQ(boss.m_hurtDamage, 0.0f);
    EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
    EXPECT_EQ(Out(*boss.m_acidSpawner), 0u) << "no acid minions after the charge";
    boss.Hurt(10);
    EXPECT_LT(boss.remainHp(), hp);
}

// The emptying hit in mid-flight kills it once: the shared death (bar hidden, key raised, coins
// shown), spawners stopped, no more bombs, the body falling to the floor under "dead"; it still
// hurts and pushes on contact until "dead" ends, when the boss is gone with the magnet.
TEST_F(Boss6Test, DiesOnceInFlightFallsAndIsGoneAfterItsDeath) {
    ObjectBoss6& boss = ArenaWithSpawners({-4, 0.65f});
    boss.keyExecute = "boss-6-dead";
    engine::Ref<engine::GameObject> object = &boss.gameObject();
    IntroAndPlay(boss);
    StepUntil([&] { return boss.m_state == State::Fly && boss.transform().position().y > 4.0f; }, 6.0);
    calls.clear();
    boss.Hurt(2000);
    boss.Hurt(2000);
    EXPECT_EQ(boss.m_state, State::Dead);
    EXPECT_EQ(Texts("HideUIBoss").size(), 1u);
    EXPECT_EQ(Texts("DoTrigger"), (std::vector<std::string>{"DoTrigger(boss-6-dead, true)"}));
    EXPECT_EQ(Texts("ActiveCoin"), (std::vector<std::string>{"ActiveCoin(true)"}));
    EXPECT_TRUE(boss.m_acidSpawner->isDead);
    EXPECT_TRUE(boss.m_acidShootSpawner->isDead);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), ObjectBoss6::ANIM_DEAD);
    std::set<uint64_t> bombs;
    for (engine::GameObject* bomb : Bombs()) bombs.insert(Id(*bomb));
    StepUntil([&] { return boss.transform().position().y < 1.6f; }, 4.0);
    for (engine::GameObject* bomb : Bombs()) EXPECT_TRUE(bombs.count(Id(*bomb))) << "a bomb after the death";

    game::Player& hero = *boss.player;
    const float at = boss.transform().position().x;
    hero.gameObject().GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    MoveTo(hero.gameObject(), {at - 2.05f, 1.5f});
    hero.gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({5, 0});
    Step(0.4);
    ASSERT_TRUE(object) << "still there while dying";
    const std::vector<std::string> hurts = HurtSources();
    EXPECT_EQ(std::count(hurts.begin(), hurts.end(), "5-object-boss-6/boss-6"), 1);
    EXPECT_LT(hero.gameObject().GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f) << "pushed away";
    engine::LogCapture log;
    Step(6.0);  // the death's slow motion, then the rest of "dead"
    EXPECT_FALSE(object);
    EXPECT_EQ(Texts("ActiveMagnet").size(), 1u);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "\"dead\" did not complete")) << "gone at the end of \"dead\"";
}

}  // namespace
}  // namespace bosses_test
