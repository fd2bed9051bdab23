#include "BossTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "game/bosses/ObjectBossChallenge6.h"
#include "game/frame/Trigger2DHelper.h"

namespace bosses_test {
namespace {

using game::ObjectBossChallenge6;
using State = game::ObjectBossChallenge6::State;
using Names = std::vector<std::string>;

// The shipped challenge boss 6 (150 health, angry at 0.3, a 2 s stun) at (8, 1.5) on a floor
// whose top is y = 0 between walls whose faces are at -6 and 16 (side points -3 and 13), gravity
// on, the player grounded on its own layer (at (4, 0.65) unless a case says otherwise). A calm cycle: 2 s idle,
// take-off ("tranf_1", "fly_tranf"), a 10 s flight ("fly2"), the landing "tranf_2", the stun; an angry one flies 5 s.
class ChallengeBoss6Test : public ChallengeBossTest {
public:
    ChallengeBoss6Test() { engine::Physics2D::gravity = {0.0f, -9.81f}; }

    ObjectBossChallenge6& Arena(Vector2 heroAt = {4, 0.65f}) {
        Block("wall-left", {-6.5f, 6}, {1, 12}, "wall");
        Block("wall-right", {16.5f, 6}, {1, 12}, "wall");
        ObjectBossChallenge6& boss =
            ChallengeBossTest::Arena<ObjectBossChallenge6>("boss-challenge-6", {8, 1.5f}, heroAt);
        boss.player->gameObject().layer = PLAYER_LAYER;
        boss.m_groundLayer = 1 << enemies_test::WALL_LAYER;
        boss.m_playerLayer = 1 << PLAYER_LAYER;
        return boss;
    }
    /// `played` without the idle loops.
    Names Chain() const {
        Names out;
        for (const std::string& name : played)
            if (name.rfind("idle", 0) != 0 || name == ObjectBossChallenge6::ANIM_OVERHEAT) out.push_back(name);
        return out;
    }
    static constexpr int PLAYER_LAYER = 9;
};

// A calm landing goes from "tranf_2" straight into the stun: no overheating, no trail and no
// shot; 2 s later the next take-off. Bombs fall during the flight; the stun shows its mark.
TEST_F(ChallengeBoss6Test, ACalmLandingGoesStraightIntoTheStun) {
    ObjectBossChallenge6& boss = Arena();
    WakeAndPlay(boss);
    StepUntil([&] { return boss.m_state == State::Fly; }, 3.0);
    Step(3.0);
    EXPECT_FALSE(engine::GameObject::FindObjectsOfType<game::Trigger2DHelper>().empty());
    StepUntil([&] { return boss.m_state == State::Stun; }, 12.0);
    EXPECT_TRUE(boss.effectStun->activeSelf());
    EXPECT_EQ(Current(boss), "stun");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(boss.m_trailLeft->GetChild(i)->gameObject().activeSelf());
    const float stunned = engine::Time::time;
    StepUntilPlayed(ObjectBossChallenge6::ANIM_TAKE_OFF, 3.0);
    EXPECT_NEAR(engine::Time::time - stunned, 2.0, 0.05);
    EXPECT_EQ(Chain(), (Names{"tranf_1", "fly_tranf", "fly2", "tranf_2", "stun", "tranf_1"}));
    // Each bomb of the flight left a blast, shown for a moment and then gone.
    size_t blasts = 0;
    for (auto* sprite : Live<engine::SpriteRenderer>())
        if (sprite->gameObject().name.rfind("bomb-blast", 0) == 0 && sprite->gameObject().activeInHierarchy()) ++blasts;
    EXPECT_EQ(blasts, 0u) << "each blast is gone once shown";
}

// Angry, the flight goes to one side point only; the landing overheats once, stomps (fire trails
// to both sides), fires three "_overheated" shots (the first hurts the player in its line with the
// boss's source; its hurt then takes the player off its layer for a while), and ends in the "_overheated" stun.
TEST_F(ChallengeBoss6Test, AnAngryLandingStompsFiresThreeShotsThenTheStun) {
    ObjectBossChallenge6& boss = Arena({11, 0.65f});
    WakeAndPlay(boss);
    boss.Hurt(110);
    ASSERT_TRUE(boss.angry());
    EXPECT_EQ(boss.m_animExtend, ObjectBossChallenge6::OVERHEATED);
    StepUntil([&] { return boss.m_state == State::Fire; }, 10.0);
    EXPECT_NEAR(boss.transform().position().x, -3.0f, 0.2f) << "an angry flight goes to one wall only";
    StepUntil([&] { return boss.m_trailRight->GetChild(0)->gameObject().activeSelf(); }, 4.0);
    EXPECT_TRUE(boss.m_trailLeft->GetChild(0)->gameObject().activeSelf());
    StepUntil([&] { return boss.m_state == State::Stun; }, 10.0);
    EXPECT_EQ(Current(boss), "stun_overheated");
    EXPECT_EQ(Chain(), (Names{"tranf_1", "fly_tranf", "fly2", "tranf_2", "idle_tranf_overheated", "shoot_L_overheated",
                              "shoot_R_overheated", "shoot_L_R_overheated", "stun_overheated"}));
    const Names hurts = HurtSources();
    ASSERT_FALSE(hurts.empty()) << "the first shot reaches the player";
    EXPECT_EQ(hurts[0].rfind("58-object-boss-challenge-6/", 0), 0u) << hurts[0];
}

// Hits count in every phase, flying included, each playing "hit_mix" on track 1; stunned, the
// boss neither turns nor reads the ground.
TEST_F(ChallengeBoss6Test, HitsCountInFlightAndTheStunFreezesFacingAndGround) {
    ObjectBossChallenge6& boss = Arena();
    WakeAndPlay(boss);
    StepUntil([&] { return boss.m_state == State::Fly; }, 3.0);
    Step(2.0);
    boss.Hurt(5);
    EXPECT_EQ(boss.currentHp(), boss.health - 5);
    ASSERT_NE(boss.spine->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(boss.spine->state()->GetCurrent(1)->animationName(), "hit_mix");

    StepUntil([&] { return boss.m_state == State::Stun; }, 12.0);
    const float facing = boss.facing();
    const bool grounded = boss.m_grounded;
    MoveTo(boss.player->gameObject(), {boss.transform().position().x - 8.0f * facing, 0.65f});
    boss.transform().SetPosition(boss.transform().position() + Vector3{0, 3, 0});
    Frames(3);
    EXPECT_EQ(boss.facing(), facing);
    EXPECT_EQ(boss.m_grounded, grounded);
}

// A calm flight during which the boss turns angry stops in front of the first wall it comes to
// and goes straight to the laser attack.
TEST_F(ChallengeBoss6Test, TurningAngryInFlightCutsItShortAtAWall) {
    ObjectBossChallenge6& boss = Arena({5, 0.65f});
    WakeAndPlay(boss);
    StepUntilPlayed(ObjectBossChallenge6::ANIM_FLY, 4.0);
    Step(0.5);
    boss.Hurt(110);
    StepUntil([&] { return boss.m_state == State::Fire; }, 6.0);
    EXPECT_NEAR(boss.transform().position().x, -6.0f + ObjectBossChallenge6::WALL_PROBE, 0.2f);
    StepUntilPlayed("shoot_L_overheated", 6.0);
}

}  // namespace
}  // namespace bosses_test
