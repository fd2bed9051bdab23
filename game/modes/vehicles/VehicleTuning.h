#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class Component;
}

namespace game {

/// The checks of the values the vehicle modes run on, made when their objects load. A distance,
/// a duration or a speed of zero or less would make a ride or a flight infinitely fast or never
/// end, so it is refused with a log line naming the object and the field, and a default is used.
class VehicleTuning {
public:
    VehicleTuning() = delete;

    /// `value` when it is above 0, else `fallback`.
    static float Positive(float value, float fallback, const engine::Component& owner, const char* field);
    /// `value` when it is 0 or more (a delay), else 0.
    static float NotNegative(float value, const engine::Component& owner, const char* field);
    /// A path of at least two points whose length in x and y is above 0: a shorter one becomes
    /// its first point (or `start`) and a point `fallbackLength` to its right.
    static void PathWithLength(std::vector<engine::Vector3>& path, engine::Vector3 start, float fallbackLength,
                               const engine::Component& owner, const char* field);
    /// The sum of the distances in x and y between consecutive points (0 below two points).
    static float PathLength(const std::vector<engine::Vector3>& path);
};

}  // namespace game
