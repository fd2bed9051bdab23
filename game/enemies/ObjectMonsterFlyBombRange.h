#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class ObjectMonsterFlyBomb;
class PlayerCharacter;

/// The kamikaze flyer's follow range: a live motorbike rider, or a live player (on foot or carried
/// by the helicopter), entering it switches the range off and starts the chase; the range comes
/// back on when the chase gives up.
class ObjectMonsterFlyBombRange final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFlyBombRange)

    /// The flyer this range belongs to.
    engine::Ref<ObjectMonsterFlyBomb> m_monster;
    engine::Ref<engine::Collider2D> m_collider;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The rider, found through its body or a wheel.
    void DetectMoto(engine::Collider2D& other);
    void DetectHelicopter(engine::Collider2D& other);

private:
    void Chase(PlayerCharacter* target);
};

}  // namespace game
