/*
 * Drives a boss that jumps at the player in series and rests in a stun after each. StartBoss puts
 * it on the ground and starts WaitingJump; every landing calls OnJumpComplete, which starts either
 * the next jump or StartStun, and the stun leads back to the first jump. The steps check isStop
 * and end the chain by starting nothing further. m_state is shared by all of this: it decides
 * whether the boss turns, shows a hit reaction or deals contact damage.
 */
#include "game/bosses/ObjectBossChallenge1.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBossChallenge1::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
}

void ObjectBossChallenge1::Init() {
    // Its ground and scale as placed (taken before the first frame, so that a boss moved into
    // place after its creation has them right).
    m_baseScale = transform().localScale();
    m_baseY = transform().position().y;
    HideStun();
}

void ObjectBossChallenge1::Update() {
    ObjectBossChallenge::Update();
    const Player* hero = player.Get();
    if (isDead() || m_state == State::Stun || !hero) return;
    const float gap = transform().position().x - hero->transform().position().x;
    // The placed x scale is kept while the player is more than FACING_MARGIN to the left, and
    // mirrored otherwise. Working from m_baseScale each time keeps the flips from building on each
    // other.
    const float x = gap > FACING_MARGIN ? m_baseScale.x : -m_baseScale.x;
    transform().SetLocalScale({x, m_baseScale.y, m_baseScale.z});
}

// ---- The jumps ---------------------------------------------------------------------------------

engine::Routine ObjectBossChallenge1::StartBoss() {
    // A restart in mid-jump has killed the jump: the fight starts again on the ground.
    const engine::Vector3 at = transform().position();
    if (at.y != m_baseY) transform().SetPosition({at.x, m_baseY, at.z});
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    m_countJump = 0;
    StartFight(WaitingJump());
}

engine::Routine ObjectBossChallenge1::WaitingJump() {
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    HideStun();
    ++m_countJump;
    if (isStop()) co_return;
    co_await engine::WaitSeconds(JUMP_WAIT);
    // Checked again because the fight may have been stopped during the wait.
    if (isStop()) co_return;
    m_state = State::Jump;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_jump", SOUND_RANGE, false, {at.x, at.y});
    PlayAnimation(0, ANIM_JUMP, false);
    // The target is fixed at takeoff, so the player can still move away. If the limit were 5, a
    // player 12 units to the right would give a dx of 5.
    const float dx = std::clamp(PlayerPosition().x - at.x, -MAX_JUMP_X, MAX_JUMP_X);
    // The coroutine does not wait for the tween; OnComplete carries the chain on. Aiming at
    // m_baseY brings each jump back to the ground height.
    engine::TransformTweens::DOJump(transform(), {at.x + dx, m_baseY, 0.0f}, JUMP_POWER, 1, JUMP_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnJumpComplete(); });
    GameController::ShakeCamera();
}

void ObjectBossChallenge1::OnJumpComplete() {
    if (isStop()) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", SOUND_RANGE, false, {at.x, at.y});
    GameController::ShakeCamera();
    // The jump just finished is already counted. In a series of 3, counts 1 and 2 lead to another
    // jump and 3 leads to the stun.
    StartFight(m_countJump < JUMPS_PER_SERIES ? WaitingJump() : StartStun());
}

engine::Routine ObjectBossChallenge1::StartStun() {
    if (isStop()) co_return;
    m_countJump = 0;
    m_state = State::Stun;
    ShowStun();
    co_await engine::WaitSeconds(timeStun);
    if (!isStop()) StartFight(WaitingJump());
}

// ---- Hits, contact -----------------------------------------------------------------------------

void ObjectBossChallenge1::OnHurtAlive() {
    // On track 0 the hit would replace the jump animation, so it is skipped in mid-jump.
    if (m_state != State::Jump) PlayAnimation(0, ANIM_HIT, false);
}

void ObjectBossChallenge1::OnAnimComplete(engine::TrackEntry& entry) {
    // In the Jump and Wait states both flags are false, so no loop is started.
    if (entry.animationName() == ANIM_HIT) BackFromHit(m_state == State::Stun, m_state == State::Idle);
}

void ObjectBossChallenge1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDead() || deathRun() || m_state == State::Wait) return;
    HitPlayer(other, DAMAGE_SOURCE);
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBossChallenge1::OnFinish(bool) {
    // Wait turns contact damage off until a chain step sets another state.
    if (!isDead()) m_state = State::Wait;
}

void ObjectBossChallenge1::OnResetSavePoint(std::optional<engine::Vector2>) {
    // The running series stops before the new one starts: two would jump at once.
    if (stateBoss && !deathRun()) RestartFight();
}

void ObjectBossChallenge1::OnDeath() {
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
}

}  // namespace game
