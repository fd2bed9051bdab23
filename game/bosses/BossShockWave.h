#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

/// The shock wave that a boss's landing or slam sends along the floor. Its pieces are the first
/// `count` children of each holder (a holder per side, or one); each piece carries a trigger
/// that a contact relay passes to its boss. Piece i of every holder lights 0.2 i s into the wave
/// (shown, its collider armed, the clip played there, the camera shaken once for the row), can
/// hurt for 0.1 s, and goes out at 0.5 (i + 1) s; a second after the last piece lit, every child
/// of the holders is hidden. The clip is heard `hearing` units away. The wave runs on whichever
/// host starts it.
class BossShockWave {
public:
    static constexpr double LIGHT_GAP = 0.2;
    static constexpr double HURT_SECONDS = 0.1;
    static constexpr double LIFE_STEP = 0.5;
    static constexpr double LINGER = 1.0;
    static constexpr float HEARING = 20.0f;

    using Holders = std::vector<engine::Ref<engine::Transform>>;

    static engine::Routine Run(Holders holders, int count, std::string clip, float hearing = HEARING);
    /// Hides every child of the holders.
    static void Hide(const Holders& holders);
};

}  // namespace game
