#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bench_levels {

class PlayedGame;

/// A crowd placed into a level being played: ground walkers from the shipped prefab, dropped
/// over the 40 units ahead of the player, and monster bullets crossing above them, three for
/// every five walkers (a bullet that ends is fired again, so the load stays). The player takes no
/// damage and the walkers withstand the player's shots, so neither the player's death (which
/// would start the level again without the crowd) nor the player's fire ends the load; the
/// player is moved to the layer that monsters and their bullets pass.
class StressLoad {
public:
    StressLoad(PlayedGame& game, int walkers);
    /// Fires again the bullets that ended.
    void Refill();
    int walkers() const { return m_walkers; }
    int bullets() const { return m_bullets; }

private:
    float X(int i, int n) const;
    engine::Ref<engine::GameObject> Fire(int i);

    float m_left = 0.0f;
    float m_ground = 0.0f;
    int m_walkers = 0;
    int m_bullets = 0;
    engine::Ref<engine::Transform> m_point;
    std::vector<engine::Ref<engine::GameObject>> m_live;
};

}  // namespace bench_levels
