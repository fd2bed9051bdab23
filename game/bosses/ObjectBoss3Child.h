#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/bosses/ObjectBoss3.h"

namespace game {

/// A contact part of boss 3: the player entering its trigger is hurt by the boss's damage, with
/// the part's own name as the source, unless the boss is dead or stopped.
class ObjectBoss3Child final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss3Child)

    // Editor fields.
    /// The boss this part belongs to; a player touching it is hurt by the boss's damage while it lives.
    engine::Ref<ObjectBoss3> m_boss;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Hurts the player touching `other` on behalf of `boss` (shared with the hands).
    static void HurtPlayer(const ObjectBoss3* boss, engine::Collider2D& other, const std::string& source);
};

}  // namespace game
