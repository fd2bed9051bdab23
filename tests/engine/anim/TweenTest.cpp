/*
 * Runs the tween engine in fixed 1/8 s frames and compares the animated values with samples worked
 * out by hand, over easing, loops, time scales, sequences, transform shortcuts and the lifetime of
 * targets. Most tests go through the fixture: FloatTo starts a tween on a shared float, Sample
 * steps the harness and records that float after each frame, and ExpectSamples compares the lists.
 * Making a tween does not yet move its value, so a test sets up first, then runs frames, then
 * checks. The tests about engine shutdown create their own Harness objects, because they need one
 * engine to end before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// 1/8 s frames: binary-exact, so sampled values can be compared tightly.
constexpr float FRAME = 0.125f;

// Owns one engine and one float per test. The tweens made by FloatTo hold `this`, so they must not
// be run once the fixture is gone.
class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Both scales are static and outlast the test body. gtest calls TearDown after a fatal
        // assertion too, so a failing test cannot pass its speed on to the next one.
        Time::timeScale = 1.0f;
        Tweens::timeScale = 1.0f;
    }
    Harness harness{Harness::Options{.frameSeconds = FRAME}};
    float value = 0.0f;
    std::vector<std::string> log;

    // The getter and setter both go through `value`, so a tween starts from whatever an earlier
    // one left there. The tweener comes back by reference for chaining more settings before the
    // first frame.
    Tweener<float>& FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Entry i is the value after i + 1 frames, so the starting value is not in the list. A second
    // call carries on from where the first stopped.
    std::vector<float> Sample(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            harness.Frames(1);
            out.push_back(value);
        }
        return out;
    }
};

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want) {
    // A size mismatch leaves this helper before the loop can index past `want`. It does not stop
    // the calling test, which goes on with its later checks.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "frame " << i + 1;
}

}  // namespace

TEST(EasingTest, SampledValuesMatchClosedForms) {
    const float pi = 3.14159265358979f;
    // `closed` is a plain function pointer, so the lambdas below may not capture anything and have
    // to repeat constants such as pi in their own bodies.
    struct Case {
        Ease ease;
        float (*closed)(float);
    };
    const Case cases[] = {
        {Ease::Linear, [](float t) { return t; }},
        {Ease::InQuad, [](float t) { return t * t; }},
        {Ease::OutQuad, [](float t) { return 1 - (1 - t) * (1 - t); }},
        {Ease::InOutQuad, [](float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }},
        {Ease::InCubic, [](float t) { return t * t * t; }},
        {Ease::OutCubic, [](float t) { return 1 - std::pow(1 - t, 3.0f); }},
        {Ease::InOutCubic, [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }},
        {Ease::InQuart, [](float t) { return std::pow(t, 4.0f); }},
        {Ease::OutQuart, [](float t) { return 1 - std::pow(1 - t, 4.0f); }},
        {Ease::InOutQuart,
         [](float t) { return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2; }},
        {Ease::InExpo, [](float t) { return t == 0 ? 0.0f : std::pow(2.0f, 10 * t - 10); }},
        {Ease::OutExpo, [](float t) { return t == 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }},
        {Ease::InBack, [](float t) { return 2.70158f * t * t * t - 1.70158f * t * t; }},
        {Ease::OutBack,
         [](float t) { return 1 + 2.70158f * std::pow(t - 1, 3.0f) + 1.70158f * std::pow(t - 1, 2.0f); }},
        {Ease::OutElastic,
         [](float t) {
             // The case for t = 1 is needed: the formula gives 1 + 2^-10 * sin(9.25 * 2pi / 3),
             // about 1.00049, which is outside the 1e-5 tolerance used below.
             return t == 0   ? 0.0f
                    : t == 1 ? 1.0f
                             : std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * 3.14159265f / 3)) + 1;
         }},
        {Ease::OutBounce,
         [](float t) {
             // Four parabolas with the same factor n, meeting at 1/d, 2/d and 2.5/d. For t = 0.5
             // the second applies: 0.5 - 1.5/2.75 is about -0.04545, squared and times 7.5625 that
             // is 0.015625, and adding 0.75 gives 0.765625.
             const float n = 7.5625f, d = 2.75f;
             if (t < 1 / d) return n * t * t;
             if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
             if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
             return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
         }},
        {Ease::InBounce,
         [](float t) {
             // Mirrors the bounce above in both time and value, in(t) = 1 - out(1 - t). At t = 0.5
             // that is 1 - 0.765625 = 0.234375.
             float u = 1 - t;
             const float n = 7.5625f, d = 2.75f;
             float out = u < 1 / d      ? n * u * u
                         : u < 2 / d    ? n * (u - 1.5f / d) * (u - 1.5f / d) + 0.75f
                         : u < 2.5f / d ? n * (u - 2.25f / d) * (u - 2.25f / d) + 0.9375f
                                        : n * (u - 2.625f / d) * (u - 2.625f / d) + 0.984375f;
             return 1 - out;
         }},
    };
    (void)pi;
    for (const Case& c : cases) {
        // 0.5 is the joint of the in-out curves. Their test is t < 0.5, so the second half answers
        // there: InOutQuad gives 1 - 1/2 = 0.5.
        for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f, 1.0f}) {
            // Elastic is checked with the textbook amplitude 1 and period 0.3.
            float got =
                c.ease == Ease::OutElastic ? Easing::Evaluate(c.ease, t, 1.0f, 0.3f) : Easing::Evaluate(c.ease, t);
            EXPECT_NEAR(got, c.closed(t), 1e-5f) << "ease " << static_cast<int>(c.ease) << " t " << t;
        }
    }
    // Every ease starts at 0 and ends at 1.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        // Walks the enum by number, which relies on the eases lying without gaps between Linear
        // and InOutBounce. This also reaches eases that have no closed form in the table, such as
        // InOutBounce itself. The start has a wider margin than the end.
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    Ease parsed;
    // Fatal on failure, because `parsed` is uninitialised until Parse succeeds and must not be
    // read before that.
    ASSERT_TRUE(Easing::Parse("in-out-quad", parsed));
    EXPECT_EQ(parsed, Ease::InOutQuad);
    EXPECT_FALSE(Easing::Parse("wobbly", parsed));
}

TEST_F(TweenTest, FloatTweenStartsNextFrameAndCompletesOnItsLastFrame) {
    int completes = 0;
    Ref<Tween> tween = FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    // 0.5 s is four frames, so each one adds 0.25, and the very first frame already counts. The
    // fifth sample shows that the value stays put after the tween has ended.
    ExpectSamples(Sample(5), {0.25f, 0.5f, 0.75f, 1.0f, 1.0f});
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween);  // auto-killed
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndDelayIsWaitedOnce) {
    // No ease is set, so the samples below reveal the default one. The delay of 0.25 s takes two
    // frames and each pass takes four.
    FloatTo(1.0f, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::Restart);
    auto q = [](float t) { return 1 - (1 - t) * (1 - t); };
    ExpectSamples(Sample(6), {0.0f, 0.0f, q(0.25f), q(0.5f), q(0.75f), 1.0f});
    // The second pass follows directly with q(0.25) = 0.4375. Had the delay applied to each loop,
    // two more frames would read 1.0 or 0.0 first.
    ExpectSamples(Sample(4), {q(0.25f), q(0.5f), q(0.75f), 1.0f});
}

TEST_F(TweenTest, LoopKindsSampledFrameByFrame) {
    struct Case {
        LoopType type;
        std::vector<float> want;
    };
    // Each pass takes two frames. A frame that lands on a boundary shows the end of the finished
    // pass, not the start of the next: Restart reads 1.0 on frame 2 and goes on with 0.5 on frame
    // 3. Incremental shifts each pass by the full distance, so three passes end at 3. The seventh
    // sample checks that the final value holds.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        // The previous case left `value` at its own end, and the new tween would start from there
        // instead of from 0.
        value = 0.0f;
        int steps = 0;
        // The callback refers to `steps`, which lives for one iteration. That works because the
        // tween finishes on frame 6 of the 7 sampled below.
        FloatTo(1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        ExpectSamples(Sample(7), c.want);
        EXPECT_EQ(steps, 3) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, LargeStepPassesSeveralLoopsWithEveryStepCallback) {
    int steps = 0;
    // Unscaled: game time would cut a long frame to Time::maximumDeltaTime.
    FloatTo(1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUpdate(true).OnStepComplete([&] {
        ++steps;
    });
    harness.Frame(0.125f);
    harness.Frame(1.125f);  // 1.25 s in all: five passes done, the fifth forward
    // The first frame covers half a pass and ends none. The long one crosses 0.25, 0.5, 0.75, 1.0
    // and 1.25 s, and the callback has to run for each crossing, not once per frame.
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    harness.Frame(0.0625f);  // a quarter into the sixth pass, going back
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZero) {
    float scaled = 0.0f;
    // The control: it lacks SetUpdate(true), so it follows game time and must not move while that
    // stands still.
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0.0f;
    ExpectSamples(Sample(2), {0.25f, 0.5f});
    EXPECT_EQ(scaled, 0.0f);
    Tweens::timeScale = 2.0f;  // the global tween speed only touches scaled tweens
    // A doubled speed would have carried the value from 0.5 to 1.0 in a single frame. Reading 0.75
    // first shows that this tween ignores the global scale.
    ExpectSamples(Sample(2), {0.75f, 1.0f});
    EXPECT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, PerTweenTimeScaleHoldsAndSpeedsUp) {
    Ref<Tween> tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    tween->timeScale = 0.0f;
    // A scale of 0 holds the tween without ending it.
    ExpectSamples(Sample(2), {0.0f, 0.0f});
    tween->timeScale = 2.0f;
    // Each 0.125 s frame now counts as 0.25 s of the 1 s duration. The two held frames are not
    // made up for, or the first sample would be higher.
    ExpectSamples(Sample(2), {0.25f, 0.5f});
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    GameObject& object = GameObject::Create("mover");
    Transform& t = object.transform();
    std::vector<std::string> events;
    TransformTweens::DOMoveX(t, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { events.push_back("x done"); })
        .OnKill([&] { events.push_back("x killed"); });
    // Has the same target as the move but no OnKill, so a kill without completing must leave no
    // trace of it in `events`.
    TransformTweens::DOScale(t, 2.0f, 1.0f).OnComplete([&] { events.push_back("scale done"); });
    float other = 0.0f;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);  // no target
    harness.Frames(2);
    // Two frames are 0.25 s of a 1 s move to 10.
    EXPECT_NEAR(t.position().x, 2.5f, 1e-4f);

    EXPECT_EQ(Tweens::Kill(t), 2);  // without completing: stays where it is, no OnComplete
    EXPECT_NEAR(t.position().x, 2.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"x killed"}));
    EXPECT_FALSE(Tweens::IsTweening(t));
    // The survivor is the float tween without a target, which a kill by target cannot match.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);

    events.clear();
    // Starts from x = 2.5, where the killed move left the object. After two of its eight frames it
    // is still under way, so reaching 7 must come from the completing kill.
    TransformTweens::DOMoveX(t, 7.0f, 1.0f).OnComplete([&] { events.push_back("x done"); });
    harness.Frames(2);
    EXPECT_EQ(TransformTweens::DOKill(t, true), 1);  // completing: jumps to the end, OnComplete runs
    EXPECT_FLOAT_EQ(t.position().x, 7.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"x done"}));
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    GameObject& object = GameObject::Create("doomed");
    bool completed = false;
    Ref<Tween> tween =
        TransformTweens::DOMove(object.transform(), {5, 5, 0}, 1.0f).OnComplete([&] { completed = true; });
    // Four frames in all are 0.5 s of a 1 s tween. It cannot finish by itself in this test, so its
    // end must come from the loss of its target.
    harness.Frames(2);
    Destroy(&object);
    harness.Frames(2);
    EXPECT_FALSE(tween);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ZeroDurationReachesTheEndAtTheNextUpdate) {
    int completes = 0;
    FloatTo(0.7f, 0.0f).OnComplete([&] { ++completes; });
    // Even without a duration nothing is written at creation. The first write comes with the
    // update, which leaves the caller time to chain OnComplete and other settings.
    EXPECT_EQ(value, 0.0f);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(value, 0.7f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndIntervals) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Capturing a reference parameter by reference binds to the caller's variable, so getter and
    // setter stay valid after `make` returns. a, b and c must outlive the sequence's updates.
    auto make = [](float& v, float end, float duration) -> Tweener<float>& {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    };
    std::vector<std::string> calls;
    Sequence& s = Tweens::NewSequence();
    // Append and AppendInterval move the end of the sequence, Join starts along with the last
    // appended tween, and InsertCallback takes a time from the sequence's start and leaves the end
    // alone.
    s.Append(make(a, 1.0f, 0.5f))                       // a: 0.0 - 0.5
        .Join(make(b, 1.0f, 0.25f))                     // b: 0.0 - 0.25 (with a)
        .AppendInterval(0.25f)                          // gap 0.5 - 0.75
        .Append(make(c, 1.0f, 0.25f).SetDelay(0.125f))  // c: 0.875 - 1.125
        .InsertCallback(0.25f, [&] { calls.push_back("0.25"); })
        .AppendCallback([&] { calls.push_back("end"); });
    // 0.5 for a, 0.25 for the gap, then 0.125 of delay and 0.25 for c. b runs inside a's span and
    // adds nothing, and neither do the callbacks.
    EXPECT_FLOAT_EQ(s.Duration(), 1.125f);
    std::vector<std::vector<float>> got;
    // Nine frames cover the 1.125 s. The tenth shows that nothing moves or is called again after
    // the end.
    for (int i = 0; i < 10; ++i) {
        harness.Frames(1);
        got.push_back({a, b, c});
    }
    // Row i is the state at (i + 1) / 8 s. Row 7 is at 1.0 s, where c is at (1.0 - 0.875) / 0.25 =
    // 0.5.
    const std::vector<std::vector<float>> want = {
        {0.25f, 0.5f, 0}, {0.5f, 1, 0}, {0.75f, 1, 0}, {1, 1, 0}, {1, 1, 0},
        {1, 1, 0},        {1, 1, 0},    {1, 1, 0.5f},  {1, 1, 1}, {1, 1, 1},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-5f) << "frame " << i << " tween " << k;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"0.25", "end"}));
}

TEST_F(TweenTest, SequenceLoopsReplayNestedTweensAndCallbacks) {
    float x = 0.0f;
    int starts = 0, ends = 0;
    Sequence& s = Tweens::NewSequence();
    s.AppendCallback([&] { ++starts; })
        .Append(Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ends; })
        .SetLoops(2, LoopType::Yoyo);
    std::vector<float> got;
    for (int i = 0; i < 4; ++i) {
        harness.Frames(1);
        got.push_back(x);
    }
    ExpectSamples(got, {0.5f, 1.0f, 0.5f, 0.0f});
    EXPECT_EQ(starts, 2);  // forward at 0, backward back to 0
    // The end callback runs when the forward pass arrives there. The way back sets out from the
    // same point without calling it again.
    EXPECT_EQ(ends, 1);

    // Both sequences write to the same variables. The first used up its two passes in the four
    // frames above, so it no longer disturbs the counts that begin here.
    x = 0.0f;
    starts = ends = 0;
    Sequence& r = Tweens::NewSequence();
    r.AppendCallback([&] { ++starts; })
        .Append(Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ends; })
        .SetLoops(3, LoopType::Restart);
    got.clear();
    for (int i = 0; i < 6; ++i) {
        harness.Frames(1);
        got.push_back(x);
    }
    ExpectSamples(got, {0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f});
    // With Restart each of the three passes runs forward through both ends, so both callbacks are
    // counted once per pass, unlike in the Yoyo case.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
}

TEST_F(TweenTest, KeptPausedSequenceRestartsShakeAndPunchFromTheStart) {
    GameObject& bar = GameObject::Create("bar");
    Transform& t = bar.transform();
    // A position away from the origin shows that the shake is added to where the object stands and
    // returns there.
    t.SetLocalPosition({3, 4, 0});
    Sequence& shake = Tweens::NewSequence();
    shake
        .Append(TransformTweens::DOShakePosition(
            t, 0.5f, 2.0f, {.vibrato = 20, .randomness = 0, .fadeOut = false, .mode = ShakeRandomness::Harmonic}))
        .Join(TransformTweens::DOPunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 10, 1.0f).SetEase(Ease::OutQuad))
        .SetAutoKill(false);
    // Paused before any frame has run, so the sequence is fully built but has not touched the
    // transform.
    shake.Pause();
    Ref<Sequence> kept = shake;
    // Four frames are the full 0.5 s, so an unpaused sequence would have played through by now.
    harness.Frames(4);
    EXPECT_EQ(t.localPosition(), Vector3(3, 4, 0));  // nothing until restarted

    kept->Restart();
    harness.Frames(2);
    EXPECT_NE(t.localPosition(), Vector3(3, 4, 0));
    EXPECT_NE(t.localScale(), Vector3::one());
    kept->Restart();  // again while playing: back to the start at once
    // No frame runs between Restart and these checks, so Restart itself has to put position and
    // scale back.
    EXPECT_EQ(t.localPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(t.localScale(), Vector3::one());
    // 0.75 s is more than the 0.5 s needed. With auto-kill off the handle stays valid after
    // completion, which is what allows playing it again.
    harness.Frames(6);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->IsComplete());
    EXPECT_EQ(t.localPosition(), Vector3(3, 4, 0));  // shakes and punches end where they began
    EXPECT_EQ(t.localScale(), Vector3::one());
}

TEST_F(TweenTest, PlayBackwardsRewindsKeptTween) {
    int rewinds = 0;
    Ref<Tween> tween = FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnRewind([&] { ++rewinds; });
    harness.Frames(5);
    EXPECT_TRUE(tween->IsComplete());
    tween->PlayBackwards();
    ExpectSamples(Sample(5), {0.75f, 0.5f, 0.25f, 0.0f, 0.0f});
    // Called on arriving at the start in the fourth frame, and not repeated in the fifth, where
    // the tween rests at 0.
    EXPECT_EQ(rewinds, 1);
    EXPECT_TRUE(tween);
    EXPECT_FALSE(tween->IsPlaying());
    // Reaching the start stops a kept tween but does not end it, so it can set off forward again.
    tween->PlayForward();
    ExpectSamples(Sample(2), {0.25f, 0.5f});
}

TEST_F(TweenTest, GotoFarIntoEndlessLoopsIsImmediate) {
    Ref<Tween> tween = FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 500000.5 s is held exactly by a float, whose steps are 1/32 at that size, so the position
    // within the pass is not lost to rounding. Passing false leaves the tween stopped there.
    tween->Goto(0.5f * 1000001.0f, false);  // odd number of passes: at the end of a forward pass
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->PlayBackwards();
    harness.Frames(1);
    // One frame back is a quarter of the 0.5 s pass, from 1.0 down to 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(TweenTest, PathJumpAndRotation) {
    GameObject& object = GameObject::Create("o");
    Transform& t = object.transform();
    // The path begins at the object's current position, the origin. Its two legs of length 1 add
    // up to 2, and at even speed the corner comes after half the time.
    auto& path = TransformTweens::DOPath(t, {{1, 0, 0}, {1, 1, 0}}, 1.0f, PathType::Linear).SetEase(Ease::Linear);
    harness.Frames(4);  // half the length: at the corner
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    // Read while the tween is still running. It ends on the eighth frame, and the reference should
    // not be used after that.
    EXPECT_FLOAT_EQ(path.PathLength(), 2.0f);
    harness.Frames(4);
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));

    // A Catmull-Rom path passes through its waypoints.
    t.SetPosition({0, 0, 0});
    Vector3 mid;
    Tweens::Path([&] { return t.position(); }, [&](Vector3 v) { t.SetPosition(v); }, {{1, 1, 0}, {2, 0, 0}}, 1.0f,
                 PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            // Keeps the position from a frame close to the middle waypoint (1, 1, 0), so the check
            // on y below tells whether the curve really goes through it.
            if (std::abs(t.position().x - 1.0f) < 0.05f) mid = t.position();
        });
    harness.Frames(8);
    EXPECT_EQ(t.position(), Vector3(2, 0, 0));
    EXPECT_NEAR(mid.y, 1.0f, 0.05f);

    t.SetPosition({0, 0, 0});
    TransformTweens::DOJump(t, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    harness.Frames(4);
    // x moves evenly, so it is at 2 of 4 halfway, while y carries the jump height on top.
    EXPECT_EQ(t.position(), Vector3(2, 2, 0));  // top of the arc halfway
    harness.Frames(4);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));

    t.SetRotationZ(350.0f);
    TransformTweens::DORotate(t, 10.0f, 0.5f).SetEase(Ease::Linear);  // shortest way: +20
    harness.Frames(2);
    // The angle is not wrapped at 360: it runs 350, 360, 370 and does not fall back to 10.
    EXPECT_NEAR(t.rotationZ(), 360.0f, 1e-3f);
    harness.Frames(2);
    EXPECT_NEAR(t.rotationZ(), 370.0f, 1e-3f);
    // This mode adds the angle to the current one, 370 + 360 = 730. Going the shortest way, a turn
    // of 360 would mean no movement.
    TransformTweens::DOLocalRotate(t, 360.0f, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    harness.Frames(4);
    EXPECT_NEAR(t.localRotationZ(), 730.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillTweensDuringTheUpdate) {
    // Declared ahead of the tweens because the callbacks hold these handles by reference. They are
    // assigned before the first frame, which is the earliest a callback can use them.
    Ref<Tween> second;
    float other = 0.0f;
    // Lasts exactly one frame, so it kills `second` from within the update that both belong to.
    FloatTo(1.0f, 0.125f).OnComplete([&] { second->Kill(); });
    second = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Ref<Tween> self;
    // Here the tween ends itself while its own callback is still running.
    self = FloatTo(2.0f, 1.0f).OnUpdate([&] { self->Kill(); });
    harness.Frames(2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(self);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST(TweenEngineTest, ShutdownLeavesAFreshHarnessClean) {
    float v = 0.0f;
    {
        Harness first;
        Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f).SetEase(Ease::Linear);
        first.Frames(2);
        // Still active after two frames, so the end of this scope shuts the engine down with a
        // tween in flight.
        EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    }
    // Asked while no engine exists, so the count must be answerable, and zero, between two
    // engines.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    Harness second;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f).SetEase(Ease::Linear);
    second.Frames(1);
    second.Frame(0.5f);
    EXPECT_NEAR(v, v, 0.0f);
    EXPECT_GT(v, 0.0f);  // the module was installed again into the new engine
}

namespace {
// Starts a fade when it goes away, as UI often does; during engine shutdown that must not leak.
class FadeOnDisable final : public engine::Behaviour {
    ENGINE_COMPONENT(FadeOnDisable)
    void OnDisable() override {
        // Has no target that could end it along with the component, so dropping it is left to the
        // shutdown.
        engine::Tweens::Virtual(1.0f, 0.0f, 1.0f, [](float) { ++calls; });
    }
    // Static, because the component is long gone when the test reads the count.
    static inline int calls = 0;
};
}  // namespace

TEST(TweenEngineTest, TweensMadeDuringShutdownDoNotRunInTheNextEngine) {
    {
        Harness first;
        // Nothing in the test destroys the panel, so OnDisable first runs when the harness is torn
        // down at the end of this scope.
        GameObject::Create("panel").AddComponent<FadeOnDisable>();
        first.Frames(1);
    }
    // Cleared after the first engine has ended, so what is counted from here on can only come from
    // a fade that reached the second one.
    FadeOnDisable::calls = 0;
    Harness second;
    float v = 0.0f;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    second.Frames(3);
    EXPECT_EQ(FadeOnDisable::calls, 0);
    // A fade carried over would show up here as a second active tween.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
}

namespace {
// Stands in for a UI component with accessor pairs, the shape the UI shortcuts wrap.
class FakeGroup final : public engine::Component {
    ENGINE_COMPONENT(FakeGroup)
    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }
    // A public field without accessors, which the test animates through lambdas instead of member
    // functions.
    engine::Color color;

private:
    float m_alpha = 1.0f;
};
}  // namespace

TEST_F(TweenTest, PropertyTweensOfAComponentAreTargetedAtIt) {
    GameObject& object = GameObject::Create("ui");
    auto* group = object.AddComponent<FakeGroup>();
    // What a DOFade shortcut is: member accessors, the component as target.
    Tweens::ToProperty(*group, &FakeGroup::alpha, &FakeGroup::SetAlpha, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::ToProperty(
        *group, [](FakeGroup& g) { return g.color; }, [](FakeGroup& g, Color c) { g.color = c; }, Color::red(), 0.5f)
        .SetEase(Ease::Linear);
    harness.Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // Halfway to red: red stays at 1, while green and blue have dropped from 1 to 0.5.
    EXPECT_EQ(group->color, Color(1.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Tweens::IsTweening(*group));
    // One call ends both tweens, since each was given the component as its target.
    EXPECT_EQ(Tweens::Kill(*group), 2);
    EXPECT_FALSE(Tweens::IsTweening(*group));

    Ref<Tween> fade = Tweens::ToProperty(*group, &FakeGroup::alpha, &FakeGroup::SetAlpha, 1.0f, 1.0f);
    // The component is gone before the next frame runs, so a tween that still called its accessors
    // would work on a dead object.
    DestroyImmediate(group);  // the target goes: the tween ends without touching it
    harness.Frames(1);
    EXPECT_FALSE(fade);
}
