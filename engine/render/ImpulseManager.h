#pragma once

#include <functional>

#include "engine/core/Vector3.h"

namespace engine {

/// The camera impulses going on: each has a start time, a duration, a shape (a function of the
/// fraction of its duration) and a velocity that scales it. Listeners read the sum at their
/// position. Impulses run on game time (they pause with the time scale) unless
/// ignoreTimeScale is set.
class ImpulseManager {
public:
    struct Impulse {
        Vector3 position;
        /// Displacement at the shape's peak (the source's velocity times the force).
        Vector3 velocity;
        float duration = 0.2f;
        /// Displacement factor at the fraction t (0..1) of the duration.
        std::function<float(float)> shape;
        /// Beyond this distance from `position` the impulse is not felt; 0: felt everywhere.
        float dissipationDistance = 0.0f;
        double startTime = 0.0;
    };

    static inline bool ignoreTimeScale = false;

    /// Starts an impulse now.
    static void Add(Impulse impulse);
    /// Sum of the impulses felt at a point (ignoring z when use2DDistance); drops ended ones.
    static Vector3 GetImpulseAt(Vector3 listener, bool use2DDistance = true);
    /// Impulses not yet over.
    static int activeCount();
    /// Stops every impulse at once.
    static void Clear();
    /// The clock impulses run on, seconds.
    static double Now();
};

}  // namespace engine
