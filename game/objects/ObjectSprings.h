#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// A spring that throws the player along its up direction. Springs share one "in use" flag
/// through their class-wide event: until the player leaves a spring, no spring throws again.
class ObjectSprings final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSprings)

    /// Raised with true when a spring throws the player and false when he leaves one.
    static inline engine::Event<bool> m_triggerEvent;

    /// The push up the spring gives (N, along the spring's up).
    float m_force = 4500.0f;
    /// Animation "animation".
    engine::Ref<engine::SkeletonAnimation> m_animator;
    /// A spring is in use.
    bool m_collid = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void OnTriggerSpring(bool inUse);
};

}  // namespace game
