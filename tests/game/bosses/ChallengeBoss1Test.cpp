#include "BossTestSupport.h"
#include "game/bosses/ObjectBossChallenge1.h"

namespace bosses_test {
namespace {

using game::ObjectBossChallenge1;
using State = game::ObjectBossChallenge1::State;
using Names = std::vector<std::string>;

// The shipped challenge boss 1 (150 health, contact damage 5, stun 5 s; jump 1.5 s long in the
// skeleton, the leap itself 1 s) at (6, 1.5) on a floor whose top is y = 0, the player grounded at
// (-1, 0.65). A series: 2 s idle, then three times 0.5 s and a 1 s leap.
class ChallengeBoss1Test : public ChallengeBossTest {
public:
    ObjectBossChallenge1& Arena() { return ChallengeBossTest::Arena<ObjectBossChallenge1>("boss-challenge-1"); }
    static constexpr double SERIES = 2.0 + 3 * (0.5 + 1.0);
};

// On real physics: the leaps go at most 5 units toward the player and land at the boss's height
// (the first at x = 1, the second on the player at -1, which hurts it with the boss's source);
// the stun follows the third landing, shows the stun mark for 5 s, and the next series again
// has three leaps.
TEST_F(ChallengeBoss1Test, ThreeLeapsThenAStunThenThreeAgain) {
    ObjectBossChallenge1& boss = Arena();
    WakeAndPlay(boss);
    Step(2.0 + 1.5 + 0.05);
    EXPECT_NEAR(boss.transform().position().x, 1.0f, 1e-3f) << "5 units at most";
    EXPECT_FLOAT_EQ(boss.transform().position().y, 1.5f);
    Step(1.5);
    EXPECT_NEAR(boss.transform().position().x, -1.0f, 1e-3f);
    const std::vector<std::string> hurts = HurtSources();
    ASSERT_FALSE(hurts.empty()) << "the landing on the player hurts it";
    EXPECT_EQ(hurts[0].rfind("58-object-boss-challenge-1/", 0), 0u) << hurts[0];
    Step(SERIES - 2.0 - 3.0 - 0.05 + 0.1);
    EXPECT_EQ(played, (Names{"attack_3_1", "attack_3_1", "attack_3_1", "stun"}));
    EXPECT_EQ(boss.m_state, State::Stun);
    EXPECT_EQ(boss.m_countJump, 0);
    EXPECT_TRUE(boss.effectStun->activeSelf());
    Step(4.8);
    EXPECT_EQ(played.size(), 4u) << "stunned for 5 s";
    Step(0.2 + 0.5 + 0.1);
    EXPECT_FALSE(boss.effectStun->activeSelf());
    Step(2 * 1.5 + 1.0);
    EXPECT_EQ(played, (Names{"attack_3_1", "attack_3_1", "attack_3_1", "stun", "attack_3_1", "attack_3_1", "attack_3_1",
                             "stun"}));
}

// A stop in the stun ends the fight at the stun's end: the boss keeps looping "stun" with its
// mark shown and starts no series until a revive, which starts exactly one. A revive in mid-leap
// stops the running series first: the boss is back on the ground and no second series leaps
// alongside the new one.
TEST_F(ChallengeBoss1Test, StopHoldsTheStunAndAReviveRestartsOneSeries) {
    ObjectBossChallenge1& boss = Arena();
    WakeAndPlay(boss);
    Step(SERIES + 0.1);
    ASSERT_EQ(boss.m_state, State::Stun);
    StopPlayer();
    Step(5.0 + 3.0);
    EXPECT_EQ(played, (Names{"attack_3_1", "attack_3_1", "attack_3_1", "stun"}));
    EXPECT_EQ(Current(boss), "stun");
    EXPECT_TRUE(boss.effectStun->activeSelf());

    Revive();
    played.clear();
    Step(2.0 + 0.5 + 0.5);
    ASSERT_EQ(played, Names{"attack_3_1"});
    EXPECT_GT(boss.transform().position().y, 1.5f) << "in mid-leap";
    Revive();
    EXPECT_FLOAT_EQ(boss.transform().position().y, 1.5f) << "the cut leap is undone";
    played.clear();
    Step(SERIES + 0.1);
    EXPECT_EQ(played, (Names{"attack_3_1", "attack_3_1", "attack_3_1", "stun"}));
}

// Hits in the stun play "hit" and go back to "stun"; hits in a leap play none. A stopped boss
// does no contact damage.
TEST_F(ChallengeBoss1Test, HitsReactOutsideTheLeapsAndAStoppedBossDoesNotHurt) {
    ObjectBossChallenge1& boss = Arena();
    WakeAndPlay(boss);
    Step(2.0 + 0.5 + 0.2);
    ASSERT_EQ(boss.m_state, State::Jump);
    boss.Hurt(1);
    EXPECT_EQ(Current(boss), "attack_3_1");
    Step(SERIES - 2.7 + 0.1);
    ASSERT_EQ(boss.m_state, State::Stun);
    boss.Hurt(1);
    EXPECT_EQ(Current(boss), "hit");
    Step(0.4);
    EXPECT_EQ(Current(boss), "stun");

    const size_t hurts = HurtSources().size();
    StopPlayer();
    MoveTo(boss.player->gameObject(), {-10, 0.65f});
    Step(0.2);
    MoveTo(boss.player->gameObject(), {boss.transform().position().x, 0.65f});
    Step(0.3);
    EXPECT_EQ(HurtSources().size(), hurts);
}

}  // namespace
}  // namespace bosses_test
