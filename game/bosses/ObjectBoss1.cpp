/*
 * Runs the first boss's fight as a chain of short sequences, each of which starts the next.
 * UpdateStateBoss picks shots or rockets by health, a volley leads to a jump, and the landing
 * leads back to UpdateStateBoss, or to the growl when the power gauge is full. Volley steps wait
 * for the length of their animation, while the projectiles leave on the animation's attack events.
 * m_state ties the parts together: Wait ends the chain at its next check, and Idle or Jump decides
 * what hit animations may do. The base supplies StartFight, StopFight and the gauge; Dead stops
 * the chain before it plays the death.
 */
#include "game/bosses/ObjectBoss1.h"

#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses/ObjectBoss1BulletRocket.h"
#include "game/bosses/ObjectBoss1BulletShoot.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectBulletParabol.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

constexpr float GROWL_RANGE = 200.0f;
// Offsets added to the player's position, so a rocket aims 0.5 units and a parabolic bullet 2
// units above it.
constexpr engine::Vector2 ROCKET_AIM{0.0f, 0.5f};
constexpr engine::Vector2 PARABOL_AIM{0.0f, 2.0f};

}  // namespace

void ObjectBoss1::Fields(engine::FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_power", m_power);
    v.Field("m_damageBulletParabol", m_damageBulletParabol);
    v.Field("m_showDead", m_showDead);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_bulletShoot", m_bulletShoot);
    v.Field("m_bulletRocket", m_bulletRocket);
    v.Field("m_bulletParabol", m_bulletParabol);
    v.Field("m_skeletonGhost", m_skeletonGhost);
    v.Field("m_audioGrowl", m_audioGrowl);
    v.Field("m_audioRange", m_audioRange);
}

void ObjectBoss1::Awake() {
    ObjectBoss::Awake();
    // Update rewrites the x scale each frame, so the unflipped scale is kept here. The height at
    // Awake counts as the ground: jumps land on it and StartBoss returns the boss to it, so the
    // boss must be standing when this runs.
    m_baseScale = transform().localScale();
    m_baseY = transform().position().y;
    m_readyPower = false;
}

void ObjectBoss1::OnDestroy() {
    // Removes only what Init added; the skeleton may already be gone by now.
    if (m_subscribed) {
        if (engine::SkeletonAnimation* skeleton = spine.Get()) {
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss1::OnAnimComplete);
        }
    }
    ObjectBoss::OnDestroy();
    // The jump tween's completion holds a bare pointer to this boss, so the tween must not outlive
    // it.
    engine::TransformTweens::DOKill(transform());
}

void ObjectBoss1::Init() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    // The animation state is needed just below, so a skeleton that is not yet valid is initialized
    // first.
    if (!skeleton->valid()) skeleton->Initialize();
    if (engine::AnimationState* state = skeleton->state()) {
        // This one handler hears the completions of every track; OnAnimComplete sorts them by
        // animation name.
        state->complete.Add(this, &ObjectBoss1::OnAnimComplete);
        m_subscribed = true;
    }
}

// ---- Facing ------------------------------------------------------------------------------------

void ObjectBoss1::Update() {
    ObjectBoss::Update();
    if (isDead()) return;
    const Player* hero = player.Get();
    if (!hero) return;
    const float gap = transform().position().x - hero->transform().position().x;
    // The margin moves the flipping point instead of adding a dead band. With the boss at x 5, a
    // player at 4.7 (gap 0.3) gives the base scale, while one at 4.9 (gap 0.1) or anywhere to the
    // right gives the mirrored one.
    const float x = gap > FACING_MARGIN ? m_baseScale.x : -m_baseScale.x;
    transform().SetLocalScale({x, m_baseScale.y, m_baseScale.z});
}

void ObjectBoss1::OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    // Volleys raise an event of the same name, so the animation is checked too and only the intro
    // shakes the camera here.
    if (event.name == EVENT_ATTACK && entry.animationName() == animWin)
        GameController::ShakeCameraCustomLoop(0.8f, 1.0f);
}

// ---- Fight -------------------------------------------------------------------------------------

void ObjectBoss1::ResetState() {
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
}

engine::Routine ObjectBoss1::StartBoss() {
    // A restart in mid-jump has killed the jump: the fight starts again on the ground.
    const engine::Vector3 at = transform().position();
    if (at.y != m_baseY) transform().SetPosition({at.x, m_baseY, at.z});
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    // Cleared so that a restart begins with the left gun and a rocket pair cut in half is fired
    // again as two whole volleys.
    m_countRocket = 0;
    m_countRocketAngry = 0;
    m_countShoot = 0;
    co_await engine::WaitSeconds(START_WAIT);
    UpdateStateBoss();
}

void ObjectBoss1::UpdateStateBoss() {
    // Health is read anew each time round the chain. With a ratio of 0.3, a remainHp of 0.31
    // brings shots and 0.3 brings rockets.
    if (m_isAngry()) {
        StartFight(FireRocket());
    } else {
        StartFight(FireShoot());
    }
}

engine::Routine ObjectBoss1::FireShoot() {
    ResetState();
    if (isStop()) co_return;
    m_state = State::Fire;
    // The handler sits on the entry of this one play, so attack events of other animations do not
    // fire guns. Without a skeleton there is no entry and the length below is 0, so the step
    // passes without a shot.
    if (engine::TrackEntry* volley = PlayAnimation(0, ANIM_ATTACK_SHOOT, false))
        volley->event.Add(this, &ObjectBoss1::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_SHOOT));
    // The check has to come before the next step starts: that step opens with ResetState, which
    // would turn Wait back into Idle.
    if (!isStop()) StartFight(WaitingJump());
}

engine::Routine ObjectBoss1::FireRocket() {
    ResetState();
    if (isStop()) co_return;
    m_state = State::Fire;
    if (engine::TrackEntry* volley = PlayAnimation(0, ANIM_ATTACK_ROCKET, false))
        volley->event.Add(this, &ObjectBoss1::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_ROCKET));
    ++m_countRocketAngry;
    if (isStop()) co_return;
    // Counts the volleys of a pair: after the first the counter is 1 and the step starts itself
    // again, after the second it is 2 and the chain moves on with the counter back at 0.
    if (m_countRocketAngry < 2) {
        StartFight(FireRocket());
        co_return;
    }
    m_countRocketAngry = 0;
    // A full gauge goes straight to the growl here, without a jump in between.
    if (m_isPower()) {
        StartFight(IGrowl());
    } else {
        StartFight(WaitingJump());
    }
}

void ObjectBoss1::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK || isDead()) return;
    // The projectile follows the health at the moment of the event, not the animation playing. A
    // volley begun with shots goes on with rockets once a hit brings the health down to the ratio,
    // and the growl's first volley fires rockets when the boss is angry.
    if (m_isAngry()) {
        Rocket();
        ++m_countRocket;
    } else {
        Shoot();
        ++m_countShoot;
    }
}

engine::GameObject* ObjectBoss1::Launch(engine::GameObject* prefab, engine::Vector2 at) const {
    if (!prefab) return nullptr;
    // The copy goes under the boss's parent, not the boss, so the mirrored x scale and the boss's
    // own movement do not carry over to it.
    engine::GameObject* copy = engine::Instantiate(*prefab, {at.x, at.y, 0.0f}, 0.0f, transform().parent());
    if (copy) copy->SetActive(true);
    return copy;
}

void ObjectBoss1::Shoot() {
    // The counter rises after the shot, so even counts fire left and odd ones right: 0 left, 1
    // right, 2 left.
    const engine::Vector2 muzzle = m_countShoot % 2 != 0 ? m_gunRightHeadShoot() : m_gunLeftHeadShoot();
    engine::GameObject* copy = Launch(m_bulletShoot.Get(), muzzle);
    auto* shot = copy ? copy->GetComponent<ObjectBoss1BulletShoot>() : nullptr;
    engine::Transform* skeleton = spine ? &spine->transform() : &transform();
    if (shot) shot->Init(bossDamage, m_bulletSpeed, 0, muzzle, skeleton, true);
}

void ObjectBoss1::Rocket() {
    const engine::Vector2 muzzle = m_countRocket % 2 != 0 ? m_gunRightHeadRocket() : m_gunLeftHeadRocket();
    engine::GameObject* copy = Launch(m_bulletRocket.Get(), muzzle);
    auto* rocket = copy ? copy->GetComponent<ObjectBoss1BulletRocket>() : nullptr;
    // The aim point is taken once, at launch; the rocket steers to where the player was then.
    if (rocket) rocket->Init(bossDamage, m_bulletSpeed, muzzle, PlayerPosition() + ROCKET_AIM, true);
}

engine::Routine ObjectBoss1::WaitingJump() {
    ResetState();
    if (isStop()) co_return;
    co_await engine::WaitSeconds(JUMP_WAIT);
    // Play may have finished during the wait, so the stop is checked again before leaving the
    // ground.
    if (isStop()) co_return;
    m_state = State::Jump;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_jump", m_audioRange, false, {at.x, at.y});
    PlayAnimation(0, ANIM_JUMP, false);
    float dx = PlayerPosition().x - at.x;
    // Limits the leap but keeps its direction. From x 10 with the player at 18, dx is cut from 8
    // to 5 and the boss lands at 15; with the player at 8 it lands right there.
    if (std::abs(dx) > MAX_JUMP_X) dx = dx > 0 ? MAX_JUMP_X : -MAX_JUMP_X;
    // This sequence ends at take-off and the tween's completion carries the chain on. Stopping the
    // fight kills the tween too, which is why StartBoss puts the height right.
    engine::TransformTweens::DOJump(transform(), {at.x + dx, m_baseY, 0.0f}, JUMP_POWER, 1, JUMP_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnJumpComplete(); });
    GameController::ShakeCameraCustomLoop(2.5f, 0.5f);
}

void ObjectBoss1::OnJumpComplete() {
    // When play finishes during the flight the boss still comes down, but the chain ends here.
    if (isDead() || m_state == State::Wait) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", m_audioRange, false, {at.x, at.y});
    if (engine::GameObject* trail = m_trailLeft.Get()) trail->SetActive(true);
    if (engine::GameObject* trail = m_trailRight.Get()) trail->SetActive(true);
    GameController::ShakeCameraCustomLoop(3.5f, 0.3f);
    if (m_isPower()) {
        StartFight(IGrowl());
    } else {
        UpdateStateBoss();
    }
}

engine::Routine ObjectBoss1::IGrowl() {
    ActiveGhost(true);
    // From here until it is cleared CanBeHurt says no. Stopping the sequence does not clear it, so
    // whatever cuts the growl short and lets the fight go on must do so, as OnResetSavePoint does.
    m_readyPower = true;
    m_state = State::Idle;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioGrowl, GROWL_RANGE, false, {at.x, at.y});
    // The jump animation is played on the spot, with no tween to move the boss.
    PlayAnimation(0, ANIM_JUMP, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_JUMP));

    // Fire keeps HitComplete from putting the idle loop over the volley.
    m_state = State::Fire;
    if (engine::TrackEntry* volley = PlayAnimation(0, ANIM_ATTACK_SHOOT, false))
        volley->event.Add(this, &ObjectBoss1::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_SHOOT));

    if (engine::TrackEntry* rockets = PlayAnimation(0, ANIM_ATTACK_PARABOL, false))
        rockets->event.Add(this, &ObjectBoss1::OnEventParabol);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_PARABOL));

    ActiveGhost(false);
    // Must come before the next choice of attack, or the gauge would still be full and the next
    // check would bring another growl.
    EmptyPower();
    m_countShoot = 0;
    m_readyPower = false;
    UpdateStateBoss();
}

void ObjectBoss1::OnEventParabol(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name == EVENT_ATTACK && !isDead()) ShootBulletParabol();
}

void ObjectBoss1::ShootBulletParabol() {
    const engine::Vector2 muzzle = m_countShoot % 2 != 0 ? m_gunRightHeadShoot() : m_gunLeftHeadShoot();
    engine::GameObject* copy = Launch(m_bulletParabol.Get(), muzzle);
    auto* rocket = copy ? copy->GetComponent<ObjectBulletParabol>() : nullptr;
    if (!rocket) return;
    const engine::Vector2 target = PlayerPosition();
    // 1 when the player is level with the boss or to its right, -1 when to its left.
    const int direction = target.x >= transform().position().x ? 1 : -1;
    rocket->Init(target + PARABOL_AIM, m_damageBulletParabol, direction);
}

void ObjectBoss1::ActiveGhost(bool active) {
    if (engine::GameObject* ghost = m_skeletonGhost.Get()) ghost->SetActive(active);
}

// ---- Hits -------------------------------------------------------------------------------------

void ObjectBoss1::OnHurtAlive() {
    // Track 1 leaves the attack on track 0 running, so a hit does not cancel the volley or its
    // events.
    if (m_state != State::Jump) PlayAnimation(1, ANIM_HIT, false);
}

void ObjectBoss1::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_HIT) {
        HitComplete();
    } else if (entry.animationName() == ANIM_DEAD) {
        EndDeath();
    }
}

void ObjectBoss1::HitComplete() {
    // Only an idle boss goes back to the idle loop; in Fire or Jump this would replace the
    // animation the chain is timed by.
    if (isDead() || m_state != State::Idle) return;
    PlayAnimation(0, animIdle, true);
}

void ObjectBoss1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDead() || deathRun() || m_state == State::Wait) return;
    // The tag alone is not enough: the collider's object must also carry the Player component.
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name());
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBoss1::OnFinish(bool) {
    // Nothing is stopped at once; the volley and jump steps end at their next isStop check. A dead
    // boss keeps its state.
    if (!isDead()) m_state = State::Wait;
}

void ObjectBoss1::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (isDead()) return;
    // A growl cut short by the restart must not leave the boss unhurtable.
    if (m_readyPower) {
        m_readyPower = false;
        ActiveGhost(false);
    }
    RestartFight();
}

void ObjectBoss1::Dead() {
    // Boss 1 carries the shared steps of the death itself, some only with the death show.
    if (!BeginDeath()) return;
    // Ends the attack chain and any jump tween first, so neither can replace the death animation
    // or move the boss during it.
    StopFight();
    ActiveGhost(false);
    GameController::HideUIBoss();
    GameController::UpdatePoint(MainModel::remainPoint, std::nullopt, 0);
    ExecuteDeath();
    CreateEffectDead();
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
    GameController::ActiveCoin(true);
    if (!m_showDead) return;
    // These two go on the shared host so that they can outlast the boss, which is gone when its
    // death animation ends.
    CoroutineHelper::NewCoroutine(IShakeCamera());
    CoroutineHelper::NewCoroutine(SlowMotion());
    SoundManager::PlaySound("boss_dead");
    // Its completion comes back through OnAnimComplete, which calls EndDeath.
    PlayAnimation(0, ANIM_DEAD, false);
    // Runs on the boss and shakes shortly before the end: a death animation of 2 seconds shakes at
    // 1.8.
    StartCoroutine(IDeathShake(DEAD_SHAKE_SHARE * AnimationLength(ANIM_DEAD)));
}

void ObjectBoss1::CreateEffectDead() {
    if (m_showDead) ObjectBoss::CreateEffectDead();
}

}  // namespace game
