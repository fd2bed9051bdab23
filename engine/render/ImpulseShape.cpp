/*
 * Evaluates the predefined impulse curves, each by its own formula.
 */
#include "engine/render/ImpulseShape.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

float ImpulseShapeValue(ImpulseShape shape, float t) {
    if (t < 0.0f || t >= 1.0f) return 0.0f;
    const float pi = Mathf::PI;
    switch (shape) {
        case ImpulseShape::Recoil: {
            const float rise = 0.1f;
            if (t < rise) return t / rise;
            // Falls quadratically from 1 after the rise: at t = 0.55, u is 0.5 and the result
            // 0.25.
            float u = 1.0f - (t - rise) / (1.0f - rise);
            return u * u;
        }
        case ImpulseShape::Bump:
            return std::sin(pi * t);
        case ImpulseShape::Explosion: {
            float decay = (1.0f - t) * (1.0f - t);
            // Starts at full strength and swings through four whole cycles.
            return decay * std::cos(2.0f * pi * 4.0f * t);
        }
        case ImpulseShape::Rumble: {
            const float edge = 0.1f;
            float envelope = t < edge ? t / edge : (t > 1.0f - edge ? (1.0f - t) / edge : 1.0f);
            // The weights add up to 1, which keeps the wave within -1 to 1.
            float wave = 0.6f * std::sin(2.0f * pi * 13.0f * t) + 0.4f * std::sin(2.0f * pi * 7.3f * t + 1.0f);
            return envelope * wave;
        }
        case ImpulseShape::Custom:
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace engine
