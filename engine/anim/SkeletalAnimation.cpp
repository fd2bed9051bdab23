/*
 * Stores the keys and events of one animation in time order and reads values between keys. The Add
 * methods do the sorting, and both Sample overloads depend on it, because they take the first and
 * last key as the limits and search by halves in between.
 */
#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>

namespace engine {

SkeletalAnimation::SkeletalAnimation(std::string name, float duration)
    : m_name(std::move(name)), m_duration(std::max(duration, 0.0f)) {}

// A timeline counts even when its key lists are empty.
bool SkeletalAnimation::KeysBone(int boneIndex) const {
    return std::any_of(m_bones.begin(), m_bones.end(),
                       [boneIndex](const BoneTimeline& t) { return t.boneIndex == boneIndex; });
}

void SkeletalAnimation::AddEvent(SkeletonEvent event) {
    // upper_bound places the event after those of the same time, so simultaneous events stay in
    // the order they were added.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const SkeletonEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

void SkeletalAnimation::AddBoneTimeline(BoneTimeline timeline) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Keys may arrive in any order. The stable sort keeps keys of equal time as given, and the
    // last of them is the one interpolation starts from.
    std::stable_sort(timeline.translate.begin(), timeline.translate.end(), byTime);
    std::stable_sort(timeline.rotate.begin(), timeline.rotate.end(), byTime);
    std::stable_sort(timeline.scale.begin(), timeline.scale.end(), byTime);
    m_bones.push_back(std::move(timeline));
}

void SkeletalAnimation::AddAttachmentTimeline(AttachmentTimeline timeline) {
    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                     [](const AttachmentKey& a, const AttachmentKey& b) { return a.time < b.time; });
    m_attachments.push_back(std::move(timeline));
}

float SkeletalAnimation::Sample(const std::vector<FloatKey>& keys, float time, float fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave only times strictly between the first and last key, so `next` is
    // neither begin nor end and the key before it exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const FloatKey& k) { return t < k.time; });
    const FloatKey& b = *next;
    const FloatKey& a = *(next - 1);
    float span = b.time - a.time;
    // With keys 10 at 1 s and 20 at 3 s, time 1.5 gives u = 0.25 and the value 12.5.
    float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * u;
}

SkeletalAnimation::PairKey SkeletalAnimation::Sample(const std::vector<PairKey>& keys, float time, PairKey fallback) {
    if (keys.empty()) return fallback;
    // Outside the keys the result is the end key with its own time, while between keys it carries
    // the time asked for.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const PairKey& k) { return t < k.time; });
    const PairKey& b = *next;
    const PairKey& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    return {time, a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
}

}  // namespace engine
