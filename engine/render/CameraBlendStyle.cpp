/*
 * Turns the elapsed fraction of a blend into its weight; every curve but Cut runs from 0 at the
 * start to 1 at the end.
 */
#include "engine/render/CameraBlendStyle.h"

#include "engine/core/Mathf.h"

namespace engine {

float BlendWeight(CameraBlendStyle style, float t) {
    // Without the clamp a fraction of 2 would give HardIn a weight of 8.
    t = Mathf::Clamp01(t);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::HardIn:
            return t * t * t;
        case CameraBlendStyle::HardOut:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case CameraBlendStyle::Linear:
            return t;
    }
    // Reached only by a number outside the enum, which then blends linearly.
    return t;
}

}  // namespace engine
