#pragma once

#include "engine/core/Vector2.h"
#include "game/enemies/MonsterStraightBullet.h"

namespace game {

/// The walking shooter's bullet: a straight monster bullet heard up to 10 units away, which
/// also ends once it leaves the level's bounds.
class ObjectMonsterShootBullet final : public MonsterStraightBullet {
    ENGINE_COMPONENT(ObjectMonsterShootBullet)

    static constexpr float HEARING_DISTANCE = 10.0f;

    ObjectMonsterShootBullet() : MonsterStraightBullet(HEARING_DISTANCE, true) {}

    void Update() override;

    /// Arms the bullet: faces `direction` and starts flying at `speed` units a second.
    void Init(int damage, engine::Vector2 direction, float speed);
    /// Ends the flight (once) and removes the bullet after its impact.
    void EndFlight();
};

}  // namespace game
