/*
 * Starts the path loop and the firing by one of two routes, by itself after enabling or through
 * the "StartBehaviour" message, and m_startBehaviour lets only the first to arrive take effect.
 * Death runs the shared flyer death before the kind's own drops.
 */
#include "game/enemies/MonsterPathShooter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/DropCoinMonster.h"

namespace game {

void MonsterPathShooter::Fields(engine::FieldVisitor& v) {
    MonsterFlyer::Fields(v);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_damage", m_damage);
    v.Field("m_direction", m_direction);
    v.Field("m_bullet", m_bullet);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_autoStart", m_autoStart);
}

void MonsterPathShooter::Awake() {
    MonsterFlyer::Awake();
    Messages("StartBehaviour", &MonsterPathShooter::StartBehaviour);
}

void MonsterPathShooter::OnEnable() { StartCoroutine(IDelayStart()); }

void MonsterPathShooter::OnDisable() { UnsubscribeAnimation(); }

engine::Routine MonsterPathShooter::IDelayStart() {
    co_await engine::WaitFrames(2);
    // Comes before the early return because OnDisable removes the handlers: each enabling has to
    // put them back, even when the path loop has already started.
    SubscribeAnimation();
    if (!m_autoStart || m_startBehaviour) co_return;
    if (m_timeShoot > 0.0f) StartFireCycle();
    StartPathLoop(m_moveTime);
    m_startBehaviour = true;
}

void MonsterPathShooter::StartBehaviour() {
    if (m_startBehaviour) return;
    if (m_timeShoot > 0.0f) {
        lockHurt = true;
        // No fire cycle is started on this route: the attack played here comes first, and its
        // completion starts the cycle.
        PlayAnimation(ANIM_ATTACK, false);
    }
    StartPathLoop(m_moveTime);
    m_startBehaviour = true;
}

void MonsterPathShooter::Update() {
    MonsterFlyer::Update();
    if (!IsDead() && !m_ignoreFlip && PathMoving()) FaceMovement();
}

void MonsterPathShooter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDead() || !LivePlayer(other)) return;
    GameController::UpdateHealth(-m_healthReduce, DamageSource(), name());
}

void MonsterPathShooter::Dead() {
    // FlyerDeath guards only itself against a second run; this check also keeps OnDeathDrops from
    // running twice.
    if (m_dead) return;
    DeathValues values;
    values.coins = m_dropCoinMonster.Get();
    FlyerDeath(values);
    OnDeathDrops();
}

void MonsterPathShooter::DOSlowSpeed() { SetPathTimeScale(0.5f); }

void MonsterPathShooter::DoResumeSpeed() { SetPathTimeScale(1.0f); }

}  // namespace game
