#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterShooterAcid;

/// The turret's body part: the player entering its trigger is hurt by the turret's contact
/// damage, reported under the body part's name.
class ObjectMonsterShooterAcidBody : public engine::Component {
    ENGINE_COMPONENT(ObjectMonsterShooterAcidBody)

    /// The turret this body belongs to (a touch hurts the player).
    engine::Ref<ObjectMonsterShooterAcid> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
