#include "game/bosses/ObjectBossChallenge4.h"

#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBossChallenge4::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_speed", m_speed);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_boundingBoxHand", m_boundingBoxHand);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_objectWarning", m_objectWarning);
}

void ObjectBossChallenge4::Awake() {
    ObjectBossChallenge::Awake();
    m_baseScale = transform().localScale();
    m_baseY = transform().position().y;
}

void ObjectBossChallenge4::OnDestroy() {
    ObjectBossChallenge::OnDestroy();
    engine::TransformTweens::DOKill(transform());
    DestroyWarning();
}

void ObjectBossChallenge4::Init() {
    // Its ground and scale as placed (taken again before the first frame, so that a boss moved
    // into place after its creation has them right).
    m_baseScale = transform().localScale();
    const engine::Vector3 at = transform().position();
    m_baseY = at.y;
    m_targetPos = {at.x, at.y, 0.0f};
    HideStun();
    if (!m_objectWarning) engine::Log::Warning(name() + ": no warning marker template; its leaps show none");
}

// ---- Facing ------------------------------------------------------------------------------------

void ObjectBossChallenge4::Update() {
    ObjectBossChallenge::Update();
    if (isDead() || deathRun()) return;
    if (m_state != State::Idle && m_state != State::Jump && m_state != State::Wait) return;
    FacePlayer();
}

// ---- The leap ----------------------------------------------------------------------------------

engine::Routine ObjectBossChallenge4::StartBoss() {
    // A restart in mid-leap has killed the leap: the fight starts again on the ground.
    const engine::Vector3 at = transform().position();
    if (at.y != m_baseY) transform().SetPosition({at.x, m_baseY, at.z});
    ArmHand(false);
    m_stopped = false;
    m_state = State::Idle;
    PlayAnimation(0, animIdle, false);
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(WaitingJump());
}

engine::Routine ObjectBossChallenge4::WaitingJump() {
    if (isStop()) co_return;
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    HideStun();
    co_await engine::WaitSeconds(JUMP_WAIT);
    if (isStop()) co_return;
    m_state = State::Jump;
    Warning();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_jump", SOUND_RANGE, false, {at.x, at.y});
    PlayAnimation(0, ANIM_JUMP_STEP_1, false);
    co_await WaitAnimation(ANIM_JUMP_STEP_1);
    // The marker goes as the boss takes off.
    DestroyWarning();
    Jump();
}

void ObjectBossChallenge4::Warning() {
    const float x = PlayerPosition().x;
    m_targetPos = {x, m_baseY, 0.0f};
    const engine::GameObject* prefab = m_objectWarning.Get();
    if (!prefab) return;
    // A marker left by a leap that a stop cut before its take-off goes first.
    DestroyWarning();
    engine::GameObject* marker =
        engine::Instantiate(*prefab, {x, m_baseY + WARNING_HEIGHT, 0.0f}, 0.0f, transform().parent());
    if (!marker) return;
    marker->SetActive(true);
    m_warning = marker;
}

void ObjectBossChallenge4::DestroyWarning() {
    if (engine::GameObject* marker = m_warning.Get()) engine::Destroy(marker);
    m_warning = {};
}

engine::Routine ObjectBossChallenge4::ILanded() {
    co_await WaitAnimation(ANIM_JUMP_STEP_3);
    if (isDead() || deathRun()) co_return;
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    StartFight(RunToPlayer());
}

// ---- Run and punch -----------------------------------------------------------------------------

engine::Routine ObjectBossChallenge4::RunToPlayer() {
    // No stop test after this wait: a boss stopped meanwhile still runs and punches once.
    co_await engine::WaitSeconds(RUN_WAIT);
    m_state = State::Run;
    const float x = transform().position().x;
    const float playerX = PlayerPosition().x;
    if (std::abs(playerX - x) < PUNCH_REACH) {
        Punch();
        co_return;
    }
    PlayAnimation(0, ANIM_RUN, true);
    const float target = playerX < x ? playerX + PUNCH_REACH : playerX - PUNCH_REACH;
    // A speed of 0 or less would never arrive: such a boss punches where it stands.
    const float seconds = m_speed > 0.0f ? std::abs(target - x) / m_speed : 0.0f;
    engine::TransformTweens::DOMoveX(transform(), m_speed > 0.0f ? target : x, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Punch(); });
}

void ObjectBossChallenge4::Punch() {
    if (isDead() || deathRun() || m_state == State::Wait) return;
    m_state = State::Attack;
    ArmHand(true);
    PlayAnimation(0, ANIM_PUNCH, false);
    StartFight(IPunched());
}

engine::Routine ObjectBossChallenge4::IPunched() {
    co_await WaitAnimation(ANIM_PUNCH);
    PunchComplete();
}

void ObjectBossChallenge4::PunchComplete() {
    ArmHand(false);
    if (m_stopped && !isDead() && !deathRun()) {
        // The punch of a stop that came before the run: the boss stays stopped after it.
        m_state = State::Wait;
        PlayAnimation(0, animIdle, true);
        return;
    }
    StartFight(StartStun());
}

engine::Routine ObjectBossChallenge4::StartStun() {
    if (isStop()) co_return;
    m_state = State::Stun;
    ShowStun();
    co_await engine::WaitSeconds(timeStun);
    if (!isStop()) StartFight(WaitingJump());
}

// ---- Hits, contact -----------------------------------------------------------------------------

void ObjectBossChallenge4::OnHurtAlive() {
    if (m_state != State::Jump) PlayAnimation(1, ANIM_HIT_MIX, false);
}

void ObjectBossChallenge4::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_HIT_MIX) return;
    EndHitMix();
    BackFromHit(m_state == State::Stun, m_state == State::Idle);
}

void ObjectBossChallenge4::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isStop()) return;
    HitPlayer(other, DAMAGE_SOURCE);
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBossChallenge4::OnFinish(bool) {
    if (!stateBoss || isDead() || deathRun()) return;
    m_state = State::Wait;
    m_stopped = true;
}

void ObjectBossChallenge4::OnResetSavePoint(std::optional<engine::Vector2>) {
    // The running chain stops before the new one starts: two would leap at once.
    if (stateBoss && !deathRun()) RestartFight();
}

void ObjectBossChallenge4::OnDeath() {
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
    ArmHand(false);
}

void ObjectBossChallenge4::OnDead() {
    DestroyWarning();
    ObjectBossChallenge::OnDead();
}

}  // namespace game
