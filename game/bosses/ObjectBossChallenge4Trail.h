#pragma once

#include "engine/core/Ref.h"
#include "game/bosses/BossDustTrail.h"

namespace game {

class ObjectBossChallenge4;

/// A landing dust trail of challenge boss 4 (see BossDustTrail).
class ObjectBossChallenge4Trail final : public BossDustTrail {
    ENGINE_COMPONENT(ObjectBossChallenge4Trail)

    // Editor fields.
    /// The boss whose landing raises the trail.
    engine::Ref<ObjectBossChallenge4> m_boss;

    void Fields(engine::FieldVisitor& v) override;

protected:
    Owner owner() const override;
};

}  // namespace game
