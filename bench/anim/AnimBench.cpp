/*
 * Measures the per-frame cost of two kinds of animation, float tweens and skeletal animation, at
 * two load sizes apiece taken from the benchmark argument. Both benchmarks build their load
 * outside the timed loop and then advance it by a fixed 1/60 s per iteration. Items are counted as
 * iterations times load size, so the reported rate is per tween or per skeleton. The tweens live
 * in the shared TweenManager, while the skeletons and their states are locals of their benchmark.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"

using namespace engine;

// One frame of a busy level's tweens: N endless yoyo float tweens advanced once.
static void BM_TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        // The tween's lambdas keep this pointer, so values must not be resized while the tweens
        // live.
        float* v = &values[static_cast<size_t>(i)];
        // Durations run from 0.5 s at i = 0 to 1.499 s at i = 999, so the yoyo turns spread over
        // many frames instead of falling together.
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        ++Time::frameCount;
        TweenManager::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // The manager outlives this function, so the tweens must go before values does; left in place
    // they would also add to the next size's load.
    TweenManager::Instance().Clear();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// One frame of N skeletons firing: a looping animation with two events, advanced and posed.
static void BM_SkeletonFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto data = std::make_shared<SkeletonData>("bench");
    data->AddBone(BoneData{"root"});
    BoneData gun{"gun"};
    gun.parentIndex = 0;
    data->AddBone(gun);
    SkeletalAnimation& fire = data->AddAnimation("fire", 0.5f);
    SkeletonEvent begin;
    begin.name = "begin";
    begin.time = 0.1f;
    fire.AddEvent(begin);
    SkeletonEvent repeat;
    repeat.name = "repeat";
    repeat.time = 0.45f;
    fire.AddEvent(repeat);
    SkeletalAnimation::BoneTimeline timeline;
    // Bone 1 is the gun, the second bone added; root is 0.
    timeline.boneIndex = 1;
    timeline.translate = {{0.0f, 0.0f, 0.0f}, {0.1f, -0.1f, 0.0f}, {0.3f, 0.0f, 0.0f}};
    fire.AddBoneTimeline(timeline);
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    int events = 0;
    for (int i = 0; i < count; ++i) {
        skeletons.push_back(std::make_unique<Skeleton>(data));
        states.push_back(std::make_unique<AnimationState>(data));
        states.back()->event.AddCallback(&events, std::function<void(TrackEntry&, const SkeletonEvent&)>(
                                                      [&events](TrackEntry&, const SkeletonEvent&) { ++events; }));
        states.back()->SetAnimation(0, "fire", true);
    }
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            states[static_cast<size_t>(i)]->Update(1.0f / 60.0f);
            states[static_cast<size_t>(i)]->Apply(*skeletons[static_cast<size_t>(i)]);
        }
    }
    benchmark::DoNotOptimize(events);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SkeletonFrame)->Arg(50)->Arg(500);
