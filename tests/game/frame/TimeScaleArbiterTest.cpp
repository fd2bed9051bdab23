/*
 * Checks how TimeScaleArbiter turns competing pauses and slow motions into the single global
 * engine::Time::timeScale. Slow motions are held by the id returned when they begin, pauses by a
 * named reason. The scale is 0 while any pause is held, otherwise that of the slowest slow motion,
 * and 1 when nothing is held. The checks read the scale straight after each call, without running
 * a frame.
 */
#include <cmath>

#include "FrameFixture.h"
#include "engine/core/Time.h"
#include "game/frame/TimeScaleArbiter.h"

using game::TimeScaleArbiter;
using Pause = TimeScaleArbiter::Pause;

namespace {

using TimeScaleArbiterTest = game_tests::FrameFixture;

// With 0.25 and 0.2 both active the smaller, 0.2, applies. Slow motions can begin and end under a
// pause, but their effect shows only once it is lifted.
TEST_F(TimeScaleArbiterTest, APauseWinsOverEverySlowMotionAndTheSlowestSlowMotionWinsTheRest) {
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    const auto boss = TimeScaleArbiter::BeginSlowMotion(0.25f);
    const auto wave = TimeScaleArbiter::BeginSlowMotion(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);

    TimeScaleArbiter::SetPause(Pause::Panel, true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    TimeScaleArbiter::EndSlowMotion(wave);
    TimeScaleArbiter::EndSlowMotion(boss);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "a slow motion ending under a pause keeps the pause";

    const auto late = TimeScaleArbiter::BeginSlowMotion(0.5f);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "a slow motion started under a pause keeps the pause";
    TimeScaleArbiter::SetPause(Pause::Panel, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
    TimeScaleArbiter::EndSlowMotion(late);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// A pause is a flag per reason, not a counter: Menu is set twice and one release clears it.
TEST_F(TimeScaleArbiterTest, EachPauseIsItsOwnHoldAndOnlyItsOwnerReleasesIt) {
    TimeScaleArbiter::SetPause(Pause::Offline, true);
    TimeScaleArbiter::SetPause(Pause::Menu, true);
    TimeScaleArbiter::SetPause(Pause::Menu, true);  // set twice, one hold
    TimeScaleArbiter::SetPause(Pause::Menu, false);
    EXPECT_TRUE(TimeScaleArbiter::IsPausedBy(Pause::Offline));
    EXPECT_FALSE(TimeScaleArbiter::IsPausedBy(Pause::Menu));
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the offline freeze still holds";
    TimeScaleArbiter::SetPause(Pause::Panel, false);  // never held: nothing changes
    EXPECT_TRUE(TimeScaleArbiter::IsPaused());
    TimeScaleArbiter::SetPause(Pause::Offline, false);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// Id 0 is not given to a slow motion, and id + 1 has not been issued here, so neither call may
// touch the active one.
TEST_F(TimeScaleArbiterTest, EndingAnUnknownOrEndedSlowMotionChangesNothing) {
    const auto id = TimeScaleArbiter::BeginSlowMotion(0.25f);
    EXPECT_NE(id, 0u);
    TimeScaleArbiter::EndSlowMotion(0);
    TimeScaleArbiter::EndSlowMotion(id + 1);
    EXPECT_TRUE(TimeScaleArbiter::IsSlowMotion(id));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);
    TimeScaleArbiter::EndSlowMotion(id);
    TimeScaleArbiter::EndSlowMotion(id);
    EXPECT_FALSE(TimeScaleArbiter::IsSlowMotion(id));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TimeScaleArbiterTest, ScalesOutOfRangeAreHeldWithinIt) {
    struct Case {
        float asked, expected;
    };
    // Requests are held to 0 through 1, and NaN counts as 0. Each hold ends before the next case,
    // since a leftover slower one would win.
    for (const Case c : {Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        const auto id = TimeScaleArbiter::BeginSlowMotion(c.asked);
        EXPECT_EQ(engine::Time::timeScale, c.expected) << c.asked;
        TimeScaleArbiter::EndSlowMotion(id);
    }
}

// The returned id is discarded on purpose: Reset has to clear holds whose ids nobody kept.
TEST_F(TimeScaleArbiterTest, ResetDropsEveryHold) {
    TimeScaleArbiter::BeginSlowMotion(0.2f);
    TimeScaleArbiter::SetPause(Pause::Menu, true);
    TimeScaleArbiter::Reset();
    EXPECT_FALSE(TimeScaleArbiter::IsPaused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
