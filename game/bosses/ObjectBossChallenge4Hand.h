#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectBossChallenge4;

/// The hit box of challenge boss 4's punching hand (its collider is on only while a punch plays):
/// the player entering it is hurt by the boss's damage, with the hand's own name as the source,
/// while the boss lives.
class ObjectBossChallenge4Hand final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBossChallenge4Hand)

    // Editor fields.
    /// The boss whose hand this is.
    engine::Ref<ObjectBossChallenge4> m_boss;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
