#include "BossTestSupport.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/ObjectBossChallenge4.h"

namespace bosses_test {
namespace {

using game::ObjectBossChallenge4;
using State = game::ObjectBossChallenge4::State;
using Names = std::vector<std::string>;

// The shipped challenge boss 4 (150 health, contact, hand and dust of 5, stun 5 s) at (6, 1.5) on
// a floor whose top is y = 0, the player grounded at (-1, 0.65). A chain: 2 s idle, 0.5 s, the
// take-off "at2_jump1" (0.5 s), the leap (1.02 s), the landing "at2_jump3" (0.5 s), 1 s, the run
// when the player is 2 units away or more, one punch "at_punch2" (0.8 s), the stun.
class ChallengeBoss4Test : public ChallengeBossTest {
public:
    ObjectBossChallenge4& Arena() { return ChallengeBossTest::Arena<ObjectBossChallenge4>("boss-challenge-4"); }
    static constexpr double TO_TAKE_OFF = 2.0 + 0.5 + 0.5;
    static constexpr double LEAP = 0.6 * 1.7;
};

// On real physics: the marker shows where the player stood and stays until the take-off; the
// leap lands there at the boss's height. Every punch, whether the player is within reach (no run)
// or has walked away meanwhile (a run to 2 units short of it), is followed by the stun: its mark
// shown and "stun" looping for 5 s, then the next leap.
TEST_F(ChallengeBoss4Test, EveryPunchNearOrFarEndsInAStun) {
    struct Case {
        float walkTo;  ///< where the player goes while the boss is in the air
        Names chain;
    };
    for (const Case& c : {Case{-1.0f, {"at2_jump1", "at2_jump2", "at2_jump3", "at_punch2", "stun"}},
                          Case{-8.0f, {"at2_jump1", "at2_jump2", "at2_jump3", "run", "at_punch2", "stun"}}}) {
        ObjectBossChallenge4& boss = Arena();
        WakeAndPlay(boss);
        Step(2.0 + 0.5 + 0.25);
        ASSERT_TRUE(boss.m_warning) << "the marker is up during the take-off";
        EXPECT_NEAR(boss.m_warning->transform().position().x, -1.0f, 1e-3f);
        EXPECT_NEAR(boss.m_warning->transform().position().y, 1.5f + 4.0f, 1e-3f);
        Step(0.3);
        EXPECT_FALSE(boss.m_warning) << "gone with the take-off";
        MoveTo(boss.player->gameObject(), {c.walkTo, 0.65f});
        Step(LEAP + 0.05);
        EXPECT_NEAR(boss.transform().position().x, -1.0f, 1e-3f) << "it lands where the marker was";
        EXPECT_FLOAT_EQ(boss.transform().position().y, 1.5f);
        StepUntil([&] { return boss.m_state == State::Stun; }, 6.0);
        EXPECT_EQ(played, c.chain) << c.walkTo;
        if (c.walkTo < -2.0f) {
            EXPECT_NEAR(boss.transform().position().x, c.walkTo + 2.0f, 0.05f) << "2 short of the player";
        }
        EXPECT_TRUE(boss.effectStun->activeSelf());
        EXPECT_EQ(Current(boss), "stun");
        Step(4.9);
        EXPECT_EQ(played.back(), "stun") << "stunned for 5 s";
        Step(0.2 + 0.5 + 0.1);
        EXPECT_EQ(played.back(), "at2_jump1") << "the next leap";
        EXPECT_FALSE(boss.effectStun->activeSelf());
        ClearArena();
    }
}

// The landing raises both dust trails, whose dusts hurt a player next to the boss with the
// trail's name; the hand hurts only while a punch plays; the landing on the player hurts with
// the boss's own source.
TEST_F(ChallengeBoss4Test, LandingDustHandAndBodyHurtWithTheirSources) {
    ObjectBossChallenge4& boss = Arena();
    WakeAndPlay(boss);
    Step(TO_TAKE_OFF + LEAP + 0.3);
    EXPECT_TRUE(boss.m_trailLeft->activeSelf());
    EXPECT_TRUE(boss.m_trailRight->activeSelf());
    const Names hurts = HurtSources();
    auto has = [&](const std::string& prefix) {
        return std::any_of(hurts.begin(), hurts.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("58-object-boss-challenge-4/")) << "the boss came down on the player";
    EXPECT_FALSE(boss.m_boundingBoxHand->enabled()) << "no punch yet";
    StepUntil([&] { return boss.m_state == State::Attack; }, 3.0);
    EXPECT_TRUE(boss.m_boundingBoxHand->enabled());
    StepUntil([&] { return boss.m_state == State::Stun; }, 2.0);
    EXPECT_FALSE(boss.m_boundingBoxHand->enabled());
}

// Hits in the stun play "hit_mix" on track 1 and leave "stun" on track 0, which the boss returns
// to; a hit in the leap plays none.
TEST_F(ChallengeBoss4Test, HitsReactOnTheirOwnTrackOutsideTheLeap) {
    ObjectBossChallenge4& boss = Arena();
    WakeAndPlay(boss);
    Step(TO_TAKE_OFF + 0.3);
    ASSERT_EQ(boss.m_state, State::Jump);
    boss.Hurt(1);
    const engine::TrackEntry* none = boss.spine->state()->GetCurrent(1);
    EXPECT_TRUE(!none || none->animationName() != "hit_mix");
    StepUntil([&] { return boss.m_state == State::Stun; }, 6.0);
    boss.Hurt(1);
    ASSERT_NE(boss.spine->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(boss.spine->state()->GetCurrent(1)->animationName(), "hit_mix");
    Step(0.4);
    EXPECT_EQ(Current(boss), "stun");
    EXPECT_EQ(boss.m_state, State::Stun);
    EXPECT_EQ(boss.currentHp(), boss.health - 2) << "hits at face value";
}

// A stop during the second before the run still lets the boss run and punch once, then no new
// leap starts: the stun never comes. A revive restarts one chain from the ground, the old one
// stopped (one take-off, not two).
TEST_F(ChallengeBoss4Test, AStopBeforeTheRunStillPunchesOnceAndAReviveRestartsOneChain) {
    ObjectBossChallenge4& boss = Arena();
    WakeAndPlay(boss);
    Step(TO_TAKE_OFF + LEAP + 0.5 + 0.3);
    ASSERT_EQ(boss.m_state, State::Idle);
    StopPlayer();
    Step(2.0);
    EXPECT_EQ(played, (Names{"at2_jump1", "at2_jump2", "at2_jump3", "at_punch2"}));
    Step(8.0);
    EXPECT_EQ(played.back(), "at_punch2") << "no stun and no leap while stopped";
    EXPECT_EQ(boss.m_state, State::Wait);

    Revive();
    Step(2.0 + 0.5 + 0.3);
    ASSERT_EQ(Current(boss), "at2_jump1");
    Revive();
    played.clear();
    Step(2.0 + 0.5 + 0.3);
    EXPECT_EQ(played, Names{"at2_jump1"}) << "the first revive's chain leaps no more";
    EXPECT_FLOAT_EQ(boss.transform().position().y, 1.5f);
}

// A take-off whose "at2_jump1" never completes does not hold the chain: the leap goes on one
// second after the animation's length, with one line in the log.
TEST_F(ChallengeBoss4Test, ATakeOffThatNeverCompletesIsBounded) {
    engine::LogCapture log;
    ObjectBossChallenge4& boss = Arena();
    WakeAndPlay(boss);
    Step(2.0 + 0.5 + 0.1);
    ASSERT_EQ(Current(boss), "at2_jump1");
    boss.spine->state()->ClearTrack(0);
    Step(0.4 + 0.8);
    EXPECT_FLOAT_EQ(boss.transform().position().y, 1.5f) << "still on the ground";
    Step(0.3);
    EXPECT_GT(boss.transform().position().y, 1.5f) << "in the air after the bound";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"at2_jump1\" did not complete"));
}

}  // namespace
}  // namespace bosses_test
