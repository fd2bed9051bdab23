/*
 * Runs the fight as a chain of coroutines in which each step hands over to the next through
 * StartFight: StartBoss idles, then IFire, IStun and IJump follow one another in a ring. The
 * current step shows in m_state, which Update reads to decide on turning and IWaitFinish reads to
 * let a leap end. Shots come from animation events, so IFire only moves the aim and picks the
 * animation. A stop, a revive and death break into the ring from outside and clear up what the
 * current step has left behind.
 */
#include "game/bosses/ObjectBossChallenge5.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossGuns.h"
#include "game/bosses/BossShockWave.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ObjectBossChallenge5::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_timeStun", m_timeStun);
    v.Field("m_bulletDamage", m_bulletDamage);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_forceJump", m_forceJump);
    v.Field("m_pushForce", m_pushForce);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_bullet", m_bullet);
    v.Field("m_gunLeftTarget", m_gunLeftTarget);
    v.Field("m_gunRightTarget", m_gunRightTarget);
    v.Field("m_warning", m_warning);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_audioFire", m_audioFire);
    v.Field("m_audioExplode", m_audioExplode);
}

void ObjectBossChallenge5::Awake() {
    BossGunner::Awake();
    m_state = State::Idle;
}

void ObjectBossChallenge5::Init() {
    HideStun();
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    FindGunBones(*skeleton);
}

void ObjectBossChallenge5::OnDestroy() {
    BossGuns::StopSweeps({m_gunLeftTarget.Get(), m_gunRightTarget.Get()});
    DestroyAlert();
    ObjectBossChallenge::OnDestroy();
}

// ---- Facing and the ground ---------------------------------------------------------------------

void ObjectBossChallenge5::Update() {
    // The base update runs even when the boss is dead or stunned; only the steering is held back.
    ObjectBossChallenge::Update();
    if (dead() || m_state == State::Stun) return;
    Steer();
}

// ---- The cycle ---------------------------------------------------------------------------------

engine::Routine ObjectBossChallenge5::StartBoss() {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    // Without a skeleton or its animation state the routine ends here, and the ring of attacks is
    // not started.
    if (!skeleton || !skeleton->state()) co_return;
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(IFire());
}

engine::Routine ObjectBossChallenge5::IFire() {
    m_state = State::Fire;
    // Event handlers belong to a single track entry, so this animation and the loop below each
    // need their own subscription.
    if (engine::TrackEntry* ready = PlayAnimation(0, ANIM_READY_ATTACK, false))
        ready->event.Add(this, &ObjectBossChallenge5::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_READY_ATTACK));

    // The sweep's line and ends are fixed now; the boss may turn meanwhile.
    const float f = facing();
    const engine::Vector3 p = transform().position();
    const float startX = p.x + SWEEP_AHEAD * f;
    // The ray starts at the boss, not at the sweep's start, and sees only m_groundLayer. At x = 0
    // facing right with no hit, startX is 3 and endX 23, which takes 2 seconds; a wall at x = 18
    // makes it 1.5 seconds.
    const engine::RaycastHit2D wall = engine::Physics2D::Raycast(
        {p.x, p.y + RAY_LIFT}, {f, 0.0f}, engine::Physics2D::INFINITE_DISTANCE, static_cast<uint32_t>(m_groundLayer));
    const float endX = wall ? wall.point.x : startX + SWEEP_FALLBACK * f;
    // The signed gap between the gun heads is kept between the two targets. With startX 3, endX 23
    // and h 1, the right target goes from 3 to 22 and the left from 4 to 23, so both cover 19
    // units in the same 2 seconds.
    const float h = m_gunLeftHeadPos().x - m_gunRightHeadPos().x;
    const float seconds = std::abs(endX - startX) / SWEEP_SPEED;
    if (engine::Transform* right = m_gunRightTarget.Get())
        BossGuns::Sweep(*right, spine, m_aimBoneRight, {{startX, p.y, 0.0f}, {endX - h, p.y, 0.0f}}, seconds);
    if (engine::Transform* left = m_gunLeftTarget.Get())
        BossGuns::Sweep(*left, spine, m_aimBoneLeft, {{startX + h, p.y, 0.0f}, {endX, p.y, 0.0f}}, seconds);

    if (engine::TrackEntry* loop = PlayAnimation(0, ANIM_AIM_SHOT_LOOP, true))
        loop->event.Add(this, &ObjectBossChallenge5::OnFireEvent);
    co_await engine::WaitSeconds(seconds);
    PlayAnimation(0, ANIM_AIM_SHOT_END, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_AIM_SHOT_END));
    StartFight(IStun());
}

engine::Routine ObjectBossChallenge5::IStun() {
    // Set before the stun is shown, as Update stops turning the boss from this state on.
    m_state = State::Stun;
    ShowStun();
    co_await engine::WaitSeconds(m_timeStun);
    HideStun();
    StartFight(IJump());
}

// The leap itself is the base's ILeap; EnterLeap and OnTouchDown mark its start and end in
// m_state, and IWaitFinish depends on those marks.
engine::Routine ObjectBossChallenge5::IJump() {
    co_await ILeap(LEAP_WAIT, SOUND_RANGE, SOUND_RANGE);
    StartFight(IFire());
}

engine::Routine ObjectBossChallenge5::IShowTrail() {
    return BossShockWave::Run({m_trailLeft, m_trailRight}, TRAIL_PIECES, m_audioExplode, TRAIL_HEARING);
}

void ObjectBossChallenge5::IHideTrail() { BossShockWave::Hide({m_trailLeft, m_trailRight}); }

// ---- Gunfire -----------------------------------------------------------------------------------

void ObjectBossChallenge5::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // The firing loop can still raise events once the boss has died, so death is checked at each
    // shot.
    if (event.name != EVENT_ATTACK || dead()) return;
    FireGuns(BULLET_AHEAD);
}

// ---- Completions, hits and contact -------------------------------------------------------------

void ObjectBossChallenge5::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_BEGIN) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", SOUND_RANGE, false, {at.x, at.y});
    GameController::ShakeCamera();
    // Not a fight sequence: the play start that may come meanwhile leaves it.
    StartCoroutine(IShowTrail());
}

void ObjectBossChallenge5::OnAnimComplete(engine::TrackEntry& entry) {
    // The last part of the leap does not loop, so idle takes over here; a dead boss is left in
    // whatever it is playing.
    if (entry.animationName() == ANIM_JUMP_6 && !dead()) PlayAnimation(0, animIdle, true);
}

engine::Routine ObjectBossChallenge5::IHurt() {
    if (dead()) co_return;
    // A hit that lands while an earlier one is still playing does not slow the boss a second time.
    if (!hurting) DOSlowSpeed();
    hurting = true;
    engine::TrackEntry* hit = PlayAnimation(1, ANIM_HIT_MIX, false);
    co_await engine::WaitSeconds(hit ? AnimationLength(ANIM_HIT_MIX) : 0.0f);
    EndHitMix();
    // Death may come during the wait; the speed is then not resumed and hurting stays set.
    if (dead()) co_return;
    DoResumeSpeed();
    hurting = false;
}

void ObjectBossChallenge5::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (dead()) return;
    engine::GameObject* other = collision.gameObject();
    Player* hero = other ? other->GetComponent<Player>() : nullptr;
    // Both the Player component and the player tag are required, so other objects carrying just
    // one of them are neither hurt nor pushed.
    if (!hero || other->tag != GameConstant::TAG_PLAYER) return;
    GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name());
    const engine::Rigidbody2D* theirs = collision.rigidbody();
    const engine::Rigidbody2D* ours = m_rigidbody.Get();
    // Body positions are preferred, with the transforms as a fallback. The push is purely
    // horizontal and away from the boss: a player at x = 4 against a boss at x = 5 gets
    // -m_pushForce, and equal x counts as being on the right.
    const engine::Vector2 from = ours ? ours->position() : Flat(transform().position());
    const engine::Vector2 to = theirs ? theirs->position() : Flat(other->transform().position());
    if (CharacterController2D* controller = hero->m_controller.Get())
        controller->AddForce({to.x - from.x >= 0.0f ? m_pushForce : -m_pushForce, 0.0f});
}

// ---- Stop, revive, death -----------------------------------------------------------------------

engine::Routine ObjectBossChallenge5::IWaitFinish(std::function<void()> onComplete) {
    // Any state but Jump lets the wait end, so outside a leap there is nothing to wait for.
    // onComplete follows the wait without looking at how it ended.
    const auto landed = [this] { return m_state != State::Jump; };
    co_await WaitBounded(landed, FREE_LIMIT, "the end of the leap before a stop or a restart");
    onComplete();
}

void ObjectBossChallenge5::StopEverything() {
    // The sequences are stopped first, so that none of them brings back what the next lines clear.
    // The last line returns the body to the physics in case a leap was cut short.
    StopFight();
    BossGuns::StopSweeps({m_gunLeftTarget.Get(), m_gunRightTarget.Get()});
    IHideTrail();
    ShowWarning(false);
    DestroyAlert();
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(true);
}

void ObjectBossChallenge5::OnFinish(bool) {
    if (!stateBoss || dead()) return;
    // One handle serves both stop and revive, so the later request replaces a pending one and a
    // single callback runs.
    StopCoroutine(m_waitFinish);
    m_waitFinish = StartCoroutine(IWaitFinish([this] {
        StopEverything();
        // The guns' loop would go on firing on its events, and a stun would never end: idle
        // replaces them.
        if (dead()) return;
        HideStun();
        m_state = State::Idle;
        PlayAnimation(0, animIdle, true);
    }));
}

void ObjectBossChallenge5::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (!stateBoss || dead()) return;
    StopCoroutine(m_waitFinish);
    m_waitFinish = StartCoroutine(IWaitFinish([this] {
        StopEverything();
        HideStun();
        // The revived boss begins again with the idle wait of StartBoss, whatever step it was in.
        StartFight(StartBoss());
    }));
}

void ObjectBossChallenge5::OnDeath() {
    // A pending stop or revive is dropped first; its callback would otherwise put a dead boss back
    // to idle or start the fight again.
    StopCoroutine(m_waitFinish);
    m_state = State::Dead;
    BossGuns::StopSweeps({m_gunLeftTarget.Get(), m_gunRightTarget.Get()});
    ShowWarning(false);
    IHideTrail();
    DestroyAlert();
    // Killed in mid-leap, it comes down.
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(true);
}

}  // namespace game
