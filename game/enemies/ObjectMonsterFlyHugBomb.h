#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/MonsterFlyer.h"

namespace game {

/// The hugging bomb flyer: flies its path at m_moveSpeed units per second and fires the flying
/// bullet on the timed cycle; a live player touching its own trigger or its body loses
/// m_healthReduce, once per touch however many of the two it touches; its death shakes the
/// camera at once.
class ObjectMonsterFlyHugBomb final : public MonsterFlyer {
    ENGINE_COMPONENT(ObjectMonsterFlyHugBomb)

    static constexpr const char* DAMAGE_SOURCE = "3-object-monster-fly-hurt-bomb";

    /// Speed along the path (units/s; a pass takes its length over this).
    float m_moveSpeed = 4.0f;
    /// Speed of the bomb (units/s).
    float m_bulletSpeed = 5.0f;
    /// Health a bomb takes from the player (points).
    int m_damage = 20;
    /// The bomb's flight: 0 along x, 1 down, 2 thrown by its force.
    int m_direction = 0;
    /// The bomb template (an inactive part copied at each drop).
    engine::Ref<engine::GameObject> m_bullet;
    /// While set, the facing does not change.
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    float m_distance() const { return PathLength(m_path); }
    float m_moveTime() const { return m_moveSpeed > 0.0f ? m_distance() / m_moveSpeed : 0.0f; }

    /// A trigger of the hug bomb (its own, or its body's) began or ended touching a live player.
    /// True when the touch is new to the hug bomb: then, and only then, it hurts.
    bool BeginTouch(bool body);
    void EndTouch(bool body);

protected:
    void Shoot() override;

private:
    engine::Routine IDelayStart();

    bool m_loopsStarted = false;
    bool m_touchOwn = false;
    bool m_touchBody = false;
};

}  // namespace game
