#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

/// One dust cloud of a boss's landing trail (a child of a BossDustTrail): it can hurt for half a
/// second after it rises, passing what touches it to its trail.
class BossDust : public engine::Behaviour {
public:
    static constexpr double HURT_SECONDS = 0.5;

    // Editor fields.
    /// Trigger of the cloud: on when it rises, off HURT_SECONDS (0.5 s) later.
    engine::Ref<engine::Collider2D> _collider;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IDisarm();
};

}  // namespace game
