#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The hanging monster: its body (a child with ObjectMonsterMoveUpDownChild) drops m_range
/// units on a thread and climbs back, for ever; the thread is always 1 unit taller than the
/// body's distance below its start. When the body dies it stops where it is and the thread fades.
class ObjectMonsterMoveUpDown final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterMoveUpDown)

    static constexpr float THREAD_FADE_SECONDS = 0.5f;

    /// How far the monster drops below its start (units).
    float m_range = 10.0f;
    /// Seconds of one drop (and of one climb back).
    float m_moveTime = 4.0f;
    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// The moving body (the thread hangs above it).
    engine::Ref<engine::Transform> m_monster;
    /// The thread the monster hangs by, faded out at death.
    engine::Ref<engine::SpriteRenderer> m_line;
    /// The thread's top, faded out at death.
    engine::Ref<engine::SpriteRenderer> m_lineHead;
    bool m_dead = false;
    float m_startPosY = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void Dead();
    int GetDamage() const { return m_healthReduce; }
    bool IsDead() const { return m_dead; }

private:
    void UpdateLine();
    /// Local y of the thread's top, where the anchor holds it.
    float m_lineTop = 0.0f;
};

}  // namespace game
