#include <cmath>

#include "BossTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "game/bosses/ObjectBossChallenge5.h"
#include "game/enemies/ObjectMonsterBullet.h"

namespace bosses_test {
namespace {

using game::ObjectBossChallenge5;
using State = game::ObjectBossChallenge5::State;
using Names = std::vector<std::string>;

// The shipped challenge boss 5 (150 health, a 2 s stun, bullets of 3) standing at (6, 2) on a
// floor whose top is y = 0, gravity on, the player grounded at (-1, 0.65) on its left. A cycle:
// 2 s idle, "ready_attack" (0.8 s), the sweep ("aim_shot_loop" for its length, then
// "aim_shot_end" 0.5 s), the stun, the leap ("at1_jump1" to "at1_jump6"), the sweep again.
class ChallengeBoss5Test : public ChallengeBossTest {
public:
    ChallengeBoss5Test() { engine::Physics2D::gravity = {0.0f, -9.81f}; }

    ObjectBossChallenge5& Arena(std::optional<float> wallFace = std::nullopt) {
        if (wallFace) Block("wall", {*wallFace - 0.5f, 6}, {1, 12}, "wall");
        ObjectBossChallenge5& boss = ChallengeBossTest::Arena<ObjectBossChallenge5>("boss-challenge-5", {6, 2});
        boss.m_groundLayer = 1 << enemies_test::WALL_LAYER;
        return boss;
    }
    /// The names of `played` from the first `from` on.
    static Names From(const Names& names, const std::string& from) {
        const auto at = std::find(names.begin(), names.end(), from);
        return {at, names.end()};
    }
};

// The sweep runs from 3 in front of the boss to the wall ahead, or 20 units on without one, at
// 10 units a second, both targets at the boss's height; a stun of 2 s follows, then the leap.
TEST_F(ChallengeBoss5Test, TheSweepRunsToTheWallOrTwentyUnitsThenTheStun) {
    struct Case {
        std::optional<float> wall;
        float endX;
    };
    for (const Case& c : {Case{std::nullopt, 3.0f - 20.0f}, Case{-4.0f, -4.0f}}) {
        ObjectBossChallenge5& boss = Arena(c.wall);
        WakeAndPlay(boss);
        StepUntilPlayed(ObjectBossChallenge5::ANIM_AIM_SHOT_LOOP, 3.5);
        const float start = engine::Time::time;
        const float h = boss.m_gunLeftHeadPos().x - boss.m_gunRightHeadPos().x;
        EXPECT_NEAR(boss.m_gunRightTarget->position().x, 3.0f, 0.3f);
        StepUntilPlayed(ObjectBossChallenge5::ANIM_AIM_SHOT_END, 4.0);
        EXPECT_NEAR(engine::Time::time - start, std::abs(c.endX - 3.0f) / 10.0f, 0.05f);
        EXPECT_NEAR(boss.m_gunLeftTarget->position().x, c.endX, 0.2f);
        EXPECT_NEAR(boss.m_gunRightTarget->position().x, c.endX - h, 0.2f);
        EXPECT_NEAR(boss.m_gunLeftTarget->position().y, boss.transform().position().y, 0.05f);
        EXPECT_FALSE(Live<game::ObjectMonsterBullet>().empty()) << "the guns fired";
        StepUntilPlayed("stun", 1.0);
        EXPECT_TRUE(boss.effectStun->activeSelf());
        const float stunned = engine::Time::time;
        StepUntilPlayed(ObjectBossChallenge5::ANIM_JUMP_1, 4.0);
        EXPECT_NEAR(engine::Time::time - stunned, 2.0 + 1.0, 0.05) << "2 s of stun, 1 s before the leap";
        EXPECT_FALSE(boss.effectStun->activeSelf());
        ClearArena();
    }
}

// The leap hangs over the player (following it for 1.5 s) with the marker 4 above the floor below
// it, then holds and drops there; the landing sends the shock wave out to both sides, whose
// pieces hurt the player with the boss's source, and the next sweep follows: the cycle has no
// other step.
TEST_F(ChallengeBoss5Test, TheLeapFollowsThePlayerAndItsShockWaveHurts) {
    ObjectBossChallenge5& boss = Arena();
    WakeAndPlay(boss);
    StepUntilPlayed(ObjectBossChallenge5::ANIM_JUMP_5, 12.0);
    const size_t before = HurtSources().size();
    MoveTo(boss.player->gameObject(), {2, 0.65f});
    Step(0.5);
    EXPECT_NEAR(boss.transform().position().x, 2.0f, 1e-3f) << "it follows the player";
    ASSERT_TRUE(boss.m_warning->gameObject().activeSelf());
    EXPECT_NEAR(boss.m_warning->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(boss.m_warning->position().y, 4.0f, 0.05f);
    Step(1.1);
    MoveTo(boss.player->gameObject(), {5.1f, 0.65f});
    Step(0.2);
    EXPECT_NEAR(boss.transform().position().x, 2.0f, 1e-3f) << "it holds where it followed to";
    EXPECT_EQ(HurtSources().size(), before);
    StepUntilPlayed(ObjectBossChallenge5::ANIM_JUMP_6, 3.0);
    EXPECT_FALSE(boss.m_warning->gameObject().activeSelf());
    EXPECT_NEAR(boss.transform().position().x, 2.0f, 0.05f);
    Step(0.1);
    EXPECT_TRUE(boss.m_trailLeft->GetChild(0)->gameObject().activeSelf());
    Step(0.4);
    const Names hurts = HurtSources();
    ASSERT_GT(hurts.size(), before) << "the shock wave reached the player";
    EXPECT_EQ(hurts.back().rfind("58-object-boss-challenge-5/", 0), 0u) << hurts.back();
    StepUntilPlayed(ObjectBossChallenge5::ANIM_READY_ATTACK, 4.0);
    EXPECT_EQ(From(played, "stun"), (Names{"stun", "at1_jump1", "at1_jump2", "at1_jump3", "at1_jump4", "at1_jump5",
                                           "at1_jump6", "ready_attack"}));
}

// The boss turns toward the player during the sweep, but the sweep keeps the line and ends it
// took at its start; while stunned it does not turn, and a hit then plays "hit_mix" over "stun".
TEST_F(ChallengeBoss5Test, TurnsInTheSweepButNotInTheStunAndHitsMixOverTheStun) {
    ObjectBossChallenge5& boss = Arena();
    WakeAndPlay(boss);
    StepUntilPlayed(ObjectBossChallenge5::ANIM_AIM_SHOT_LOOP, 3.5);
    const float before = boss.m_gunLeftTarget->position().x;
    MoveTo(boss.player->gameObject(), {12, 0.65f});
    Step(0.5);
    EXPECT_GT(boss.transform().localScale().x, 0.0f) << "faces the player on its right";
    EXPECT_LT(boss.m_gunLeftTarget->position().x, before) << "the sweep goes on leftward";
    StepUntilPlayed("stun", 3.0);
    MoveTo(boss.player->gameObject(), {-1, 0.65f});
    Step(0.3);
    EXPECT_GT(boss.transform().localScale().x, 0.0f) << "no turning while stunned";
    boss.Hurt(10);
    ASSERT_NE(boss.spine->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(boss.spine->state()->GetCurrent(1)->animationName(), "hit_mix");
    EXPECT_EQ(Current(boss), "stun");
    EXPECT_EQ(boss.currentHp(), boss.health - 10);
}

// A stop in mid-leap waits for the landing, then ends the fight: no sweep follows. A revive
// then starts the cycle anew, once.
TEST_F(ChallengeBoss5Test, AStopWaitsForTheLandingAndAReviveRestartsTheCycle) {
    ObjectBossChallenge5& boss = Arena();
    WakeAndPlay(boss);
    StepUntilPlayed(ObjectBossChallenge5::ANIM_JUMP_4, 12.0);
    StopPlayer();
    StepUntilPlayed(ObjectBossChallenge5::ANIM_JUMP_6, 6.0);
    Step(6.0);
    EXPECT_EQ(played.back(), "at1_jump6") << "nothing after the landing";
    EXPECT_NE(boss.m_state, State::Jump);
    Revive();
    played.clear();
    Step(2.0 + 0.1);
    EXPECT_EQ(played, Names{"ready_attack"});
}

}  // namespace
}  // namespace bosses_test
