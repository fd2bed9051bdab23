#include "game/enemies/MonsterGunnerFlyer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectMonsterFlyBullet.h"

namespace game {

MonsterGunnerFlyer::MonsterGunnerFlyer() { m_healthReduce = 0; }

void MonsterGunnerFlyer::Fields(engine::FieldVisitor& v) {
    MonsterVehicleFlyer::Fields(v);
    v.Field("m_colliderRange", m_colliderRange);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_bulletDamage", m_bulletDamage);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_direction", m_direction);
    v.Field("m_bullet", m_bullet);
    v.Field("m_isFollowPlayer", m_isFollowPlayer);
    v.Field("m_range", m_range);
    v.Field("m_speedFollowPlayer", m_speedFollowPlayer);
    v.Field("m_speedFly", m_speedFly);
}

void MonsterGunnerFlyer::Awake() {
    MonsterFlyer::Awake();
    m_baseSpeed = m_speedFollowPlayer;
    Messages("UpdateSpeed", &MonsterGunnerFlyer::UpdateSpeed);
}

void MonsterGunnerFlyer::OnEnable() { StartCoroutine(IDelayStart()); }

void MonsterGunnerFlyer::OnDisable() { UnsubscribeAnimation(); }

// Every enabling subscribes the animation handlers again and brings back the fire cycle that
// switching the object off ended, but the hub handlers and the path loop start once per life, and
// only one fire cycle ever runs: a second enabling would double the shots and deaths.
engine::Routine MonsterGunnerFlyer::IDelayStart() {
    co_await engine::WaitFrames(2);
    ListenToVehicles();
    SubscribeAnimation();
    // A switched-off object lost its fire cycle; it comes back alone.
    if (m_timeShoot > 0.0f && FireGoesOn()) StartFireCycle();
    if (m_loopsStarted) co_return;
    m_loopsStarted = true;
    StartPathLoop(PassSeconds());
}

void MonsterGunnerFlyer::Update() {
    MonsterFlyer::Update();
    if (IsDead() || m_ignoreFlip || !PathMoving() || m_stop) return;
    // Not moving left shows the flipped side.
    const float x = transform().position().x;
    const float sx = x < m_lastPosX ? m_baseScale.x : -m_baseScale.x;
    transform().SetLocalScale({sx, m_baseScale.y, m_baseScale.z});
    m_lastPosX = x;
}

void MonsterGunnerFlyer::Shoot() {
    if (IsDead() || m_stop) return;
    engine::GameObject* copy = CloneBullet(m_bullet.Get());
    if (auto* bullet = copy ? copy->GetComponent<ObjectMonsterFlyBullet>() : nullptr)
        bullet->Init(m_bulletDamage, m_bulletSpeed, m_direction, true);
}

void MonsterGunnerFlyer::UpdateSpeed(bool active) { m_baseSpeed = active ? m_speedFollowPlayer : m_speedFly; }

void MonsterGunnerFlyer::AdjustRange() {
    if (engine::CircleCollider2D* circle = m_colliderRange.Get()) circle->SetRadius(m_range);
}

void MonsterGunnerFlyer::Follow(Player& player, std::function<void()> onRestart) {
    if (!m_isFollowPlayer) return;
    PausePath();
    StartCoroutine(IFollow(engine::Ref<Player>(player), std::move(onRestart)));
}

engine::Routine MonsterGunnerFlyer::IFollow(engine::Ref<Player> player, std::function<void()> onRestart) {
    while (!IsDead() && player && !player->isDead() && !m_stop) {
        const engine::Vector3 direction =
            player->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f) - transform().position();
        if (!m_ignoreFlip) FaceDirection(direction.x);
        MoveTowards(direction, m_baseSpeed);
        co_await engine::NextFrame();
    }
    if (IsDead()) co_return;
    PlayPath();
    if (onRestart) onRestart();
}

void MonsterGunnerFlyer::DisableRanges() {
    if (engine::CircleCollider2D* circle = m_colliderRange.Get()) circle->SetEnabled(false);
}

}  // namespace game
