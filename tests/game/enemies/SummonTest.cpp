#include <algorithm>
#include <cmath>

#include "ShippedMonsterTest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "game/enemies/ObjectMonsterMoveFlatSummon.h"
#include "game/enemies/ObjectMonsterSummon.h"

using namespace game;
using namespace enemies_test;

namespace {

class SummonTest : public ShippedMonsterTest {
public:
    SummonTest() {
        engine::Physics2D::gravity = {0.0f, -9.81f};
        Block("floor", {0, -1}, {200, 1});
    }
    /// A standing shipped slime (so it stays where the test puts it).
    ObjectMonsterMoveFlatSummon& Slime(Vector2 at, int maximum, int quantity, float cooldown) {
        engine::GameObject& go = Place("monster-slime", at);
        go.transform().SetParent(&m_level.transform(), true);
        auto* slime = go.GetComponent<ObjectMonsterMoveFlatSummon>();
        EXPECT_NE(slime, nullptr);
        slime->m_speed = 0.0f;
        slime->m_maximumSummon = maximum;
        slime->m_timeNextSummon = cooldown;
        slime->m_timeSummon = -cooldown;  // as its creation step sets it
        go.GetComponent<ObjectMonsterSummon>()->m_quantity = quantity;
        return *slime;
    }
    /// Released babies: active slimes without a summon range.
    std::vector<ObjectMonsterMoveFlatSummon*> Babies() const {
        std::vector<ObjectMonsterMoveFlatSummon*> out;
        for (auto* s : Live<ObjectMonsterMoveFlatSummon>("monster"))
            if (s->m_range && !s->m_range->activeSelf()) out.push_back(s);
        return out;
    }
    engine::GameObject& m_level = engine::GameObject::Create("level");
};

// Two summons of three: the first makes six babies and releases three one per frame at x offsets
// 0, -0.5 and +1 from the spawn point 2 behind and 2 above the player; the second the other three;
// then no more. Each summon leaves the slime at 90 % of its size.
TEST_F(SummonTest, TwoSummonsReleaseTheirGroupsAndTheSlimeShrinksThenStops) {
    ObjectMonsterMoveFlatSummon& slime = Slime({0, 0}, 2, 3, 2.5f);
    auto& pool = *slime.GetComponent<ObjectMonsterSummon>();
    Frames(2);
    game::Player& player = Hero({3, -0.1f});
    Step(2.05);
    ASSERT_EQ(slime.m_countSummon, 1);
    EXPECT_EQ(pool.m_monsters.size(), 6u);
    EXPECT_TRUE(Babies().empty());
    const Vector3 spawn = player.transform().position() + Vector3(-2, 2, 0);
    while (Babies().empty()) Frames(1);
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        auto babies = Babies();
        ASSERT_EQ(babies.size(), static_cast<size_t>(i + 1)) << "one per frame";
        xs.push_back(babies.back()->transform().position().x - spawn.x);
        Frames(1);
    }
    EXPECT_NEAR(xs[0], 0.0f, 0.05f);
    EXPECT_NEAR(xs[1], -0.5f, 0.05f);
    EXPECT_NEAR(xs[2], 1.0f, 0.05f);
    ObjectMonsterMoveFlatSummon& baby = *Babies()[0];
    EXPECT_EQ(baby.health, 45) << "half the power";
    EXPECT_EQ(baby.m_healthReduce, 10);
    EXPECT_FALSE(baby.m_range->activeSelf()) << "babies have no range";
    EXPECT_NEAR(std::abs(baby.m_baseScale.x), 0.5f, 1e-4f);

    Step(2.5);
    EXPECT_EQ(slime.m_countSummon, 2);
    Step(2.0);
    EXPECT_EQ(Babies().size(), 6u);
    EXPECT_NEAR(slime.m_baseScale.y, 0.81f, 1e-3f) << "shrunk twice";
    Step(6.0);
    EXPECT_EQ(slime.m_countSummon, 2);
    EXPECT_EQ(Babies().size(), 6u);
}

// With a cooldown below the summon's own two seconds the lock is released while the slime still
// summons; the range asks again at once and is refused. The refusal does not lock the slime: it
// summons again as soon as it may.
TEST_F(SummonTest, ARefusedSummonDoesNotLockTheSlime) {
    ObjectMonsterMoveFlatSummon& slime = Slime({0, 0}, 3, 1, 1.5f);
    Frames(2);
    Hero({3, -0.1f});
    Step(2.05);
    ASSERT_EQ(slime.m_countSummon, 1);
    Step(1.6);  // the lock is released at 1.5 s, during the summon
    EXPECT_EQ(slime.m_countSummon, 1) << "refused while summoning";
    Step(0.6);
    EXPECT_EQ(slime.m_countSummon, 2) << "summons again once the first summon ends";
}

// The hurt reaction gives back "idle" while the slime summons and "run" after it.
TEST_F(SummonTest, AHitRestoresIdleDuringTheSummonAndRunAfterIt) {
    ObjectMonsterMoveFlatSummon& slime = Slime({0, 0}, 2, 1, 10.0f);
    Frames(2);
    game::Player& player = Hero({3, -0.1f});
    Step(2.1);
    ASSERT_TRUE(slime.m_isSummon);
    MoveTo(player.gameObject(), {40, -0.1f});
    slime.Hurt(1);
    ASSERT_EQ(slime.spine->state()->GetCurrent(0)->animationName(), "hit");
    Step(0.4);
    EXPECT_EQ(slime.spine->state()->GetCurrent(0)->animationName(), "idle");
    Step(2.0);
    ASSERT_FALSE(slime.m_isSummon);
    slime.Hurt(1);
    Step(0.4);
    EXPECT_EQ(slime.spine->state()->GetCurrent(0)->animationName(), "run");
}

TEST_F(SummonTest, TheRangeIgnoresThePlayerForTwoSecondsAfterItIsEnabled) {
    ObjectMonsterMoveFlatSummon& slime = Slime({0, 0}, 1, 1, 0.0f);
    Hero({3, -0.1f});
    Step(1.9);
    EXPECT_EQ(slime.m_countSummon, 0);
    Step(0.2);
    EXPECT_EQ(slime.m_countSummon, 1);
}

// A summon by either slime releases a group from every prepared pool at the summoner's spawn point.
TEST_F(SummonTest, ASummonReleasesFromEveryPreparedPool) {
    ObjectMonsterMoveFlatSummon& far = Slime({60, 0}, 2, 2, 0.0f);
    ObjectMonsterMoveFlatSummon& near = Slime({0, 0}, 1, 2, 0.0f);
    Frames(2);
    game::Player& player = Hero({63, -0.1f});
    Step(3.5);
    ASSERT_EQ(far.m_countSummon, 1);
    ASSERT_EQ(Babies().size(), 2u);
    MoveTo(player.gameObject(), {3, -0.1f});
    Step(2.0);
    ASSERT_EQ(near.m_countSummon, 1);
    size_t nearHere = 0;
    for (auto* b : Babies())
        if (std::abs(b->transform().position().x - 1.0f) < 2.0f) ++nearHere;
    EXPECT_EQ(nearHere, 4u) << "two from its own pool, two from the other's";
}

TEST_F(SummonTest, NoSummonsAtMaximumZeroOrAfterInitSummon) {
    ObjectMonsterMoveFlatSummon& none = Slime({0, 0}, 0, 3, 0.0f);
    ObjectMonsterMoveFlatSummon& offspring = Slime({20, 0}, 2, 3, 0.0f);
    ASSERT_TRUE(offspring.gameObject().SendMessage("InitSummon", engine::MessageArg(), false));
    Frames(1);
    EXPECT_EQ(offspring.GetComponent<ObjectMonsterSummon>(), nullptr) << "no pool";
    game::Player& player = Hero({3, -0.1f});
    Step(3.0);
    MoveTo(player.gameObject(), {23, -0.1f});
    Step(3.0);
    EXPECT_EQ(none.m_countSummon, 0);
    EXPECT_EQ(offspring.m_countSummon, 0);
    EXPECT_TRUE(Babies().empty());
}

}  // namespace
