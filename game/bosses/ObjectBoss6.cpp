/*
 * Runs the boss's landings, attacks, hits and shutdown as coroutines on top of the flying base.
 * When a flight ends, OnFlightEnd picks one of three sequences: an acid landing, a laser landing
 * or the mega attack. Each of them hands control back by starting IFly, so flight and landing
 * alternate. The sequences share m_state, the power gauge with its m_isMegaAngry latch, m_chasing,
 * which FixedUpdate turns into speed, and the after-image, whose active flag also decides whether
 * the boss can be hurt. StopEverything and Dead undo those shared settings, because a sequence can
 * be cut off at any wait.
 */
#include "game/bosses/ObjectBoss6.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

// Drops z, so the distances compared in IMoveToPlayer ignore depth.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ObjectBoss6::Fields(engine::FieldVisitor& v) {
    // Inherited fields such as m_timeMoveNormal are visited below as well, next to those this
    // class declares.
    ObjectBoss::Fields(v);
    v.Field("m_timeMoveNormal", m_timeMoveNormal);
    v.Field("m_timeMoveAngry", m_timeMoveAngry);
    v.Field("m_timeBoom", m_timeBoom);
    v.Field("m_timeBoomIdle", m_timeBoomIdle);
    v.Field("m_maxBoom", m_maxBoom);
    v.Field("m_flyY", m_flyY);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_powerSummon", m_powerSummon);
    v.Field("m_megaChaseDistance", m_megaChaseDistance);
    v.Field("m_chaseSpeed", m_chaseSpeed);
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
    v.Field("m_ghosting", m_ghosting);
    v.Field("m_acidSpawner", m_acidSpawner);
    v.Field("m_acidShootSpawner", m_acidShootSpawner);
    v.Field("m_audioExplode", m_audioExplode);
    v.Field("m_audioLaser", m_audioLaser);
    v.Field("m_audioSpawn", m_audioSpawn);
    v.Field("m_audioShoots", m_audioShoots);
    v.Field("m_audioStomp", m_audioStomp);
}

void ObjectBoss6::Awake() {
    BossFlyer::Awake();
    m_state = State::Idle;
    // CanBeHurt reads this object's active flag, so an after-image left on in the scene would
    // start the boss unhurtable.
    Ghost(false);
}

void ObjectBoss6::Init() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    // The aim bones and the animation state are looked up next, so the skeleton has to be
    // initialized first.
    if (!skeleton->valid()) skeleton->Initialize();
    FindAimBones(*skeleton);
    // The flag keeps a second Init from adding the handler again, and tells OnDestroy whether
    // there is one to remove.
    if (engine::AnimationState* state = skeleton->state(); state && !m_subscribed) {
        state->complete.Add(this, &ObjectBoss6::OnAnimComplete);
        m_subscribed = true;
    }
}

void ObjectBoss6::OnDestroy() {
    if (m_subscribed)
        if (engine::SkeletonAnimation* skeleton = spine.Get())
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss6::OnAnimComplete);
    ObjectBoss::OnDestroy();
}

// The end of "dead" ends the boss: a last shake, the magnet, and it is gone.
void ObjectBoss6::OnAnimComplete(engine::TrackEntry& entry) {
    // Other clips complete through this handler too; only the death clip during a death run may
    // end the boss.
    if (entry.animationName() != ANIM_DEAD || !deathRun()) return;
    GameController::ShakeCamera();
    EndDeath();
}

// ---- Facing, the ground and the charge ---------------------------------------------------------

void ObjectBoss6::Update() {
    BossFlyer::Update();
    if (dead()) return;
    // Reached only by a living boss, so a dying one no longer turns.
    Steer();
    // A hit that fills the gauge arms the mega attack.
    m_isMegaAngry = megaArmed();
}

void ObjectBoss6::FixedUpdate() {
    // The speed is rewritten on each physics step of the charge, while y is kept so that falling
    // goes on. With the default speed of 10 and direction -1, x velocity is -10.
    if (!m_chasing) return;
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetVelocity({m_chaseSpeed * static_cast<float>(m_chaseDirection), body->velocity().y});
}

void ObjectBoss6::Ghost(bool on) {
    if (engine::GameObject* ghost = m_ghosting.Get()) ghost->SetActive(on);
}

// ---- The order of the fight --------------------------------------------------------------------

void ObjectBoss6::OnFlightEnd(engine::Vector3 leftPoint, engine::Vector3 rightPoint) {
    // The mega attack comes first, whatever the health. It skips the collider and body calls below
    // because IMoveToPlayer makes them itself once its sideways tween is over.
    if (megaArmed()) {
        StartFight(IMoveToPlayer(leftPoint, rightPoint));
        return;
    }
    ResetCollider();
    SetBody(true);
    StartFight(angry() ? IFire() : ISpawnAcid());
}

// ---- Landings ----------------------------------------------------------------------------------

engine::Routine ObjectBoss6::ISpawnAcid() {
    m_state = State::Summon;
    PlayAnimation(0, ANIM_LAND, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_LAND));
    // The clip may end before the boss touches down, so the acid waits for both.
    co_await WaitGrounded();
    SummonAcid();
    PlayAnimation(0, ANIM_OVERHEAT, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_OVERHEAT));
    StartFight(IFly());
}

// Awaited as the last step of the mega attack. Unlike ISpawnAcid it starts no flight; its caller
// does that after clearing the gauge.
engine::Routine ObjectBoss6::ISpawnAcidShoot() {
    m_state = State::Summon;
    PlayAnimation(0, ANIM_OVERHEAT, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_OVERHEAT));
    co_await WaitGrounded();
    SummonAcidShoot();
}

void ObjectBoss6::SummonAcid() {
    if (ObjectBossSummonMonster* spawner = m_acidSpawner.Get()) spawner->ActiveMonster();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioSpawn, 50.0f, false, {at.x, at.y});
}

void ObjectBoss6::SummonAcidShoot() {
    if (ObjectBossSummonMonster* spawner = m_acidShootSpawner.Get()) spawner->ActiveMonster();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioSpawn, 100.0f, false, {at.x, at.y});
}

engine::Routine ObjectBoss6::IFire() {
    m_state = State::Fire;
    PlayAnimation(0, ANIM_LAND, false);
    // The clamp gives a wait of 0 when the clip is shorter than LAND_EARLY.
    co_await engine::WaitSeconds(std::max(0.0, AnimationLength(ANIM_LAND) - LAND_EARLY));
    co_await WaitGrounded();
    // The overheat clip plays once, in whichever comes first, this landing or the mega attack,
    // since both test and set the same flag.
    if (!m_transform) {
        m_transform = true;
        PlayAnimation(0, ANIM_OVERHEAT, false);
        co_await engine::WaitSeconds(OVERHEAT_WAIT);
    }
    PlayIdleLoop();
    co_await IStomp();
    co_await engine::WaitSeconds(STOMP_TO_VOLLEY);
    co_await IVolley(VOLLEY_PAUSE);
    // Exactly one flight goes on from here.
    if (!dead()) StartFight(IFly());
}

engine::Routine ObjectBoss6::IMoveToPlayer(engine::Vector3 leftPoint, engine::Vector3 rightPoint) {
    co_await engine::NextFrame();
    m_state = State::Mega;
    // From here until Ghost(false) the boss cannot be hurt, so each way out of this sequence has
    // to switch the after-image off.
    Ghost(true);
    const engine::Vector2 at = Flat(transform().position());
    // Picks the nearer end of the flight and stops short of it. With ends at x -10 and 10 and the
    // boss at 6 on the same height, the distances are 16 and 4, so it goes to 10 - 2 = 8. A tie
    // goes left.
    const bool rightNearer = (Flat(rightPoint) - at).magnitude() < (Flat(leftPoint) - at).magnitude();
    const float x = rightNearer ? rightPoint.x - MEGA_SIDE_SHORT : leftPoint.x + MEGA_SIDE_SHORT;
    engine::TransformTweens::DOMoveX(transform(), x, static_cast<float>(MEGA_APPROACH)).OnComplete([this] {
        ResetCollider();
        SetBody(true);
    });
    PlayAnimation(0, ANIM_LAND, false);
    co_await engine::WaitSeconds(std::max(0.0, AnimationLength(ANIM_LAND) - LAND_EARLY));
    co_await WaitGrounded();

    // No wait separates this from the choice of direction below, so FixedUpdate never runs with
    // the direction of an earlier charge.
    m_chasing = true;
    PlayAnimation(0, ANIM_RUN, true);
    // Chosen once and not updated during the charge. A player at exactly the same x counts as
    // left.
    m_chaseDirection = PlayerPosition().x - transform().position().x > 0.0f ? 1 : -1;
    // The charge ends near the player, at a wall, or after a bounded time.
    const double end = engine::Time::timeAsDouble + CHARGE_LIMIT;
    // Only the horizontal gap counts, and a player already within range skips the loop. With the
    // defaults, a gap of 13 to a player standing still closes to 3 in about 1 s at 10 units/s; the
    // 6 s limit caps the run at about 60 units.
    while (std::abs(transform().position().x - PlayerPosition().x) > m_megaChaseDistance) {
        const engine::Vector3 p = transform().position();
        if (engine::Physics2D::Raycast({p.x, p.y}, {static_cast<float>(m_chaseDirection), 0.0f}, WALL_PROBE,
                                       static_cast<uint32_t>(m_groundLayer)))
            break;
        if (engine::Time::timeAsDouble >= end) break;
        co_await engine::NextFrame();
    }
    // Death does its own cleanup in Dead(), so nothing more may be played over it here.
    if (dead()) co_return;
    // Clearing m_chasing alone would leave the body with its last charge speed, so the velocity is
    // zeroed as well.
    LeaveChase();
    PlayAnimation(0, ANIM_IDLE_OVERHEATED, true);
    if (!m_transform) {
        m_transform = true;
        PlayAnimation(0, ANIM_OVERHEAT, false);
        co_await engine::WaitSeconds(OVERHEAT_WAIT);
        PlayIdleLoop();
    }
    co_await IStomp();
    co_await IVolley(MEGA_VOLLEY_PAUSE);
    co_await ISpawnAcidShoot();
    // The flag and the gauge are cleared with no wait between them. If either stayed set, the next
    // Update would arm the mega attack again.
    m_isMegaAngry = false;
    EmptyPower();
    Ghost(false);
    if (!dead()) StartFight(IFly());
}

// ---- Stomp, trails and the laser ---------------------------------------------------------------

engine::Routine ObjectBoss6::IStomp() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", 50.0f, false, {at.x, at.y});
    GameController::ShakeCamera();
    co_await IShowTrail();
}

namespace {

// Returns null for a missing holder or one with too few children, so the two trails may differ in
// length.
engine::GameObject* Piece(engine::Transform* holder, int i) {
    if (!holder || i >= holder->childCount()) return nullptr;
    return &holder->GetChild(i)->gameObject();
}

void SetPieceCollider(engine::GameObject* piece, bool enabled) {
    if (!piece) return;
    if (auto* collider = piece->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

engine::Routine ObjectBoss6::IShowTrail() {
    // Hiding runs beside this loop on its own slower clock. Piece 2, for example, appears after
    // about 0.4 s, loses its collider at 0.5 s and is hidden at 1.5 s.
    StartFight(IHideTrail());
    for (int i = 0; i < TRAIL_PIECES; ++i) {
        engine::GameObject* left = Piece(m_trailLeft.Get(), i);
        engine::GameObject* right = Piece(m_trailRight.Get(), i);
        for (engine::GameObject* piece : {left, right}) {
            if (!piece) continue;
            const engine::Vector3 p = piece->transform().position();
            SoundManager::PlaySound3D(m_audioExplode, 20.0f, false, {p.x, p.y});
            // The previous trail left this collider off, so it is enabled again before the piece
            // is shown.
            SetPieceCollider(piece, true);
            piece->SetActive(true);
        }
        GameController::ShakeCamera();
        co_await engine::WaitSeconds(TRAIL_LIVE);
        // A piece can touch the player only for its first 0.1 s; after that it stays visible
        // without a collider.
        SetPieceCollider(left, false);
        SetPieceCollider(right, false);
        co_await engine::WaitSeconds(TRAIL_LIVE);
    }
    co_await engine::WaitSeconds(TRAIL_LINGER);
    HideTrail();
}

engine::Routine ObjectBoss6::IHideTrail() {
    for (int i = 0; i < TRAIL_PIECES; ++i) {
        co_await engine::WaitSeconds(TRAIL_HIDE_STEP);
        for (engine::GameObject* piece : {Piece(m_trailLeft.Get(), i), Piece(m_trailRight.Get(), i)})
            if (piece) piece->SetActive(false);
    }
}

void ObjectBoss6::OnVolleyShot() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioStomp, 30.0f, false, {at.x, at.y});
}

void ObjectBoss6::PlayLaserSound() {
    const engine::Vector3 at = transform().position();
    // The clips take turns by the running shot count: with 3 clips, count 4 plays index 4 % 3 = 1.
    // The check for an empty list also prevents a modulo by zero.
    if (!m_audioShoots.empty())
        SoundManager::PlaySound3D(m_audioShoots[static_cast<size_t>(m_countFireLaser) % m_audioShoots.size()], 500.0f,
                                  false, {at.x, at.y});
    SoundManager::PlaySound3D(m_audioLaser, 500.0f, false, {at.x, at.y});
    ++m_countFireLaser;
}

// ---- Hits, contact, stop, revive and death -----------------------------------------------------

bool ObjectBoss6::CanBeHurt() const {
    const engine::GameObject* ghost = m_ghosting.Get();
    // Without an after-image object the boss can be hurt even during the mega attack.
    return !(ghost && ghost->activeSelf());
}

engine::Routine ObjectBoss6::IHurt() {
    hurting = true;
    // In flight the hit clip is skipped, and hurting is cleared without waiting.
    if (m_state != State::Fly) {
        PlayAnimation(1, ANIM_HIT_MIX, false);
        co_await engine::WaitSeconds(AnimationLength(ANIM_HIT_MIX));
    }
    if (engine::SkeletonAnimation* skeleton = spine.Get())
        if (engine::AnimationState* state = skeleton->state()) state->SetEmptyAnimation(1, HIT_MIX_OUT);
    // A boss that died during the wait keeps the flag set.
    if (!dead()) hurting = false;
}

void ObjectBoss6::LeaveChase() {
    m_chasing = false;
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity({0.0f, 0.0f});
}

void ObjectBoss6::StopEverything() {
    // The sequences stop first, so that none of them can switch the chase, the trails or the
    // after-image back on after the cleanup.
    StopFight();
    SetBody(true);
    ResetCollider();
    HideTrail();
    // A stop or a revive leaves the chase; a full gauge stays armed for the next flight.
    LeaveChase();
    Ghost(false);
    m_isMegaAngry = megaArmed();
}

void ObjectBoss6::OnFinish(bool) {
    if (dead()) return;
    StopEverything();
}

void ObjectBoss6::OnResetSavePoint(std::optional<engine::Vector2>) {
    // A revive must not restart the fight of a boss that is already dying.
    if (dead()) return;
    StopEverything();
    StartFight(StartBoss());
}

void ObjectBoss6::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // The landing sound and shake are timed by an event inside the clip, not by a wait in code.
    if (event.name != EVENT_BEGIN) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", 50.0f, false, {at.x, at.y});
    GameController::ShakeCamera();
}

void ObjectBoss6::Dead() {
    // A second call during the death run would restart the clip and the cleanup.
    if (deathRun()) return;
    ObjectBoss::Dead();
    // This makes dead() true, which stops Update's steering and keeps the sequences from starting
    // another flight.
    m_state = State::Dead;
    SoundManager::PlaySound("boss_dead");
    HideTrail();
    LeaveChase();
    // Death can come with the after-image still on, so it is switched off here too.
    Ghost(false);
    SetBody(true);
    ResetCollider();
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    PlayDeath(ANIM_DEAD, DEAD_SHAKE_SHARE, [this] { EndDeath(); });
    // Both spawners are told of the death, whichever of them was used; an unassigned one is
    // skipped.
    for (ObjectBossSummonMonster* spawner : {m_acidSpawner.Get(), m_acidShootSpawner.Get()})
        if (spawner) spawner->isDead = true;
}

}  // namespace game
