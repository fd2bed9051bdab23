#pragma once

namespace engine {
class Transform;
}

namespace game {

class Player;

/// How movers carry a rider: the rider becomes a child of the mover, keeping its world
/// position, with its body's interpolation off; on release the player goes back under the
/// parent it had when created, at unit scale (its facing kept) and zero local rotation.
class ObjectCarrier {
public:
    ObjectCarrier() = delete;

    /// Re-parents `rider` under `carrier` unless it is already there.
    static void Carry(engine::Transform& rider, engine::Transform& carrier);
    /// Puts the player back under its own parent.
    static void Release(Player& player);
};

}  // namespace game
