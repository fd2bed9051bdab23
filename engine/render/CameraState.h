#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// Where a (virtual) camera looks from and how much it shows.
struct CameraState {
    Vector3 position;
    /// Half the view height in world units.
    float orthographicSize = 5.0f;

    /// The state part way (t in 0..1) from a to b.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::Lerp(a.position, b.position, t),
                a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t};
    }
};

}  // namespace engine
