#include "BossTestSupport.h"
#include "game/bosses/ObjectBossChallenge3.h"
#include "game/bosses/ObjectBossChallenge3Bullet.h"

namespace bosses_test {
namespace {

using game::ObjectBossChallenge3;
using State = game::ObjectBossChallenge3::State;
using Names = std::vector<std::string>;

// The shipped challenge boss 3 (150 health, stun 4 s; skeleton lengths: "attack_1" 3 s,
// "attack_3" 3 s, "attack_2" 3.2 s, each striking 2.5 s in; the hand grabs for 0.7 s and closes
// in 0.3 s) at (6, 1.5) on a floor whose top is y = 0, the player grounded at (-1, 0.65).
class ChallengeBoss3Test : public ChallengeHandBossTest<ObjectBossChallenge3, game::ObjectBossChallenge3Bullet> {
public:
    ChallengeBoss3Test() : ChallengeHandBossTest("boss-challenge-3") {}
    void ClearHands() {
        for (engine::GameObject* hand : Hands()) engine::DestroyImmediate(hand);
    }
    static constexpr double STRIKE = 2.0 + 2.5 + 0.1;
};

// On real physics: three strikes and a 4 s stun, and again. Each strike raises a hand 0.1 s after
// it, where the player stood a second before (it has walked on since), which hurts the player
// standing there with the hand's own name, grabs for 0.7 s, closes and is gone.
TEST_F(ChallengeBoss3Test, ThreeStrikesAtWhereThePlayerStoodThenAStun) {
    ObjectBossChallenge3& boss = Arena();
    WakeAndPlay(boss);
    const double start = engine::Time::time;
    const auto stepTo = [&](double t) { Step(t - (engine::Time::time - start)); };
    stepTo(STRIKE - 0.5);
    MoveTo(boss.player->gameObject(), {-3, 0.65f});
    stepTo(STRIKE + 0.05);
    ASSERT_EQ(Hands().size(), 1u);
    EXPECT_FLOAT_EQ(Hands()[0]->transform().position().x, -1.0f) << "where the player stood a second before";
    EXPECT_TRUE(HurtSources().empty()) << "the player has left that spot";
    stepTo(STRIKE + 0.7 + 0.3 + 0.1);
    EXPECT_TRUE(Hands().empty());
    EXPECT_TRUE(boss.m_bullet.empty());

    stepTo(STRIKE + 3.0 + 0.05);
    ASSERT_EQ(Hands().size(), 1u);
    EXPECT_FLOAT_EQ(Hands()[0]->transform().position().x, -3.0f);
    stepTo(STRIKE + 3.0 + 0.15);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"hand(Clone)/"}));
    stepTo(2.0 + 3.0 + 3.0 + 3.2 + 0.1);
    EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "stun"}));
    EXPECT_EQ(boss.m_state, State::Stun);
    EXPECT_TRUE(boss.effectStun->activeSelf());
    stepTo(2.0 + 9.2 + 4.0 + 0.1);
    EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "stun", "attack_1"}));
    EXPECT_FALSE(boss.effectStun->activeSelf());
}

// Before its key has started it, the boss ignores stop and revive. Started, a stop or revive
// while a hand is out removes it at once; a stop freezes the boss in its idle loop, a revive
// starts the chain anew. A hand out when the boss dies stays and hurts no one.
TEST_F(ChallengeBoss3Test, StopReviveAndDeathWithHandsOut) {
    ObjectBossChallenge3& boss = Arena();
    ExpectStopAndReviveIgnoredBeforeStart(boss);

    for (const bool stop : {true, false}) {
        WakeAndPlay(boss);
        Step(STRIKE);
        ASSERT_EQ(Hands().size(), 1u);
        if (stop) {
            StopPlayer();
        } else {
            Revive();
        }
        Frames(1);
        EXPECT_TRUE(Hands().empty());
        played.clear();
        Step(2.1);
        EXPECT_EQ(played, stop ? Names{} : Names{"attack_1"}) << (stop ? "stopped" : "revived");
        if (stop) {
            EXPECT_EQ(Current(boss), "idle");
        }
        Revive();
        StopPlayer();
    }

    WakeAndPlay(boss);
    Step(STRIKE);
    ASSERT_EQ(Hands().size(), 1u);
    const size_t hurts = HurtSources().size();
    engine::GameObject& hero = boss.player->gameObject();
    boss.Hurt(boss.health);
    Step(0.7 + 0.3 + 0.5);
    EXPECT_EQ(Hands().size(), 1u) << "neither closed nor destroyed";
    MoveTo(hero, {-10, 0.65f});
    Step(0.1);
    MoveTo(hero, {-1, 0.65f});
    Step(0.1);
    EXPECT_EQ(HurtSources().size(), hurts) << "harmless";
    ClearHands();
}

}  // namespace
}  // namespace bosses_test
