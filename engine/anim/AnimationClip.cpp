/*
 * Builds a clip whose length covers its longest curve and whose events stay in time order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, ClipWrapMode wrapMode)
    : m_name(std::move(name)), m_length(std::max(length, 0.0f)), m_wrapMode(wrapMode) {}

void AnimationClip::AddCurve(std::string path, std::string property, AnimationCurve curve) {
    // A curve can only lengthen the clip: length 1 with a last key at 1.5 gives 1.5.
    m_length = std::max(m_length, curve.endTime());
    m_bindings.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(ClipEvent event) {
    // upper_bound puts equal-time events in insertion order.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

}  // namespace engine
