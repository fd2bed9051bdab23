#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectBoss4;

/// The hit box of boss 4's punching hand (its collider is on only while a punch plays): the
/// player entering it is hurt by the boss's damage, with the hand's own name as the source, while
/// the boss lives.
class ObjectBoss4Hand final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss4Hand)

    // Editor fields.
    /// The boss whose punch this is; a player it touches is hurt by the boss's damage while it lives.
    engine::Ref<ObjectBoss4> m_boss;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
