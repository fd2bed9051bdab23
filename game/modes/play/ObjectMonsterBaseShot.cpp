/*
 * Turns an aim angle into a fan of bullets and holds the monster on its path while it attacks.
 * ShootAt works out the angle, MainRayShoot fires the centre bullet and OtherRayShoot the rest,
 * and both go through SpawnBullet, which copies the template, places it and hands it its damage
 * and speed. The base's attack loop calls OnAttackStart and OnAttackEnd around the attack.
 */
#include "game/modes/play/ObjectMonsterBaseShot.h"

#include <cmath>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/PlayerCharacter.h"
#include "game/modes/play/AutoFireMonsterSteps.h"
#include "game/modes/play/MonsterBullet.h"
#include "game/modes/play/MonsterStatsEvolution.h"

namespace game {

ObjectMonsterBaseShot::ObjectMonsterBaseShot() { m_healthReduce = DEFAULT_HEALTH_REDUCE; }

void ObjectMonsterBaseShot::Fields(engine::FieldVisitor& v) {
    ObjectMonsterBase::Fields(v);
    v.Field("damageBullet", damageBullet);
    v.Field("bulletSpeed", bulletSpeed);
    v.Field("m_bulletSize", m_bulletSize);
    v.Field("m_autoDestroyTime", m_autoDestroyTime);
    v.Field("rays", rays);
    v.Field("totalAngleShoot", totalAngleShoot);
    v.Field("m_bullet", m_bullet);
    v.Field("m_bulletEffect", m_bulletEffect);
    v.Field("m_bulletSampleHandler", m_bulletSampleHandler);
    v.Field("m_shootPoint", m_shootPoint);
}

void ObjectMonsterBaseShot::Awake() {
    // Must come first: it scales the stats component, from which the base's Awake then copies
    // health and touch damage. In the other order those two would keep the unscaled numbers.
    InitShotStats();
    ObjectMonsterBase::Awake();
}

void ObjectMonsterBaseShot::InitShotStats() {
    if (MonsterStatsEvolution* stats = ScaleStats()) damageBullet = stats->bulletDamage();
}

void ObjectMonsterBaseShot::MainRayShoot(float angle) {
    SpawnBullet(angle, MAIN_BULLET);
    OtherRayShoot(angle);
}

void ObjectMonsterBaseShot::OtherRayShoot(float angle) {
    // Also keeps the division below from dividing by zero when there is a single ray.
    if (rays < 2) return;
    // Whole degrees, rounded down: 50 degrees over 4 rays gives a step of 16, so the fan spans 48.
    const int step = totalAngleShoot / (rays - 1);
    for (int i = 1; i < rays; ++i) {
        // With 5 rays over 60 degrees the step is 15, and i from 1 to 4 gives offsets of -15, +15,
        // -30 and +30. An even ray count leaves one bullet more on the minus side.
        const int k = (i + 1) / 2;
        const int sign = i % 2 == 1 ? -1 : 1;
        SpawnBullet(angle + static_cast<float>(k * step * sign), "other " + std::to_string(i));
    }
}

engine::GameObject* ObjectMonsterBaseShot::SpawnBullet(float angle, const std::string& bulletName) {
    const engine::GameObject* sample = m_bulletSampleHandler.Get();
    if (!sample) return nullptr;
    engine::GameObject* bullet = engine::Instantiate(*sample, GetBulletLayerTransform(), true);
    if (!bullet) return nullptr;
    // The template is inactive, so its copy has to be switched on.
    bullet->SetActive(true);
    engine::Transform& placed = bullet->transform();
    placed.SetLocalRotationZ(angle);
    // The special point wins over the shoot point; with neither, the bullet stays where the copy
    // was created.
    if (m_specialShootPoint.first) {
        placed.SetPosition(m_specialShootPoint.second);
    } else if (const engine::Transform* point = m_shootPoint.Get()) {
        placed.SetPosition(point->position());
    }
    bullet->name = bulletName;
    // The depth scale is kept: a flat zero would make the bullet's matrix singular.
    const engine::Vector3 scale = placed.localScale();
    // A mirrored template loses its flip in x only: scale (-1, 1) with size (2, 2) becomes (2, 2).
    placed.SetLocalScale({std::abs(scale.x) * m_bulletSize.x, scale.y * m_bulletSize.y, scale.z});
    if (auto* flying = bullet->GetComponent<MonsterBullet>())
        flying->Init(m_bullet.Get(), m_bulletEffect.Get(), &placed, damageBullet, bulletSpeed);
    engine::Destroy(bullet, m_autoDestroyTime);
    return bullet;
}

engine::Transform* ObjectMonsterBaseShot::GetBulletLayerTransform() const { return transform().parent(); }

void ObjectMonsterBaseShot::SetSpecialShootPoint(bool isSpecialShootPoint, engine::Vector3 point) {
    m_specialShootPoint = {isSpecialShootPoint, point};
}

}  // namespace game

namespace game {

void ObjectMonsterBaseShot::ShootAt(const PlayerCharacter* target) {
    if (!target) return;
    const engine::Transform* point = m_shootPoint.Get();
    // Without a shoot point the aim is taken from the monster's own position.
    const engine::Vector3 from = point ? point->position() : transform().position();
    MainRayShoot(AutoFireMonsterSteps::AimAngle(from, target->transform().position()));
}

void ObjectMonsterBaseShot::OnAttackStart() {
    m_isLookAtPlayer = true;
    if (engine::Tween* tween = moveTween()) tween->Pause();
}

void ObjectMonsterBaseShot::OnAttackEnd() {
    m_isLookAtPlayer = false;
    // The path goes on from where it was paused, as the next waiting pose begins.
    if (engine::Tween* tween = moveTween()) tween->Play();
}

}  // namespace game
