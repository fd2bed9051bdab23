#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimationState.h"

namespace engine {

TrackEntry::TrackEntry(const SkeletalAnimation& animation, int trackIndex, bool loop_)
    : loop(loop_), animationEnd(animation.duration()), m_animation(&animation), m_trackIndex(trackIndex) {}

bool TrackEntry::isEmptyAnimation() const { return m_animation == &AnimationState::EmptyAnimation(); }

namespace {

// std::fmod(time, length) for length > 0, whose answer is exact. For a clock of fewer than
// 2^24 lengths it is worked out in double. A clock under one length is its own rest; above,
// both floats are whole multiples of the length's last bit, so a quotient that is not whole
// lies at least 2^-24 from any whole number while the division errs by less than 2^-29: the
// whole passes are exact, and so are their product with the length and the rest. Other
// clocks go to std::fmod.
float LoopedTime(float time, float length) {
    if (!(time >= 0.0f && time < length * 16777216.0f)) return std::fmod(time, length);
    const double t = time;
    const double l = length;
    return static_cast<float>(t - static_cast<double>(static_cast<int64_t>(t / l)) * l);
}

}  // namespace

float TrackEntry::AnimationTime() const {
    float length = animationEnd - animationStart;
    if (loop) {
        if (length <= 0.0f) return animationStart;
        return LoopedTime(trackTime, length) + animationStart;
    }
    return std::min(trackTime + animationStart, animationEnd);
}

bool TrackEntry::IsComplete() const { return trackTime + 1e-5f >= animationEnd - animationStart; }

}  // namespace engine
