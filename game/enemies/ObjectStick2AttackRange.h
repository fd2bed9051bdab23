#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectStick2;

/// The attack box of the gunner stick: the player entering it is shot at; leaving it ends the bursts.
class ObjectStick2AttackRange final : public engine::Component {
    ENGINE_COMPONENT(ObjectStick2AttackRange)

    /// The gunner this range belongs to (told when the player is in reach).
    engine::Ref<ObjectStick2> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
