#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectStick1;

/// The attack box of the staff fighter: the player entering it is swung at; leaving it ends the swings.
class ObjectStick1AttackRange final : public engine::Component {
    ENGINE_COMPONENT(ObjectStick1AttackRange)

    /// The fighter this range belongs to (told when the player is in reach).
    engine::Ref<ObjectStick1> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
