#pragma once

namespace engine {

/// The curve of a blend between two virtual cameras.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6 };

/// Progress of a blend of this style after the fraction t (0..1) of its time.
float BlendWeight(CameraBlendStyle style, float t);

}  // namespace engine
