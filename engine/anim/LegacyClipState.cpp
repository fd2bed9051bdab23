/*
 * Maps a clip's running time to the point where its curves are sampled.
 */
#include "engine/anim/LegacyClipState.h"

#include <algorithm>
#include <cmath>

namespace engine {

// wrapMode is declared before m_clip and so is initialized first, while `clip` is still set.
// Swapping the declarations would read a moved-from pointer. The clip must not be null.
LegacyClipState::LegacyClipState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode()), m_clip(std::move(clip)) {}

float LegacyClipState::normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }

void LegacyClipState::SetNormalizedTime(float normalized) { time = normalized * length(); }

float LegacyClipState::SampleTime() const {
    float l = length();
    if (l <= 0.0f) return 0.0f;
    switch (wrapMode) {
        case ClipWrapMode::Loop: {
            float t = std::fmod(time, l);
            return t < 0.0f ? t + l : t;
        }
        case ClipWrapMode::PingPong: {
            // With length 0.5, time 0.7 is on the way back and gives 0.3.
            float t = std::fmod(std::abs(time), 2.0f * l);
            return t > l ? 2.0f * l - t : t;
        }
        case ClipWrapMode::Once:
        case ClipWrapMode::ClampForever:
            return std::clamp(time, 0.0f, l);
    }
    return 0.0f;
}

}  // namespace engine
