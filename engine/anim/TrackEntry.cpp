#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"

namespace engine {

TrackEntry::TrackEntry(const SkeletalAnimation& animation, int trackIndex, bool loop_)
    : loop(loop_), animationEnd(animation.duration()), m_animation(&animation), m_trackIndex(trackIndex) {}

bool TrackEntry::isEmptyAnimation() const { return m_animation == &AnimationState::EmptyAnimation(); }

float TrackEntry::AnimationTime() const {
    float length = animationEnd - animationStart;
    if (loop) {
        if (length <= 0.0f) return animationStart;
        return std::fmod(trackTime, length) + animationStart;
    }
    return std::min(trackTime + animationStart, animationEnd);
}

bool TrackEntry::IsComplete() const { return trackTime + 1e-5f >= animationEnd - animationStart; }

}  // namespace engine
