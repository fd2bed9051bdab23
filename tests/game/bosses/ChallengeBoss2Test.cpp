#include "BossTestSupport.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/ObjectBossChallenge2.h"
#include "game/bosses/ObjectBossChallenge2Child.h"

namespace bosses_test {
namespace {

using game::ObjectBossChallenge2;
using State = game::ObjectBossChallenge2::State;
using Names = std::vector<std::string>;

// The shipped challenge boss 2 (150 health, stun 5 s; skeleton lengths: spike 0.9 s, roar 1.2 s,
// slam 1.3 s, the hand's burst 0.6 s and sink 0.4 s) at (6, 1.5) on a floor whose top is y = 0,
// the player grounded at (-1, 0.65).
class ChallengeBoss2Test : public ChallengeHandBossTest<ObjectBossChallenge2, game::ObjectBossChallenge2Child> {
public:
    ChallengeBoss2Test() : ChallengeHandBossTest("boss-challenge-2") {}
    static constexpr double TO_SLAM = 2.0 + 0.9 + 1.2;
};

// On real physics: spike attack, roar, slam, a 5 s stun, and again. 0.8 s into the slam the hand
// bursts out at the player's x, a quarter unit over the grounded player's origin, hurts the
// player with its own name and is gone once it has sunk back.
TEST_F(ChallengeBoss2Test, SpikeRoarSlamThenAStun) {
    ObjectBossChallenge2& boss = Arena();
    WakeAndPlay(boss);
    Step(TO_SLAM + 0.75);
    EXPECT_TRUE(Hands().empty());
    Step(0.1);
    ASSERT_EQ(Hands().size(), 1u);
    const Vector3 at = Hands()[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, -1.0f);
    EXPECT_NEAR(at.y, boss.player->transform().position().y + 0.25f, 1e-3f);
    Step(0.1);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"hand(Clone)/"}));
    Step(0.5 + 0.4 + 0.6);
    EXPECT_TRUE(Hands().empty()) << "sunk and gone";
    EXPECT_TRUE(boss.m_bullet.empty());
    EXPECT_EQ(boss.m_state, State::Stun);
    EXPECT_TRUE(boss.effectStun->activeSelf());
    Step(TO_SLAM + 1.3 + 5.0 - (TO_SLAM + 0.75 + 0.1 + 0.1 + 1.5) - 0.1);
    EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "stun"}));
    Step(0.2);
    EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "stun", "attack_1"}));
    EXPECT_FALSE(boss.effectStun->activeSelf());
}

// It turns toward the player only while idle (the 2 s before its first attack); hits play "hit"
// outside the attacks (in the stun, then "stun" again) and none during them.
TEST_F(ChallengeBoss2Test, TurnsOnlyWhileIdleAndReactsOnlyOutsideTheAttacks) {
    ObjectBossChallenge2& boss = Arena();
    WakeAndPlay(boss);
    Step(0.1);
    EXPECT_EQ(boss.transform().localScale().x, 1.0f) << "facing the player at its left";
    MoveTo(boss.player->gameObject(), {10, 0.65f});
    Step(0.1);
    EXPECT_EQ(boss.transform().localScale().x, -1.0f);
    Step(2.0);
    ASSERT_EQ(boss.m_state, State::Attack);
    MoveTo(boss.player->gameObject(), {-1, 0.65f});
    for (const char* attack : {"attack_1", "attack_3", "attack_2"}) {
        StepUntil([&] { return Current(boss) == attack; }, 3.0);
        boss.Hurt(1);
        EXPECT_EQ(Current(boss), attack);
        EXPECT_EQ(boss.transform().localScale().x, -1.0f) << "keeps its facing in " << attack;
    }
    StepUntil([&] { return boss.m_state == State::Stun; }, 3.0);
    boss.Hurt(1);
    EXPECT_EQ(Current(boss), "hit");
    Step(0.4);
    EXPECT_EQ(Current(boss), "stun");
}

// Stop and revive act only once the key has started the boss. Then a stop while a hand is out
// removes it at once and freezes the boss in its idle loop; a revive removes the hands and
// starts the chain anew.
TEST_F(ChallengeBoss2Test, StopAndReviveActOnlyOnceStartedAndRemoveTheHands) {
    ObjectBossChallenge2& boss = Arena();
    ExpectStopAndReviveIgnoredBeforeStart(boss);

    for (const bool stop : {true, false}) {
        WakeAndPlay(boss);
        Step(TO_SLAM + 0.9);
        ASSERT_EQ(Hands().size(), 1u);
        if (stop) {
            StopPlayer();
        } else {
            Revive();
        }
        Frames(1);
        EXPECT_TRUE(Hands().empty());
        EXPECT_TRUE(boss.m_bullet.empty());
        played.clear();
        Step(2.1);
        EXPECT_EQ(played, stop ? Names{} : Names{"attack_1"}) << (stop ? "stopped" : "revived");
        if (stop) {
            EXPECT_EQ(Current(boss), "idle");
        }
        Revive();
        StopPlayer();
    }
}

// A chain step that waits for an animation goes on when the completion never comes: one line
// logged, and the chain carries on a second after the animation's length.
TEST_F(ChallengeBoss2Test, ChainGoesOnWhenAnAttackNeverCompletes) {
    engine::LogCapture log;
    ObjectBossChallenge2& boss = Arena();
    WakeAndPlay(boss);
    StepUntil([&] { return Current(boss) == "attack_1"; }, 3.0);
    boss.spine->state()->ClearTrack(0);
    Step(0.9 + 0.9);
    EXPECT_EQ(played, Names{"attack_1"});
    Step(0.2);
    EXPECT_EQ(played, (Names{"attack_1", "attack_3"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"attack_1\" did not complete"));
}

}  // namespace
}  // namespace bosses_test
