#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterBase.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DropCoinMonster;

/// The auto-fire fire flyer: flies its path back and forth and, every m_timeShoot seconds, plays
/// its attack and drops a fire bullet at the attack's "attack" event. Drawn facing left at a
/// positive x scale; it faces the way it flies unless m_ignoreFlip.
class ObjectMonsterFly4New final : public ObjectMonsterBase {
    ENGINE_COMPONENT(ObjectMonsterFly4New)

    static constexpr const char* ANIM_FLY = "fly";
    static constexpr const char* DIE_SOUND = "enemy_explode_2";
    static constexpr const char* BULLET_TYPE = "bullet";
    static constexpr float DESTROY_AFTER_DEAD_ANIMATION = 0.1f;

    /// Points flown back and forth, world units.
    std::vector<engine::Vector3> m_path;
    /// One pass along the path, seconds.
    float m_moveTime = 4.0f;
    /// Speed of the fire bullet, world units per second.
    float m_bulletSpeed = 5.0f;
    /// Wait between attacks, seconds (0 or less: never attacks).
    float m_timeShoot = 2.0f;
    /// Damage of the fire bullet, hit points.
    int m_damage = 20;
    /// The facing never changes.
    bool m_ignoreFlip = false;
    /// Size factor of the death effect.
    float m_scaleEffectDead = 1.0f;
    /// The fire bullet's direction code (0 along x, 1 along y, 2 thrown).
    int m_direction = 0;
    /// The part shown while alive.
    engine::Ref<engine::GameObject> m_body;
    /// The death effect's template (inactive).
    engine::Ref<engine::GameObject> m_effectDead;
    /// The fire bullet's template (inactive, carries an ObjectMonsterFireBullet1).
    engine::Ref<engine::GameObject> m_bullet;
    /// The flying body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Drops the coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Dead() override;

    /// Drops one fire bullet.
    void Shoot() override;
    bool IsDead() const { return m_dead; }
    engine::Tween* moveTweener() const { return moveTween(); }

protected:
    bool LoopsAttack() const override { return true; }
    void OnDelayStart() override;
    engine::Routine IScheduleShoot() override;

private:
    engine::Vector3 m_baseScale{1.0f, 1.0f, 1.0f};
    float m_lastPosX = 0.0f;
};

}  // namespace game
