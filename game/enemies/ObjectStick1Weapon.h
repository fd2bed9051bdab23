#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectStick1;

/// The staff's hit box: the player entering it while it is live is hurt by the fighter's damage, reported under the hit
/// box's name.
class ObjectStick1Weapon final : public engine::Component {
    ENGINE_COMPONENT(ObjectStick1Weapon)

    /// The fighter this weapon belongs to (its hit hurts the player).
    engine::Ref<ObjectStick1> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
