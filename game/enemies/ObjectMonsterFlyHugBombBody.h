#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFlyHugBomb;

/// The hugging bomb's body: a live player touching it loses the hug bomb's contact damage, with
/// the body's own name as the damage source, unless the same touch already hurt through the
/// hug bomb's own trigger.
class ObjectMonsterFlyHugBombBody final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFlyHugBombBody)

    /// The flyer this body belongs to (a touch hurts the player).
    engine::Ref<ObjectMonsterFlyHugBomb> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
