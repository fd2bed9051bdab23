/*
 * Runs the staff fighter's swing cycle on top of the movement in StickFighter. Attack plays the
 * swing on track 1 and starts a timer coroutine, which calls Attack again, so swings repeat until
 * StopSwing or StopAttack cancels the timer. Animation callbacks switch the staff's collider on
 * and off in step with the clip. Death goes through StartDeath once, then fades the fighter and
 * destroys it.
 */
#include "game/enemies/ObjectStick1.h"

#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/frame/HurtFlashEffect.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectStick1::Fields(engine::FieldVisitor& v) {
    StickFighter::Fields(v);
    v.Field("m_timeAttack", m_timeAttack);
    v.Field("m_boundingBoxFollower", m_boundingBoxFollower);
}

void ObjectStick1::Start() {
    Messages("StopAttack", &ObjectStick1::StopAttack);
    // Idle returns early when the state is already Idle, which is the default, so another state is
    // set first to get the starting animation and constraints applied.
    m_state = State::Run;
    Idle();
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr) {
        state->complete.AddCallback(
            this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& e) { OnComplete(e); }));
        state->event.AddCallback(
            this, std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>(
                      [this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { OnEvent(entry, e); }));
    }
    SetStaff(false);
}

void ObjectStick1::SetStaff(bool live) {
    if (engine::Collider2D* staff = m_boundingBoxFollower.Get()) staff->SetEnabled(live);
}

void ObjectStick1::Attack(int direction) {
    // Turning comes before the state check, so a fighter in mid-swing still faces the new
    // direction without restarting its swing.
    Face(direction);
    if (m_state == State::Attack || isDead()) return;
    SoundManager::PlaySound3D("staff_swing", SOUND_DISTANCE, false, transform().position());
    m_state = State::Attack;
    PlayLoop(0, ANIM_IDLE);
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr)
        state->SetAnimation(1, ANIM_ATTACK, false);
    FreezeX(true);
    m_swing = StartCoroutine(ISwing());
}

engine::Routine ObjectStick1::ISwing() {
    PlayLoop(0, ANIM_IDLE);
    // The wait counts from the start of the swing: with m_timeAttack at 2, swings begin at 0, 2
    // and 4 seconds.
    co_await engine::WaitSeconds(m_timeAttack);
    // Attack refuses to start while the state is Attack, so the state is released first. The call
    // then stores a new coroutine in m_swing.
    m_state = State::Idle;
    Attack(m_direction);
}

void ObjectStick1::StopSwing() {
    // Cancels only the timer. The clip already on track 1 plays on, and OnComplete turns the staff
    // off when it ends.
    StopCoroutine(m_swing);
    m_swing = {};
    Idle();
}

void ObjectStick1::StopAttack() {
    StopAllCoroutines();
    Idle();
}

void ObjectStick1::OnEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    if (entry.animationName() == ANIM_ATTACK && e.name == EVENT_ATTACK) SetStaff(true);
}

void ObjectStick1::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_ATTACK && !isDead()) {
        ClearAttackTrack();
        SetStaff(false);
    } else if (entry.animationName() == ANIM_HIT) {
        Idle();
    }
}

void ObjectStick1::Dead() {
    if (!StartDeath()) return;
    // OnComplete ignores the end of an attack clip once the fighter is dead, so the staff has to
    // be switched off here.
    SetStaff(false);
    SoundManager::PlaySound3D("ball-hurt-enemi", SOUND_DISTANCE, false, transform().position());
    ClearAttackTrack();
    // Stays 0 when there is no skeleton or track entry, and the fighter is then removed without a
    // delay for the animation.
    float length = 0.0f;
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr) {
        if (engine::TrackEntry* dead = state->SetAnimation(0, ANIM_DEAD, false)) length = dead->duration();
    }
    StartCoroutine(IFadeOut(length));
}

engine::Routine ObjectStick1::IFadeOut(float time) {
    if (auto* flash = m_spine ? m_spine->GetComponent<HurtFlashEffect>() : nullptr) flash->Fade(time);
    co_await engine::WaitSeconds(time);
    engine::Destroy(&gameObject());
}

}  // namespace game
