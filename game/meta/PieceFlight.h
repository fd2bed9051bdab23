#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

/// Weapon pieces just won flying into the piece counter of a wheel popup: one copy of the
/// piece icon per piece, a tenth of a second apart, each growing in, curving to the counter,
/// swelling out and counting one up as it lands.
class PieceFlight {
public:
    PieceFlight() = delete;

    static constexpr float START_WAIT = 0.2f;
    static constexpr float PIECE_INTERVAL = 0.1f;
    static constexpr float APPEAR_SECONDS = 0.2f;
    static constexpr float FLIGHT_SECONDS = 0.8f;
    static constexpr float VANISH_SECONDS = 0.5f;
    static constexpr float END_WAIT = 1.0f;
    static constexpr float APPEAR_SCALE = 2.0f;
    static constexpr float VANISH_SCALE = 1.5f;
    /// The curve's middle point lies this far right and up of the icon, in the popup's units
    /// (a hundred to a world unit).
    static constexpr float BEND = 100.0f;

    /// The icon copied, where the copies fly (the popup: they are made in it) and where they
    /// land; on real time when `realTime` (a paused level).
    struct Parts {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Transform> parent;
        engine::Ref<engine::Transform> target;
        bool realTime = false;
    };
    /// Writes the piece counter: the value, the pieces needed, and whether to count up to it
    /// (false: show it at once).
    using Counter = std::function<void(int value, int total, bool count)>;

    /// The flight of `pieces` pieces of `weapon`, which the player holds already (the counter
    /// starts at the count before them). Ends 1.1 s after the last copy set off.
    static engine::Routine Fly(Parts parts, int weapon, int pieces, Counter counter);
};

}  // namespace game
