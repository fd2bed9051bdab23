#pragma once

#include "engine/core/Ref.h"
#include "game/bosses/BossDustTrail.h"

namespace game {

class ObjectBoss4;

/// A landing dust trail of boss 4 (see BossDustTrail).
class ObjectBoss4Trail final : public BossDustTrail {
    ENGINE_COMPONENT(ObjectBoss4Trail)

    // Editor fields.
    /// The boss whose landing raises this trail; its dust hurts by the boss's damage while it lives.
    engine::Ref<ObjectBoss4> m_boss;

    void Fields(engine::FieldVisitor& v) override;

protected:
    Owner owner() const override;
};

}  // namespace game
