#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace game {

/// The path of boss 5's gun sweep along the outline of its room: from just in front of the boss
/// forward along the floor, up the far wall, back along the ceiling and down the near wall, each
/// surface found with a ray, until the path is as long as the sweep.
class BossSweepPath {
public:
    BossSweepPath() = delete;

    /// What a sweep's outline depends on besides its ends.
    struct Sweep {
        /// The boss faces +x (the probes go right first).
        bool facingRight = true;
        /// This path is the right gun's (`del` shifts its closing end) or the left's (its start).
        bool rightGun = true;
        /// The spacing of the two guns, shifting one end of the path.
        float del = 0.0f;
        /// The boss's position: a path whose first probe finds nothing starts there.
        engine::Vector3 own;
        /// Layers of floor and walls.
        uint32_t groundMask = 0;
    };

    /// Most probes of a path: a bound for outlines whose segments come out vanishingly short.
    static constexpr int MAX_PROBES = 16;
    static constexpr float RAY_LENGTH = 1000.0f;

    /// The sweep path of `distance` from `startPos` (its first turn at `updatePos`).
    static std::vector<engine::Vector3> Outline(engine::Vector3 startPos, engine::Vector3 updatePos, float distance,
                                                const Sweep& sweep);
    /// The polyline's length plus the distance from its last point to endPoint.
    static float Length(const std::vector<engine::Vector3>& path, engine::Vector3 endPoint);
};

}  // namespace game
