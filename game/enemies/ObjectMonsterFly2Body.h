#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFly2;

/// The chasing flyer's body: a live player touching it loses the flyer's contact damage, with
/// the body's own name as the damage source, while the flyer lives.
class ObjectMonsterFly2Body final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFly2Body)

    /// The flyer this body belongs to (a touch hurts the player).
    engine::Ref<ObjectMonsterFly2> _monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
