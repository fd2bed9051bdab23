#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// A cloud platform: some seconds after something stands on it, it vanishes ("off", not
/// solid), stays away for a while and comes back ("on").
class ObjectCloud final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCloud)

    enum class State { Idle = 0, Awake = 1, Show = 2, Hide = 3 };

    /// Seconds it holds after being stood on.
    float m_timeShow = 5.0f;
    /// Seconds it stays away.
    float m_timeHide = 2.0f;
    /// The cloud's skeleton (idle, hit, off and on).
    engine::Ref<engine::SkeletonAnimation> m_animation;
    State m_state = State::Idle;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void TriggerStay(engine::GameObject& other);
    void TriggerExit(engine::GameObject& other);
    engine::Routine Fade();
    engine::Routine Show();

private:
    void OnOffComplete();
    void OnOnComplete();

    engine::Ref<engine::BoxCollider2D> m_collider;
};

}  // namespace game
