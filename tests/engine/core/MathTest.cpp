/*
 * Checks the number helpers and the random generator at the places where they are easy to get
 * wrong: ties, ends of the int range, angle wrap-around and interval bounds. Each test calls the
 * functions directly with fixed inputs and needs no engine or fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(MathfTest, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even neighbour: 0.5 and -0.5 give 0, while 1.5 and 2.5 both give 2. The last
    // two cases are no ties and round normally.
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(MathfTest, IntConversionsStopAtTheEndsOfTheRange) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    EXPECT_EQ(Mathf::ClampToInt(int64_t{5'000'000'000}), hi);
    EXPECT_EQ(Mathf::ClampToInt(int64_t{-5'000'000'000}), lo);
    EXPECT_EQ(Mathf::ClampToInt(int64_t{-7}), -7);
    EXPECT_EQ(Mathf::ClampToInt(1e12), hi);
    EXPECT_EQ(Mathf::ClampToInt(-1e12), lo);
    // NaN lies in no range and a plain cast of it to int is undefined, so a fixed result, the low
    // end, is expected.
    EXPECT_EQ(Mathf::ClampToInt(std::nan("")), lo);
    // The fraction is dropped, not rounded: 41.9 gives 41.
    EXPECT_EQ(Mathf::ClampToInt(41.9), 41);
    EXPECT_EQ(Mathf::SaturatingAdd(hi, 1), hi);
    EXPECT_EQ(Mathf::SaturatingAdd(lo, -1), lo);
    EXPECT_EQ(Mathf::SaturatingAdd(2, -5), -3);
}

TEST(MathfTest, AnglesAndRepeat) {
    // The shorter way round: 350 - 10 is 340, which is the same turn as -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // Half a turn could go either way; the positive sign is the one expected.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // Negative input wraps up into the range: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // Going 1 past the end at 3 comes back by 1, to 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // A gap of 0.5 passes at a million, where the 0.001 above fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, SmoothDampReachesTheTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        // velocity carries the motion from one call to the next. 200 steps of 0.02 s make 4 s,
        // ample for a smooth time of 0.3 s.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::INFINITY_F, 0.02f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(RandomTest, SeedGivesTheSameStreamAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 10));
    // The same seed again must replay the 50 values just drawn.
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10), first[i]);
    bool sawZero = false, sawNine = false;
    for (int i = 0; i < 2000; ++i) {
        // The int range leaves out its upper bound, so 9 is the largest value. The float range
        // below may return both ends.
        int v = Random::Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        sawZero |= v == 0;
        sawNine |= v == 9;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawZero && sawNine);
    // An empty int range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
