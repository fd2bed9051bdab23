#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

/// The shape of a camera impulse over its duration.
enum class ImpulseShape {
    /// The source's own curve of key points.
    Custom = 0,
    /// A quick kick that returns slowly.
    Recoil = 1,
    /// One smooth push out and back.
    Bump = 2,
    /// A sudden kick that shakes back and forth and dies away.
    Explosion = 3,
    /// A sustained shudder with a soft start and end.
    Rumble = 4,
};
inline EnumNameTable EnumNamesOf(ImpulseShape) {
    static constexpr EnumName names[] = {{"Custom", ImpulseShape::Custom},
                                         {"Recoil", ImpulseShape::Recoil},
                                         {"Bump", ImpulseShape::Bump},
                                         {"Explosion", ImpulseShape::Explosion},
                                         {"Rumble", ImpulseShape::Rumble}};
    return {names};
}

/// Displacement factor of a predefined shape at the fraction t (0..1) of its duration; 0 at
/// and after the end.
float ImpulseShapeValue(ImpulseShape shape, float t);

}  // namespace engine
