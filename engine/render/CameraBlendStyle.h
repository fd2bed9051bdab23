#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

/// The curve of a blend between two virtual cameras.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6 };
inline EnumNameTable EnumNamesOf(CameraBlendStyle) {
    static constexpr EnumName names[] = {
        {"Cut", CameraBlendStyle::Cut},       {"EaseInOut", CameraBlendStyle::EaseInOut},
        {"EaseIn", CameraBlendStyle::EaseIn}, {"EaseOut", CameraBlendStyle::EaseOut},
        {"HardIn", CameraBlendStyle::HardIn}, {"HardOut", CameraBlendStyle::HardOut},
        {"Linear", CameraBlendStyle::Linear}};
    return {names};
}

/// Progress of a blend of this style after the fraction t (0..1) of its time.
float BlendWeight(CameraBlendStyle style, float t);

}  // namespace engine
