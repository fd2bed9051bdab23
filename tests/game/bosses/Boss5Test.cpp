#include <set>

#include "BossTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/ObjectBoss5.h"
#include "game/bosses/ObjectBossBulletRocket.h"
#include "game/enemies/ObjectMonsterBullet.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBoss5;
using Direction = game::ObjectBoss5::Direction;
using State = game::ObjectBoss5::State;
using Names = std::vector<std::string>;

// The shipped boss 5 (800 health, a 3.2 x 4 body; front +x, muzzles 672 and 666 at 0.2 and 1.0
// ahead, 0.2 up; skeleton lengths: ready_attack 0.8 s with one "attack", aim_shot_loop 0.4 s
// with two, aim_shot_end 0.5 s, the leap stages 0.3 s each and 0.4, 0.4, 0.5 s, the summon leap
// 1 s) on a floor whose top is y = 0 between walls whose faces are at -6 and 16, its origin at
// (8, 2), the player grounded at (-4, 0.65). Gravity is on: the boss's leaps rise and fall on its
// body.
class Boss5Test : public ShippedBossTest {
public:
    Boss5Test() { engine::Physics2D::gravity = {0.0f, -9.81f}; }

    /// The boss's health is brought down to `hpRatio` before the fight.
    ObjectBoss5& Arena(float hpRatio = 1.0f, float power = 0.0f) {
        Floor();
        Block("wall-left", {-6.5f, 6}, {1, 12}, "wall");
        Block("wall-right", {16.5f, 6}, {1, 12}, "wall");
        GroundedHero({-4, 0.65f});
        ObjectBoss5& boss = MakeBoss<ObjectBoss5>("boss-5", {8, 2});
        boss.m_powerAngry = power;
        Frames(1);
        if (hpRatio < 1.0f) boss.ObjectBase::Hurt(static_cast<int>(static_cast<float>(boss.health) * (1.0f - hpRatio)));
        RecordAnimations(*boss.spine);
        return boss;
    }
    /// A one-way ledge on the wall layer, as the level's.
    static engine::GameObject& Ledge(Vector2 at, float width) {
        engine::GameObject& ledge = Block("ledge", at, {width, 0.4f});
        ledge.GetComponent<engine::BoxCollider2D>()->SetUsedByEffector(true);
        ledge.AddComponent<engine::PlatformEffector2D>();
        return ledge;
    }
    static Vector2 At(const engine::Component& c) {
        const Vector3 p = c.transform().position();
        return {p.x, p.y};
    }
    static std::vector<bool> PiecesShown(const ObjectBoss5& boss) {
        std::vector<bool> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(boss.m_trailLeft->GetChild(i)->gameObject().activeSelf() &&
                          boss.m_trailRight->GetChild(i)->gameObject().activeSelf());
        return out;
    }
    /// A bare boss 5 at `at` (no template), its rays on the wall layer, facing left.
    static ObjectBoss5& BareBoss(Vector2 at) {
        engine::GameObject& go = engine::GameObject::Create("boss");
        go.transform().SetPosition(at);
        auto* boss = go.AddComponent<ObjectBoss5>();
        boss->m_groundLayer = 1 << enemies_test::WALL_LAYER;
        boss->m_direction = Direction::Left;
        return *boss;
    }
    static size_t Bullets() { return Live<game::ObjectMonsterBullet>().size(); }
    /// Runs `seconds` of frames, counting the bullets fired meanwhile (a bullet may end within
    /// them on the floor, a wall or the player).
    size_t StepCountingShots(double seconds) {
        const auto seeAll = [this] {
            for (auto* b : Live<game::ObjectMonsterBullet>())
                fired.insert(static_cast<uint64_t>(b->id().index) << 32 | b->id().generation);
        };
        seeAll();
        const size_t before = fired.size();
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            Frames(1);
            seeAll();
        }
        return fired.size() - before;
    }
    std::set<uint64_t> fired;
    /// Moves the player there, at rest (a push or a fall leaves it no speed).
    static void Place(game::Player& hero, Vector2 at) {
        MoveTo(hero.gameObject(), at);
        hero.gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    }
    static void ClearShots() {
        for (auto* b : Live<game::ObjectMonsterBullet>()) engine::DestroyImmediate(&b->gameObject());
        for (auto* r : Live<game::ObjectBossBulletRocket>()) engine::DestroyImmediate(&r->gameObject());
    }
};

// The first phase: 2 s, then the sweep (ready_attack, 2 s of aim_shot_loop, aim_shot_end) whose
// every "attack" fires one bullet from each gun toward its target, 2.5 units ahead of the
// muzzle along the aim; then the leap, then the next sweep.
TEST_F(Boss5Test, SweepFiresTwoBulletsAnEventThenTheBossLeaps) {
    ObjectBoss5& boss = Arena();
    IntroAndPlay(boss);
    EXPECT_EQ(StepCountingShots(1.9), 0u);
    StepUntilPlayed(ObjectBoss5::ANIM_READY_ATTACK, 0.2);
    EXPECT_EQ(boss.m_state, State::Fire);
    StepUntil([] { return Bullets() == 2; }, 0.6);
    for (auto* b : Live<game::ObjectMonsterBullet>()) {
        EXPECT_NEAR(At(*b).x, 8.0f - 0.6f - 2.5f, 0.6f) << "2.5 ahead of the muzzles, spread by half a unit";
        EXPECT_NEAR(At(*b).y, 2.0f, 0.6f);
    }
    EXPECT_EQ(StepCountingShots(0.3 + 2.0), 2u * 10) << "two events in each of five loops";
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP1, 0.5 + 1.0 + 0.1);
    EXPECT_EQ(played, (Names{"ready_attack", "aim_shot_loop", "aim_shot_end", "at1_jump1"}));
    EXPECT_TRUE(HurtSources().empty()) << "the line of fire passes over a standing player's head";
}

// The sweep path: from 3 units in front along the floor line, up the far wall, back along the
// ceiling, to its length; the two guns' paths differ by the head spacing at one end (at the
// start for Left, at the end for Right). With no wall in front the path runs straight from the
// boss's own position. A probe from a corner of the outline looks past the wall it starts on.
TEST_F(Boss5Test, SweepPathFollowsTheRoomOutline) {
    using Path = std::vector<Vector3>;
    struct Case {
        const char* room;
        Direction direction;
        float del;
        Path expected;
    };
    const Case cases[] = {
        // Left shifts the start (its length is taken from there), Right the end.
        {"walled", Direction::Left, 0.5f, {{5.5f, 2, 0}, {-4, 2, 0}, {-4, 9, 0}, {-0.5f, 9, 0}}},
        {"walled", Direction::Right, -0.5f, {{5, 2, 0}, {-4, 2, 0}, {-4, 9, 0}, {-0.5f, 9, 0}}},
        {"open", Direction::Left, 0.5f, {{7.5f, 2, 0}, {-12.5f, 2, 0}}},
        {"open", Direction::Right, -0.5f, {{8, 2, 0}, {-11.5f, 2, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> room;
        if (std::string(c.room) == "walled") {
            room = {&Block("wall-left", {-4.5f, 5}, {1, 12}, "wall"), &Block("wall-right", {14.5f, 5}, {1, 12}, "wall"),
                    &Block("ceiling", {5, 9.5f}, {20, 1})};
        }
        ObjectBoss5& boss = BareBoss({8, 2});
        Frames(1);
        const Path path = boss.GetPathFire({8, 2, 0}, {5, 2, 0}, 20.0f, c.direction, c.del);
        ASSERT_EQ(path.size(), c.expected.size()) << c.room << " " << static_cast<int>(c.direction);
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_NEAR(path[i].x, c.expected[i].x, 1e-4f) << c.room << " point " << i;
            EXPECT_NEAR(path[i].y, c.expected[i].y, 1e-4f) << c.room << " point " << i;
        }
        room.push_back(&boss.gameObject());
        for (engine::GameObject* o : room) engine::DestroyImmediate(o);
    }
    engine::GameObject& rock = Block("rock", {8, 2}, {4, 4});
    ObjectBoss5& boss = BareBoss({8, 2});
    Frames(1);
    const Path inside = boss.GetPathFire({8, 2, 0}, {5, 2, 0}, 20.0f, Direction::Right, 0.0f);
    ASSERT_EQ(inside.size(), 2u) << "a start inside a wall: the probes look past it";
    EXPECT_NEAR(inside[1].x, 8.0f - 20.0f, 1e-4f);
    EXPECT_TRUE(engine::Physics2D::queriesStartInColliders) << "the setting is given back";
    engine::DestroyImmediate(&rock);
}

// The air sweep runs its targets along the height the boss jumped from, from 3 units in front to
// the wall, at 10 units a second, the left target a head spacing ahead; a wall closer than 3
// units makes it run backward toward the wall. The leap back onto the player follows.
TEST_F(Boss5Test, AirSweepRunsAlongTheFloorLineFromThreeUnitsAhead) {
    struct Case {
        float wallFace;
        float seconds;
    };
    for (const Case& c : {Case{-6.0f, 1.1f}, Case{6.5f, 0.15f}}) {
        ObjectBoss5& boss = Arena();
        if (c.wallFace > 0.0f) Block("wall", {c.wallFace - 0.5f, 1}, {1, 2}, "wall");
        Frames(1);
        ASSERT_FLOAT_EQ(boss.facing(), -1.0f);
        const float h = boss.m_gunLeftHeadPos().x - boss.m_gunRightHeadPos().x;
        EXPECT_NEAR(h, 0.8f, 1e-4f);
        boss.m_state = State::JumpAir;
        boss.StartCoroutine(boss.IFireAir(1.0f));
        Step(0.8);
        EXPECT_NEAR(At(*boss.m_gunRightTarget).x, 5.0f, 0.25f) << "wall at " << c.wallFace;
        EXPECT_NEAR(At(*boss.m_gunLeftTarget).x, 5.0f + h, 0.25f);
        EXPECT_FLOAT_EQ(At(*boss.m_gunRightTarget).y, 1.0f);
        Step(c.seconds + 0.02);
        EXPECT_NEAR(At(*boss.m_gunRightTarget).x, c.wallFace - h, 0.05f);
        EXPECT_NEAR(At(*boss.m_gunLeftTarget).x, c.wallFace, 0.05f);
        EXPECT_EQ(boss.m_state, State::JumpAir);
        StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP1, 0.5 + 0.5 + 0.2);
        EXPECT_EQ(played, (Names{"ready_attack", "aim_shot_loop", "aim_shot_end", "at1_jump1"}));
        ClearShots();
        ClearArena();
    }
}

// The leap: it rises on its body, hangs above the player following the player's x exactly for
// 1.5 s with the marker 4 units over the floor below, holds 1 s, falls, and its landing sends
// the shock wave.
TEST_F(Boss5Test, LeapHangsOverThePlayerThenHoldsAndFalls) {
    ObjectBoss5& boss = Arena();
    game::Player& hero = *boss.player;
    boss.StartCoroutine(boss.IJump());
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP5, 3.0);
    EXPECT_GT(At(boss).y, 6.0f) << "risen";
    EXPECT_FALSE(boss.m_rigidbody->simulated());
    for (float x : {-2.0f, 1.0f}) {
        Place(hero, {x, 0.65f});
        Step(0.5);
        EXPECT_FLOAT_EQ(At(boss).x, x) << "follows the player";
        EXPECT_TRUE(boss.m_warning->gameObject().activeSelf());
        EXPECT_NEAR(At(*boss.m_warning).x, x, 1e-4f);
        EXPECT_NEAR(At(*boss.m_warning).y, 4.0f, 1e-4f);
    }
    Step(0.5 + 0.05);
    Place(hero, {-4, 0.65f});
    Step(0.9);
    EXPECT_FLOAT_EQ(At(boss).x, 1.0f) << "holds";
    EXPECT_TRUE(boss.m_warning->gameObject().activeSelf());
    Step(0.15);
    EXPECT_FALSE(boss.m_warning->gameObject().activeSelf());
    EXPECT_TRUE(boss.m_rigidbody->simulated()) << "falls";
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP6, 2.0);
    EXPECT_NEAR(At(boss).y, 2.0f, 0.1f);
    Frames(2);
    EXPECT_EQ(PiecesShown(boss), (std::vector<bool>{true, false, false, false, false}));
}

// Pair i of the shock wave lights 0.2 i s into it, can hurt for 0.1 s (a piece reports entries
// only: one hurt per lighting) and goes out at 0.5 (i + 1) s; all is hidden 2 s after the start.
TEST_F(Boss5Test, ShockWavePairsLightInTurnAndHurtBriefly) {
    ObjectBoss5& boss = Arena();
    const Vector3 piece = boss.m_trailLeft->GetChild(2)->position();
    MoveTo(boss.player->gameObject(), {piece.x, 0.65f});
    Frames(2);
    boss.StartCoroutine(boss.IShowTrail());
    const std::vector<std::pair<double, std::vector<bool>>> wave = {
        {0.05, {true, false, false, false, false}}, {0.2, {true, true, false, false, false}},
        {0.2, {true, true, true, false, false}},    {0.1, {false, true, true, false, false}},
        {0.4, {false, true, true, true, true}},     {0.1, {false, false, true, true, true}},
        {1.0, {false, false, false, false, false}}};
    double at = 0.0;
    for (const auto& [step, shown] : wave) {
        Step(step);
        at += step;
        EXPECT_EQ(PiecesShown(boss), shown) << at << " s into the wave";
    }
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"5-object-boss-5/boss-5"}));
}

// The second phase: the summon leap in place (minions, afterimage), the run to 3 units short of
// the jump point, the jump onto it, the air sweep facing back the way it came, the leap back
// onto the player, and the summon leap again.
TEST_F(Boss5Test, SecondPhaseClimbsTheJumpPointSweepsAndLeapsBack) {
    ObjectBoss5& boss = Arena(0.5f);
    Ledge({2, 2.8f}, 2.0f);
    engine::GameObject& point = engine::GameObject::Create("jump-point");
    point.transform().SetPosition({2, 5});
    boss.m_pointJump = &point.transform();
    boss.m_summonMonster = &Spawner({-6, 1}, 2);
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss5::ANIM_SPOT_JUMP);
    EXPECT_EQ(boss.m_state, State::Summon);
    EXPECT_TRUE(boss.m_skeletonGhost->activeSelf());
    StepUntilPlayed(ObjectBoss5::ANIM_RUN, 1.1);
    EXPECT_FALSE(boss.m_summonMonster->isReady) << "released";
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_state, State::Move);
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP1, 2.0);
    EXPECT_NEAR(At(boss).x, 2.0f + 3.0f, 0.05f) << "3 units short of the point";
    StepUntilPlayed(ObjectBoss5::ANIM_READY_ATTACK, 3.0);
    EXPECT_EQ(ActiveMinions(), 2u);
    EXPECT_NEAR(At(boss).x, 2.0f, 0.05f);
    EXPECT_NEAR(At(boss).y, 5.0f, 0.1f) << "on the point";
    EXPECT_FLOAT_EQ(boss.facing(), 1.0f) << "facing back where it came from";
    EXPECT_EQ(boss.m_state, State::JumpAir);
    StepUntilPlayed(ObjectBoss5::ANIM_SPOT_JUMP, 20.0);
    EXPECT_EQ(played, (Names{"at1_jump_full_view", "run", "at1_jump1", "at1_jump2", "at1_jump3", "at1_jump4",
                             "at1_jump5", "at1_jump6", "ready_attack", "aim_shot_loop", "aim_shot_end", "at1_jump1",
                             "at1_jump2", "at1_jump3", "at1_jump4", "at1_jump5", "at1_jump6", "at1_jump_full_view"}));
}

// A gauge filled during a leap brings the rocket rain after it: no hit counts meanwhile; three
// times the warning follows the player for 1 s at the boss's height, holds half a second, and a
// rocket drops from 20 units over the mark; then the gauge reads 0 and the sweep follows. The
// rain stops early once the player is dead.
TEST_F(Boss5Test, FullGaugeBringsTheRocketRainAfterTheLeap) {
    ObjectBoss5& boss = Arena(1.0f, 30.0f);
    boss.StartCoroutine(boss.IJump());
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP5, 3.0);
    boss.Hurt(30);
    Step(1.6);
    Place(*boss.player, {3.5f, 0.65f});  // out from under it and clear of its landing wave
    EXPECT_EQ(Texts("UpdateProgressBossPower"), (std::vector<std::string>{"UpdateProgressBossPower(1)"}));
    StepUntil([&] { return boss.m_state == State::Angry; }, 6.0);
    EXPECT_TRUE(boss.m_skeletonGhost->activeSelf());
    const int hp = boss.currentHp();
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), hp);
    Step(1.0 + 0.5);
    EXPECT_TRUE(boss.m_warning->gameObject().activeSelf());
    Place(*boss.player, {1, 0.65f});
    Step(0.5 + 0.02);
    EXPECT_NEAR(At(*boss.m_warning).x, 1.0f, 1e-4f) << "follows";
    EXPECT_NEAR(At(*boss.m_warning).y, 2.0f + 4.0f, 0.05f);
    Place(*boss.player, {5, 0.65f});
    Step(0.5);
    const std::vector<game::ObjectBossBulletRocket*> first = Live<game::ObjectBossBulletRocket>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(At(*first[0]).x, 1.0f, 1e-3f) << "on the held mark";
    EXPECT_GT(At(*first[0]).y, 2.0f + 19.0f);
    Step(2.0 * 1.5);
    EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_state, State::Fire) << "the sweep follows";
    ClearShots();

    boss.m_hurtDamage = 0.0f;
    boss.AngryAttack();
    Step(1.0 + 1.5 + 0.05);
    ASSERT_EQ(Live<game::ObjectBossBulletRocket>().size(), 1u);
    game::MainModel::health = 0;
    Step(3.0);
    EXPECT_EQ(Live<game::ObjectBossBulletRocket>().size(), 1u) << "no rocket after the player died";
    EXPECT_NE(boss.m_state, State::Angry);
}

// It faces the player when it is more than 1 unit to the player's right, else right (its front
// is +x); it does not turn while sweeping.
TEST_F(Boss5Test, FacesThePlayerWithAOneUnitMargin) {
    ObjectBoss5& boss = Arena();
    game::Player& hero = *boss.player;
    hero.gameObject().GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    for (const auto& [x, sign] : std::vector<std::pair<float, float>>{{6.9f, -1.0f}, {7.1f, 1.0f}, {12.0f, 1.0f}}) {
        Place(hero, {x, 6});
        Frames(1);
        EXPECT_FLOAT_EQ(boss.transform().localScale().x, sign) << "player at " << x;
    }
    Place(hero, {-4, 0.65f});
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss5::ANIM_AIM_SHOT_LOOP);
    Place(hero, {12, 0.65f});
    Frames(2);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, -1.0f) << "not while sweeping";
}

// A stop waits until the boss is free: a stop during a leap lets it land and hand over, and then
// ends the fight for good (the next sweep's guns fall silent at once). A stop during a sweep ends
// its firing at once. The revive restarts the fight; hit points and the gauge stay.
TEST_F(Boss5Test, StopAndReviveWaitForAFreeBossAndSilenceTheGuns) {
    ObjectBoss5& boss = Arena(1.0f, 500.0f);
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss5::ANIM_AIM_SHOT_LOOP);
    Step(0.5);
    GameController::StopPlayer(false);
    EXPECT_TRUE(boss.m_stopped) << "free while sweeping";
    EXPECT_EQ(StepCountingShots(2.0), 0u) << "no more bullets after the stop";
    ClearShots();

    GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
    EXPECT_FALSE(boss.m_stopped);
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP4, 10.0);
    boss.Hurt(10);
    GameController::StopPlayer(false);
    EXPECT_FALSE(boss.m_stopped) << "not while leaping";
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP6, 5.0);
    EXPECT_FALSE(boss.m_stopped) << "nor during its landing wave";
    StepUntil([&] { return boss.m_stopped; }, 3.0);
    played.clear();
    EXPECT_EQ(StepCountingShots(4.0), 0u);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(boss.currentHp(), boss.health - 10);
    EXPECT_FLOAT_EQ(boss.m_hurtDamage, 10.0f);
    GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
    StepUntilPlayed(ObjectBoss5::ANIM_READY_ATTACK, 2.1);
}

// A stop during the summon leap (the boss is free then) ends the second phase there: the leap's
// completion no longer sends the boss to its jump point.
TEST_F(Boss5Test, StopDuringTheSummonLeapEndsTheSecondPhase) {
    ObjectBoss5& boss = Arena(0.5f);
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss5::ANIM_SPOT_JUMP);
    Step(0.5);
    GameController::StopPlayer(false);
    EXPECT_TRUE(boss.m_stopped);
    played.clear();
    Step(3.0);
    EXPECT_TRUE(played.empty());
    EXPECT_NE(boss.m_state, State::Move);
    EXPECT_FLOAT_EQ(At(boss).x, 8.0f);
}

// A hit plays "hit_mix" on track 1 over the body's animation and clears it after; hits while the
// rocket rain runs change nothing. Running into the player hurts and pushes the player away.
TEST_F(Boss5Test, HitsPlayOverTheBodyAndContactHurtsAndPushes) {
    ObjectBoss5& boss = Arena();
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss5::ANIM_AIM_SHOT_LOOP);
    boss.Hurt(10);
    EXPECT_EQ(boss.spine->state()->GetCurrent(1)->animationName(), "hit_mix");
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "aim_shot_loop");
    Step(0.3 + 0.15);
    const engine::TrackEntry* overlay = boss.spine->state()->GetCurrent(1);
    EXPECT_TRUE(!overlay || overlay->animationName() != "hit_mix") << "cleared";
    ClearShots();

    game::Player& hero = *boss.player;
    hero.gameObject().GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    MoveTo(hero.gameObject(), {8.0f + 2.05f, 2.0f});
    hero.gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({-5, 0});
    Step(0.2);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"5-object-boss-5/boss-5"}));
    EXPECT_GT(hero.gameObject().GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f) << "pushed away";
}

// The emptying hit kills it once: the shared death, "dead", the spawner stopped, the trail and
// the marker hidden, a hanging boss falling again; nothing it touches
// is hurt any more; the magnet and the end when "dead" completes.
TEST_F(Boss5Test, DiesOnceEvenInMidLeap) {
    ObjectBoss5& boss = Arena(0.3f, 500.0f);
    boss.keyExecute = "boss-5-dead";
    boss.m_summonMonster = &Spawner({0, 1}, 1);
    engine::Ref<engine::GameObject> object = &boss.gameObject();
    boss.StartCoroutine(boss.IJump());
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP5, 3.0);
    calls.clear();
    boss.Hurt(150);
    boss.Hurt(150);
    boss.Hurt(150);
    EXPECT_EQ(boss.m_state, State::Dead);
    EXPECT_EQ(Texts("HideUIBoss").size(), 1u);
    EXPECT_EQ(Texts("DoTrigger"), (std::vector<std::string>{"DoTrigger(boss-5-dead, true)"}));
    EXPECT_EQ(Texts("ActiveCoin"), (std::vector<std::string>{"ActiveCoin(true)"}));
    EXPECT_EQ(Texts("UpdateBossHp").size(), 2u);
    EXPECT_TRUE(boss.m_summonMonster->isDead);
    EXPECT_FALSE(boss.m_warning->gameObject().activeSelf());
    EXPECT_TRUE(boss.m_rigidbody->simulated());
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "dead");
    Place(*boss.player, At(boss));
    Step(1.0);
    EXPECT_TRUE(HurtSources().empty());
    Step(5.0);
    EXPECT_FALSE(object);
    EXPECT_EQ(Texts("ActiveMagnet").size(), 1u);
}

// A threshold at or below 0 is no gauge: nothing is reported and no rain ever follows.
TEST_F(Boss5Test, NoGaugeWithoutAPositiveThreshold) {
    for (float threshold : {0.0f, -5.0f}) {
        ObjectBoss5& boss = Arena(1.0f, threshold);
        IntroAndPlay(boss);
        Step(1.0);
        boss.Hurt(10);
        EXPECT_FLOAT_EQ(boss.powerFill(), 0.0f);
        StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP1, 6.0);
        StepUntilPlayed(ObjectBoss5::ANIM_READY_ATTACK, 10.0);
        EXPECT_TRUE(Calls("UpdateProgressBossPower").empty()) << threshold;
        EXPECT_EQ(std::count(played.begin(), played.end(), "at1_jump2"), 1) << "no rain";
        ClearShots();
        ClearArena();
    }
}

// The waits of a leap on the world are bounded: a body that never tops out (no gravity on it)
// hangs after 5 s, and one that never lands comes down after 5 s more, each with one log line,
// and the fight goes on; a stop that never finds the boss free comes after 20 s.
TEST_F(Boss5Test, WaitsOnTheWorldEndAfterABoundedTime) {
    ObjectBoss5& boss = Arena();
    boss.m_rigidbody->SetGravityScale(0);
    engine::LogCapture log;
    boss.StartCoroutine(boss.IJump());
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP4, 3.0);
    Step(ObjectBoss5::RISE_LIMIT - 0.1);
    EXPECT_EQ(played.back(), "at1_jump4");
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP5, 0.3);
    Step(1.5 + 1.0 + ObjectBoss5::FALL_LIMIT - 0.2);
    EXPECT_EQ(played.back(), "at1_jump5");
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP6, 0.4);
    int lines = 0;
    for (const engine::LogCapture::Entry& e : log.Entries()) lines += e.message.rfind("boss-5: ", 0) == 0;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the top of the leap did not come"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the landing did not come"));
    StepUntilPlayed(ObjectBoss5::ANIM_READY_ATTACK, 3.0);

    // A stop waits for a free boss at most FREE_LIMIT seconds.
    boss.m_state = State::Jump;
    GameController::StopPlayer(false);
    Step(ObjectBoss5::FREE_LIMIT - 0.5);
    EXPECT_FALSE(boss.m_stopped);
    Step(0.6);
    EXPECT_TRUE(boss.m_stopped);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a free moment to stop or restart did not come"));
}

// A leap passes through the colliders of the ignore layer: their collisions with the boss are
// off from the take-off and back on at the landing.
TEST_F(Boss5Test, LeapPassesThroughTheIgnoreLayerUntilItLands) {
    ObjectBoss5& boss = Arena();
    engine::GameObject& shelf = Block("shelf", {8, 6}, {4, 0.4f});
    shelf.layer = 4;
    boss.m_ignoreLayer = 1 << 4;
    const auto ignored = [&] {
        return engine::Physics2D::GetIgnoreCollision(*boss.m_collider, *shelf.GetComponent<engine::Collider2D>());
    };
    boss.StartCoroutine(boss.IJump());
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP1, 1.1);
    EXPECT_TRUE(ignored());
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP5, 3.0);
    EXPECT_GT(At(boss).y, 6.5f) << "through the shelf";
    StepUntilPlayed(ObjectBoss5::ANIM_AT1_JUMP6, 4.0);
    EXPECT_FALSE(ignored());
    EXPECT_TRUE(boss.m_ignoreObjects.empty());
}

}  // namespace
}  // namespace bosses_test
