/*
 * Steers a bullet in flight and reflects it off walls. InitBulletBooster and InitTarget supply
 * what the homing in FixedUpdate needs, while BouncyWallBullet spends one of the bounces and turns
 * both the sprite and currDirection to the reflected path.
 */
#include "game/core/Bullet.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/core/ObjectBase.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void Bullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_rotateSpeed", m_rotateSpeed);
    v.Field("m_layerMask", m_layerMask);
}

void Bullet::Awake() {
    const engine::Vector3 at = transform().position();
    preFramePosition = {at.x, at.y};
}

engine::Vector2 Bullet::Normalized(engine::Vector2 v) {
    return v.magnitude() > DIRECTION_EPSILON ? v.normalized() : engine::Vector2(0.0f, 0.0f);
}

engine::Vector2 Bullet::Right() const {
    const engine::Vector3 r = transform().right();
    return {r.x, r.y};
}

void Bullet::FaceTo(engine::Vector2 direction) {
    transform().SetRotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::RAD_2_DEG);
}

void Bullet::FixedUpdate() {
    const engine::Transform* target = currTarget.Get();
    if (homingShotLevel <= 0 || !target) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 to = target->position();
    const engine::Vector2 d = Normalized({to.x - at.x, to.y - at.y});
    const engine::Vector2 r = Right();
    // The cross product of two unit vectors is the sine of the angle between them, and its sign
    // gives the turning side. Facing right with the target straight up it is 1, so a 0.02 s step
    // at speed 100 turns 2 degrees; a target exactly behind gives 0 and no turn.
    const float turn = engine::Time::fixedDeltaTime * m_rotateSpeed * (r.x * d.y - r.y * d.x);
    transform().SetRotationZ(transform().rotationZ() + turn);
}

void Bullet::InitBulletBooster() {
    homingShotLevel = static_cast<int>(AutoFireModel::GetBooster(BoosterType::HomingShot));
    bouncyWallTimes = static_cast<int>(AutoFireModel::GetBooster(BoosterType::BouncyWall));
}

void Bullet::InitTarget(ObjectBase* target) {
    if (target) currTarget = engine::Ref<engine::Transform>(&target->transform());
}

engine::Vector2 Bullet::GetReflectDirection() {
    const engine::Vector2 origin = preFramePosition - currDirection * BOUNCE_RAY_BACK;
    m_raycastHit2D =
        engine::Physics2D::Raycast(origin, currDirection, BOUNCE_RAY_LENGTH, static_cast<uint32_t>(m_layerMask));
    if (!m_raycastHit2D) return {0.0f, 0.0f};
    const engine::Vector2 w = m_raycastHit2D.point - preFramePosition;
    const engine::Vector2 n = m_raycastHit2D.normal;
    const float along = w.x * n.x + w.y * n.y;
    // Mirrors the path to the hit point on the wall. From (0, 0) to a hit at (2, 1) with normal
    // (-1, 0), along is -2 and the result is (-2, 1).
    return w - n * (2.0f * along);
}

bool Bullet::BouncyWallBullet() {
    if (bouncyWallTimes <= 0) return false;
    const engine::Vector2 d = Normalized(GetReflectDirection());
    // No wall was met, so the bounce is not spent and the caller learns that the bullet did not
    // turn.
    if (d.x * d.x + d.y * d.y < 1e-10f) return false;
    FaceTo(d);
    currDirection = d;
    --bouncyWallTimes;
    return true;
}

}  // namespace game
