/*
 * Runs the boss as a loop of coroutines: StartBoss waits and launches Attack, which awaits three
 * strikes in turn and hands over to StartStun, which launches Attack again. Strike starts
 * EffectAttack beside itself, so a hand's life does not lengthen the chain. Update feeds
 * m_playerPos, from which EffectAttack picks the hand's place, and m_bullet keeps the living hands
 * for cleanup. The Dead state stops both the chain and the memory.
 */
#include "game/bosses/ObjectBossChallenge3.h"

#include <algorithm>

#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossGroundHand.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBossChallenge3::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_hand", m_hand);
}

void ObjectBossChallenge3::OnDestroy() {
    ObjectBossChallenge::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

void ObjectBossChallenge3::Init() { HideStun(); }

void ObjectBossChallenge3::Update() {
    ObjectBossChallenge::Update();
    if (dead()) return;
    ObjectBoss3::RememberPlayer(m_playerPos, player.Get());
}

// ---- The chain ---------------------------------------------------------------------------------

engine::Routine ObjectBossChallenge3::StartBoss() {
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(Attack());
}

engine::Routine ObjectBossChallenge3::Attack() {
    if (dead()) co_return;
    m_state = State::Attack;
    for (const char* animation : {ANIM_ATTACK_1, ANIM_ATTACK_3, ANIM_ATTACK_2}) {
        co_await Strike(animation);
        // A stop inside Strike returns from Strike alone, so the loop has to test again before the
        // next animation.
        if (dead()) co_return;
    }
    StartFight(StartStun());
}

engine::Routine ObjectBossChallenge3::Strike(const char* animation) {
    PlayAnimation(0, animation, false);
    co_await engine::WaitSeconds(STRIKE_TIME);
    if (dead()) co_return;
    SoundManager::PlaySound("boss_landing");
    GameController::ShakeCamera();
    StartFight(EffectAttack());
    // Waits out the rest of the animation: with a strike at 2.5 s, a 4 s animation leaves 1.5 s.
    // One shorter than the strike would give a negative wait, which the max turns into 0.
    co_await engine::WaitSeconds(std::max(0.0f, AnimationLength(animation) - STRIKE_TIME));
}

engine::Routine ObjectBossChallenge3::EffectAttack() {
    if (dead()) co_return;
    co_await engine::WaitSeconds(HAND_DELAY);
    const engine::GameObject* prefab = m_hand.Get();
    // No remembered position yet: the strike raises no hand and the chain goes on.
    if (m_playerPos.empty() || !prefab) co_return;
    // The front is the oldest remembered position, read after HAND_DELAY, so a player who keeps
    // moving has left the spot where the hand rises.
    const engine::Vector2 at = m_playerPos.front().pos;
    float length = 0.0f;
    // Raise also fills length, which sets how long the hand stays before it sinks.
    engine::GameObject* hand =
        BossGroundHand::Raise(*prefab, transform().parent(), {at.x, at.y, 0.0f}, ANIM_HAND_ATTACK, length);
    if (!hand) co_return;
    // Held as a Ref across the wait, because OnFinish or OnResetSavePoint may destroy the hand
    // meanwhile and a raw pointer would dangle.
    engine::Ref<engine::GameObject> kept(*hand);
    m_bullet.push_back(kept);
    co_await engine::WaitSeconds(length);
    BossGroundHand::Sink(kept, ANIM_HAND_CLOSE, 0.0f);
    std::erase(m_bullet, kept);
}

engine::Routine ObjectBossChallenge3::StartStun() {
    if (dead()) co_return;
    m_state = State::Stun;
    ShowStun();
    co_await engine::WaitSeconds(timeStun);
    HideStun();
    if (!dead()) StartFight(Attack());
}

// ---- Hits, contact -----------------------------------------------------------------------------

void ObjectBossChallenge3::OnHurtAlive() {
    // Dead is excluded too, so a hit on a stopped boss leaves the idle animation from OnFinish
    // running.
    if (m_state != State::Attack && m_state != State::Dead) PlayAnimation(0, ANIM_HIT, false);
}

void ObjectBossChallenge3::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_HIT) BackFromHit(m_state == State::Stun, m_state == State::Idle);
}

void ObjectBossChallenge3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (dead() || isDead() || deathRun()) return;
    HitPlayer(other, DAMAGE_SOURCE);
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBossChallenge3::OnFinish(bool) {
    if (!stateBoss) return;
    DestroyAll(m_bullet);
    // EffectAttack tests dead() just at its start, so a hand still in its delay has to be stopped
    // here, not through the state.
    StopFight();
    // Already stopped or dead: the cleanup above is enough, and a dead boss must not go back to
    // idle.
    if (dead()) return;
    m_state = State::Dead;
    PlayAnimation(0, animIdle, true);
    HideStun();
}

void ObjectBossChallenge3::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (!stateBoss) return;
    DestroyAll(m_bullet);
    if (!deathRun()) RestartFight();
}

void ObjectBossChallenge3::OnDeath() {
    m_state = State::Dead;
    if (engine::Collider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
}

}  // namespace game
