#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonEvent.h"

namespace engine {

/// One animation of a skeleton's data: its length, the keyed bone poses and slot attachments,
/// and the named events at their times (sorted by time). Bone keys are offsets from the setup
/// pose (translation and rotation added, scale multiplied); values between keys are linear.
class SkeletalAnimation {
public:
    struct FloatKey {
        float time = 0.0f;
        float value = 0.0f;
    };
    struct PairKey {
        float time = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    /// The keys of one bone.
    struct BoneTimeline {
        int boneIndex = 0;
        std::vector<PairKey> translate;
        std::vector<FloatKey> rotate;
        std::vector<PairKey> scale;
    };
    /// Which key a slot shows from each time on ("" hides the slot).
    struct AttachmentKey {
        float time = 0.0f;
        std::string name;
    };
    struct AttachmentTimeline {
        int slotIndex = 0;
        std::vector<AttachmentKey> keys;
    };

    SkeletalAnimation(std::string name, float duration);

    const std::string& name() const { return m_name; }
    /// Length in seconds.
    float duration() const { return m_duration; }
    /// The events keyed in this animation, by time.
    const std::vector<SkeletonEvent>& events() const { return m_events; }
    const std::vector<BoneTimeline>& boneTimelines() const { return m_bones; }
    const std::vector<AttachmentTimeline>& attachmentTimelines() const { return m_attachments; }
    /// True when a bone timeline keys this bone.
    bool KeysBone(int boneIndex) const;

    void AddEvent(SkeletonEvent event);
    void AddBoneTimeline(BoneTimeline timeline);
    void AddAttachmentTimeline(AttachmentTimeline timeline);
    void SetDuration(float duration) { m_duration = duration; }

    /// Linear sample of float keys at `time` (clamped to the keys).
    static float Sample(const std::vector<FloatKey>& keys, float time, float fallback);
    /// Linear sample of pair keys at `time`.
    static PairKey Sample(const std::vector<PairKey>& keys, float time, PairKey fallback);

private:
    std::string m_name;
    float m_duration;
    std::vector<SkeletonEvent> m_events;
    std::vector<BoneTimeline> m_bones;
    std::vector<AttachmentTimeline> m_attachments;
};

}  // namespace engine
