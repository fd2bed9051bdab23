#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// The playing state of one clip of a LegacyAnimation: its time (seconds; keeps growing past the
/// end for loops), speed and whether it plays.
class LegacyClipState {
public:
    explicit LegacyClipState(std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return m_clip->name(); }
    const AnimationClip& clip() const { return *m_clip; }
    float length() const { return m_clip->length(); }

    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    /// True while the clip plays.
    bool enabled = false;
    ClipWrapMode wrapMode;

    /// time / length (passes played).
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);
    /// Where in the clip the pose is taken at `time`, after the wrap mode.
    float SampleTime() const;

private:
    std::shared_ptr<const AnimationClip> m_clip;
};

}  // namespace engine
