#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectBoss1;

/// A landing dust trail of boss 1: when enabled its dusts rise one after another, 0.1 s apart;
/// 1 s after the last the trail switches itself off, and every dust goes with it. A player
/// touching a dust is hurt by the boss's damage.
class ObjectBoss1Trail final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss1Trail)

    static constexpr double DUST_GAP = 0.1;
    static constexpr double LINGER = 1.0;

    // Editor fields.
    engine::Ref<ObjectBoss1> m_boss;
    std::vector<engine::Ref<engine::GameObject>> _dusts;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// A dust of this trail was touched by `other`.
    void OnCollision(engine::GameObject& other);

private:
    engine::Routine IRise();
};

}  // namespace game
