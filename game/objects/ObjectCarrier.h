#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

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

    /// Carries a walking monster. Its usual parent and scale are the ones it had when a mover
    /// first took it; a monster that is not under its usual parent (another mover has it) is
    /// left alone.
    static void CarryMonster(engine::Transform& rider, engine::Transform& carrier);
    /// Puts a monster carried by `carrier` back under its usual parent at its usual scale, with
    /// its interpolation on. False when `carrier` does not carry it.
    static bool ReleaseMonster(engine::Transform& rider, const engine::Transform& carrier);
    /// Forgets every monster's usual parent and scale, as at start-up.
    static void ResetStatics();

private:
    struct MonsterHome {
        engine::Ref<engine::Transform> body;
        engine::Ref<engine::Transform> parent;
        engine::Vector3 scale;
    };
    static MonsterHome& HomeOf(engine::Transform& rider);

    static inline std::vector<MonsterHome> s_monsterHomes;
};

}  // namespace game
