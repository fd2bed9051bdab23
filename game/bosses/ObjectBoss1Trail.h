#pragma once

#include "engine/core/Ref.h"
#include "game/bosses/BossDustTrail.h"

namespace game {

class ObjectBoss1;

/// A landing dust trail of boss 1 (see BossDustTrail).
class ObjectBoss1Trail final : public BossDustTrail {
    ENGINE_COMPONENT(ObjectBoss1Trail)

    // Editor fields.
    /// The boss whose landing raises this trail; its dust hurts by the boss's damage while it lives.
    engine::Ref<ObjectBoss1> m_boss;

    void Fields(engine::FieldVisitor& v) override;

protected:
    Owner owner() const override;
};

}  // namespace game
