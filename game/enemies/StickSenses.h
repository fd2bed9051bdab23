#pragma once

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

/// What the stick fighters' boxes react to: the player's own body (tagged "Player" and carrying
/// a Player).
class StickSenses {
public:
    static bool IsPlayer(const engine::Collider2D& other);
};

}  // namespace game
