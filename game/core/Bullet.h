#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Transform;
}

namespace game {

class ObjectBase;

/// The base of the auto-fire mode's bullets: it turns toward its target while homing is on and
/// can bounce off walls. What a bullet does on its way and at its impact is the subclass's.
class Bullet : public engine::Behaviour {
    ENGINE_COMPONENT(Bullet)

    /// Below this length a vector has no direction.
    static constexpr float DIRECTION_EPSILON = 0.00001f;
    /// The bounce ray: how far behind the last position it starts, and its length.
    static constexpr float BOUNCE_RAY_BACK = 0.5f;
    static constexpr float BOUNCE_RAY_LENGTH = 5.0f;

    /// What the bullet homes on or chains to.
    engine::Ref<engine::Transform> currTarget;
    /// The position at the start of the last physics step.
    engine::Vector2 preFramePosition;
    /// Homing turn, degrees a second when the target is at a right angle to the flight.
    float m_rotateSpeed = 100.0f;
    int damage = 0;
    /// Wall bounces left.
    int bouncyWallTimes = 0;
    /// Homing is on while above 0.
    int homingShotLevel = 0;
    /// The flight direction bounces reflect; homing and chain hops leave it.
    engine::Vector2 currDirection;
    /// The last bounce ray's result.
    engine::RaycastHit2D m_raycastHit2D;
    /// The layers the bounce ray tests.
    int m_layerMask = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    /// The homing turn.
    void FixedUpdate() override;
    /// The impact; nothing in the base.
    virtual void Collide() {}

    /// Reads the homing and bounce boosters of the run.
    void InitBulletBooster();
    /// Homes on the target when one is given.
    void InitTarget(ObjectBase* target);
    /// Bounces off the wall ahead when bounces are left; true when the bullet flies on.
    bool BouncyWallBullet();
    /// The flight reflected on the wall the bounce ray meets, or (0, 0) without one.
    engine::Vector2 GetReflectDirection();

protected:
    engine::Vector2 Right() const;
    /// Turns the bullet to face the direction (an angle of 0 for a zero vector).
    void FaceTo(engine::Vector2 direction);
    static engine::Vector2 Normalized(engine::Vector2 v);
};

}  // namespace game
