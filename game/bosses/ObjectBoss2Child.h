#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/bosses/ObjectBoss2.h"

namespace game {

/// A damaging part of boss 2 (the ground hand of its slam): the player entering its trigger is
/// hurt by the boss's damage, with the part's own name as the source, while the boss lives.
class ObjectBoss2Child final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss2Child)

    // Editor fields.
    /// The boss this part belongs to; a player touching it is hurt by the boss's damage while it lives.
    engine::Ref<ObjectBoss2> m_boss;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
