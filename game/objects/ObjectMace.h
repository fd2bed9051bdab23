#pragma once

#include <cstdint>

#include "engine/anim/Tweener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// A mace head on a chain that drops to the ground when the player comes under it: a warning
/// shake, the drop, a wait on the ground, the rise, and again while the player stays in its
/// zone. Its head's hit zone (`ObjectMaceChild`) hurts the player at any phase.
class ObjectMace final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMace)

    /// Seconds at the start before each swing.
    float m_timeWaitStart = 2.0f;
    /// Seconds of one swing.
    float m_timeMove = 2.0f;
    /// Seconds at the end before it swings back.
    float m_timeWaitEnd = 2.0f;
    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// The head.
    engine::Ref<engine::Transform> m_body;
    /// The chain, drawn with an adjustable size.
    engine::Ref<engine::SpriteRenderer> m_line;
    /// What the head lands on.
    int64_t m_layer = 0;
    /// Animations "idle" and "rung".
    engine::Ref<engine::SkeletonAnimation> m_spine;

    /// The head's rest and landing points.
    engine::Vector2 m_startPos;
    engine::Vector2 m_endPos;
    /// The player is inside the mace's zone.
    bool m_shake = false;
    /// At rest: may start.
    bool m_stop = false;
    /// Width of its own trigger, the hearing distance of its sounds.
    float m_range = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    int GetDamage() const { return m_healthReduce; }
    /// The looping chain sound, while one plays.
    engine::GameObject* chainSound() const { return m_sound.Get(); }

private:
    engine::Routine IIdleNextFrame();
    engine::Routine IWarning();
    engine::Routine IWaitEnd();
    void Drop();
    void OnLanded();
    void OnBackAtRest();
    void UpdateLine();
    void StartChainSound();
    void StopChainSound();

    engine::Ref<engine::Tweener<engine::Vector3>> m_tween;
    engine::Ref<engine::GameObject> m_sound;
};

}  // namespace game
