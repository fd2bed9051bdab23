#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/bosses/ObjectBossChallenge3.h"

namespace game {

/// The hand of challenge boss 3 (the boss drives its animations): the player entering its
/// trigger is hurt by the boss's damage, with the hand's own name as the source, while the
/// boss fights (not dead or stopped).
class ObjectBossChallenge3Bullet : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBossChallenge3Bullet)

    // Editor fields.
    /// The boss whose row placed this hand; a player it touches is hurt by the boss's damage while it lives.
    engine::Ref<ObjectBossChallenge3> m_boss;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
