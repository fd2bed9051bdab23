/*
 * Drives the ground half of a cycle whose flight half lives in the base class. The base reports
 * the end of a flight to OnFlightEnd, which starts IFire; that leads to IStun, directly or by way
 * of the stomp and the volley when angry, and IStun starts the next flight. m_state ties the
 * coroutines to the callbacks: Update and OnAnimComplete act according to it. A stop, a revive or
 * death can come in mid-air, so each of them restores the body and the collider.
 */
#include "game/bosses/ObjectBossChallenge6.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossShockWave.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBossChallenge6::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_timeMoveNormal", m_timeMoveNormal);
    v.Field("m_timeMoveAngry", m_timeMoveAngry);
    v.Field("m_timeBoom", m_timeBoom);
    v.Field("m_timeBoomIdle", m_timeBoomIdle);
    v.Field("m_maxBoom", m_maxBoom);
    v.Field("m_timeStun", m_timeStun);
    v.Field("m_flyY", m_flyY);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_bullet", m_bullet);
    v.Field("m_effectBullet", m_effectBullet);
    v.Field("m_gunLeftTarget", m_gunLeftTarget);
    v.Field("m_gunRightTarget", m_gunRightTarget);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_playerLayer", m_playerLayer);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_audioExplode", m_audioExplode);
    v.Field("m_audioLaser", m_audioLaser);
}

void ObjectBossChallenge6::Awake() {
    BossFlyer::Awake();
    m_state = State::Idle;
}

void ObjectBossChallenge6::Init() {
    HideStun();
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    FindAimBones(*skeleton);
}

// ---- Facing, the ground, the body --------------------------------------------------------------

void ObjectBossChallenge6::Update() {
    BossFlyer::Update();
    // Stunned, it neither turns nor reads the ground.
    if (dead() || m_state == State::Stun) return;
    Steer();
}

// ---- Flight ------------------------------------------------------------------------------------

void ObjectBossChallenge6::OnFlightEnd(engine::Vector3, engine::Vector3) {
    // The body and collider come back before IFire starts, because the landing waits until the
    // boss has reached the ground.
    ResetCollider();
    SetBody(true);
    StartFight(IFire());
}

// ---- Landing, stomp, volley, stun --------------------------------------------------------------

engine::Routine ObjectBossChallenge6::IFire() {
    m_state = State::Fire;
    PlayAnimation(0, ANIM_LAND, false);
    // The wait ends LAND_EARLY before the animation does, and max keeps it at zero for an
    // animation shorter than that. WaitGrounded then covers a boss that is still falling.
    co_await engine::WaitSeconds(std::max(0.0, AnimationLength(ANIM_LAND) - LAND_EARLY));
    co_await WaitGrounded();
    // Anger is read after touchdown, so damage taken during the flight or the landing still
    // decides what this landing does.
    if (!angry()) {
        StartFight(IStun());
        co_return;
    }
    // The flag makes overheating a one-time step: later landings that find it set skip both the
    // animation and its wait.
    if (!m_transform) {
        m_transform = true;
        PlayAnimation(0, ANIM_OVERHEAT, false);
        co_await engine::WaitSeconds(OVERHEAT_WAIT);
    }
    co_await IStomp();
    co_await engine::WaitSeconds(STOMP_TO_VOLLEY);
    co_await IVolley(VOLLEY_PAUSE);
    // The boss may have died during the stomp or the volley, and a stun must not follow then.
    if (!dead()) StartFight(IStun());
}

engine::Routine ObjectBossChallenge6::IStun() {
    m_state = State::Stun;
    // The suffix in m_animExtend selects the variant of the stun animation.
    ShowStun(ANIM_STUN + m_animExtend);
    co_await engine::WaitSeconds(m_timeStun);
    HideStun();
    StartFight(IFly());
}

engine::Routine ObjectBossChallenge6::IStomp() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", SOUND_RANGE, false, {at.x, at.y});
    GameController::ShakeCamera();
    // The trails run on as a sequence of their own; the stomp holds the landing while they light.
    StartFight(BossShockWave::Run({m_trailLeft, m_trailRight}, TRAIL_PIECES, m_audioExplode, TRAIL_HEARING));
    // This is a fixed 2 seconds and does not depend on when the trails finish; IFire adds
    // STOMP_TO_VOLLEY on top before the first shot.
    co_await engine::WaitSeconds(TRAIL_SECONDS);
}

void ObjectBossChallenge6::PlayLaserSound() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioLaser, SOUND_FAR, false, {at.x, at.y});
}

// ---- Completions and hits ----------------------------------------------------------------------

void ObjectBossChallenge6::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_BEGIN) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", SOUND_RANGE, false, {at.x, at.y});
    GameController::ShakeCamera();
}

void ObjectBossChallenge6::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // A landing with m_transform still clear is left on its last frame, since a calm boss goes
    // straight on to the stun. Once overheated, it needs an idle loop to fill the stomp and the
    // pauses.
    if ((name == ANIM_LAND && m_transform) || name == ANIM_OVERHEAT) {
        // Only when the landing goes on idling there (a stun or a shot has replaced it otherwise).
        if (m_state == State::Fire) PlayIdleLoop();
    }
}

engine::Routine ObjectBossChallenge6::IHurt() {
    hurting = true;
    // The hit plays on track 1, so the flight or attack animation on track 0 goes on beneath it.
    PlayAnimation(1, ANIM_HIT_MIX, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_HIT_MIX));
    EndHitMix();
    if (!dead()) hurting = false;
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBossChallenge6::StopEverything() {
    // The sequences end before the body and collider are restored, so that a running flight cannot
    // change them again afterwards.
    StopFight();
    SetBody(true);
    ResetCollider();
    HideTrail();
    HideStun();
}

void ObjectBossChallenge6::OnFinish(bool) {
    if (!stateBoss || dead()) return;
    // Unlike a landing, this does not wait for the flight to end: a boss stopped in the air gets
    // its dynamic body back at once.
    StopEverything();
    m_state = State::Idle;
    PlayIdleLoop();
}

void ObjectBossChallenge6::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (!stateBoss || dead()) return;
    StopEverything();
    StartFight(StartBoss());
}

void ObjectBossChallenge6::OnDeath() {
    // Set first, so that dead() and with it harmless() already hold while the trails are being
    // hidden and the body is released.
    m_state = State::Dead;
    HideTrail();
    SetBody(true);
    ResetCollider();
}

}  // namespace game
