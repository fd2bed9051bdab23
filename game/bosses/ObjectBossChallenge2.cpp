/*
 * Runs the boss as a chain of coroutines in which a step waits out its animation or pause and then
 * launches the next through StartFight: Attack1, WaitingAttack2, Attack2, StartStun and Attack1
 * again. StartBoss begins the loop and, beside it, a routine that measures the floor height for
 * the ground hand. m_state links the parts: it gates turning and hit animations, and its Dead
 * value makes isStop() true, so the chain ends at its next test. m_bullet holds the raised hands
 * for cleanup.
 */
#include "game/bosses/ObjectBossChallenge2.h"

#include <algorithm>

#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses/BossGroundHand.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBossChallenge2::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_collider", m_collider);
    v.Field("m_hand", m_hand);
    v.Field("m_body", m_body);
}

void ObjectBossChallenge2::OnDestroy() {
    ObjectBossChallenge::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

void ObjectBossChallenge2::Init() { HideStun(); }

void ObjectBossChallenge2::Update() {
    ObjectBossChallenge::Update();
    const Player* hero = player.Get();
    if (m_state != State::Idle || !hero || isDead()) return;
    // The unflipped body faces left: with the boss at x 4 and the player at 6 the scale is -1, and
    // with the player at 2, or exactly at 4, it is 1.
    const float x = hero->transform().position().x > transform().position().x ? -1.0f : 1.0f;
    transform().SetLocalScale({x, 1.0f, 1.0f});
}

// ---- The chain ---------------------------------------------------------------------------------

engine::Routine ObjectBossChallenge2::StartBoss() {
    // Runs beside this routine, so a player still in the air does not hold up the first attack.
    if (player) StartFight(WaitingPlayerGround());
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(Attack1());
}

engine::Routine ObjectBossChallenge2::WaitingPlayerGround() {
    const auto grounded = [this] {
        const Player* hero = player.Get();
        const CharacterController2D* controller = hero ? hero->controller() : nullptr;
        // A missing player also ends the wait; otherwise it would go on with nothing left to land.
        // m_groundY then keeps its earlier value.
        return !hero || (controller && controller->isGrounded);
    };
    co_await engine::WaitUntil(grounded);
    if (const Player* hero = player.Get()) m_groundY = hero->transform().position().y + GROUND_OFFSET;
}

engine::Routine ObjectBossChallenge2::Attack1() {
    if (isStop()) co_return;
    m_state = State::Attack;
    SoundManager::PlaySound("boss_spike");
    PlayAnimation(0, ANIM_ATTACK_1, false);
    co_await WaitAnimation(ANIM_ATTACK_1);
    StartFight(WaitingAttack2());
}

// Leaves m_state at Attack from Attack1, so a hit during this animation does not replace it.
engine::Routine ObjectBossChallenge2::WaitingAttack2() {
    if (isStop()) co_return;
    PlayAnimation(0, ANIM_ATTACK_3, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_3));
    StartFight(Attack2());
}

engine::Routine ObjectBossChallenge2::Attack2() {
    if (isStop()) co_return;
    m_state = State::Attack;
    PlayAnimation(0, ANIM_ATTACK_2, false);
    // The hand runs as its own routine while this one waits for the slam to end, so the two
    // overlap.
    StartFight(EffectAttack2());
    co_await WaitAnimation(ANIM_ATTACK_2);
    StartFight(StartStun());
}

engine::Routine ObjectBossChallenge2::EffectAttack2() {
    // The stop test goes in as a lambda, to be asked again as the hand proceeds, and m_bullet by
    // address, so that OnFinish and OnResetSavePoint can destroy hands still in play.
    return BossGroundHand::RaiseUnderPlayer({[this] { return isStop(); }, m_hand, player, transform().parent(),
                                             m_groundY, HAND_WAIT, ANIM_ATTACK_2, ANIM_HAND_IDLE, HAND_LINGER,
                                             &m_bullet});
}

engine::Routine ObjectBossChallenge2::StartStun() {
    if (isStop()) co_return;
    m_state = State::Stun;
    ShowStun();
    co_await engine::WaitSeconds(timeStun);
    // After a stop OnFinish has already hidden the stun, so leaving here skips nothing but the
    // next attack.
    if (isStop()) co_return;
    HideStun();
    StartFight(Attack1());
}

// ---- Hits, contact -----------------------------------------------------------------------------

void ObjectBossChallenge2::OnHurtAlive() {
    if (m_state != State::Attack) PlayAnimation(0, ANIM_HIT, false);
}

void ObjectBossChallenge2::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_HIT) BackFromHit(m_state == State::Stun, m_state == State::Idle);
}

void ObjectBossChallenge2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isStop() || deathRun()) return;
    HitPlayer(other, DAMAGE_SOURCE);
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBossChallenge2::OnFinish(bool) {
    if (!stateBoss) return;
    // Comes before the death test, so hands still standing go even when the boss is already dead.
    DestroyAll(m_bullet);
    if (isDead()) return;
    // Ends the chain without cancelling it: a step that is waiting wakes later, and the isStop()
    // test there or in the next step returns. StartBoss lifts the stop by setting Idle.
    m_state = State::Dead;
    PlayAnimation(0, animIdle, true);
    HideStun();
}

void ObjectBossChallenge2::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (!stateBoss) return;
    DestroyAll(m_bullet);
    if (!deathRun()) RestartFight();
}

void ObjectBossChallenge2::OnDeath() {
    m_state = State::Dead;
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
}

}  // namespace game
