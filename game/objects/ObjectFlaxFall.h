#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A spike hanging over a detection column that reaches the ground: the player walking into
/// the column makes it fall after a delay; its tip (`ObjectFlaxFallChild`) shatters on the first
/// thing it touches and hurts the player when that is him.
class ObjectFlaxFall final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectFlaxFall)

    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// Seconds between triggering and falling.
    float m_timeDelay = 0.0f;
    /// The falling spike, made dynamic when it falls.
    engine::Ref<engine::Rigidbody2D> m_bodyRigid;
    /// The detection column below the spike.
    engine::Ref<engine::BoxCollider2D> m_bodyBox;
    /// The spikes' picture (loaded, read by nothing yet).
    engine::Ref<engine::SpriteRenderer> m_bodyRender;
    /// Layers the falling spikes land on (a layer mask).
    int64_t m_layerGround = 0;
    bool m_fall = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int GetDamage() const { return m_healthReduce; }
    bool IsFall() const { return m_fall; }

private:
    engine::Routine IFall();
};

}  // namespace game
