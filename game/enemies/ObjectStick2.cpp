/*
 * Runs the gunner's bursts on top of the movement in StickFighter. Attack fires one bullet and
 * plays the shooting clip; each time the clip completes, OnComplete calls Attack again while
 * m_bulletCount is above zero. The last bullet starts IPause, which blocks shooting for a while
 * and begins a new burst if the player is still in range. Death cancels these coroutines before
 * starting the fade.
 */
#include "game/enemies/ObjectStick2.h"

#include <cmath>
#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/frame/HurtFlashEffect.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectStick2::Fields(engine::FieldVisitor& v) {
    StickFighter::Fields(v);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_multipleBullet", m_multipleBullet);
    v.Field("m_bulletName", m_bulletName);
    v.Field("m_shootPoint", m_shootPoint);
    v.Field("m_bullet", m_bullet);
}

void ObjectStick2::Start() {
    Messages("StopAttack", &ObjectStick2::StopAttack);
    // Any state but Idle makes the Idle call below take effect instead of returning early.
    m_state = State::Run;
    Idle();
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr) {
        state->complete.AddCallback(
            this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& e) { OnComplete(e); }));
    }
    m_canAttack = true;
    m_inRange = false;
}

void ObjectStick2::Attack(int direction, bool automatic) {
    Face(direction);
    // Recorded before the checks below, so a player who enters during a pause is still noticed
    // when IPause ends.
    if (!automatic) m_inRange = true;
    if (m_state == State::Attack || !m_canAttack || isDead()) return;
    // Refills only a spent burst. With m_multipleBullet at 3, the first call sets 3 and FireOne
    // leaves 2; two clip completions bring it to 1 and then 0, which starts the pause.
    if (m_bulletCount <= 0) m_bulletCount = m_multipleBullet;
    m_state = State::Attack;
    PlayLoop(0, ANIM_IDLE);
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr)
        state->SetAnimation(1, ANIM_ATTACK, false);
    FreezeX(true);
    FireOne();
}

void ObjectStick2::FireOne() {
    const engine::Transform* point = m_shootPoint.Get();
    const engine::Vector3 at = point ? point->position() : transform().position();
    SoundManager::PlaySound3D(m_multipleBullet > 1 ? "ak47_shot" : "pistol_shot", SOUND_DISTANCE, false, at);
    --m_bulletCount;
    if (const engine::Transform* sample = m_bullet.Get()) {
        // The copy is placed under the fighter's parent, so it does not turn with the fighter or
        // vanish when the fighter is destroyed.
        if (engine::GameObject* copy = engine::Instantiate(sample->gameObject(), transform().parent(), false)) {
            const engine::Vector3 s = copy->transform().localScale();
            // Absolute values drop any mirroring stored in the template's own scale.
            copy->transform().SetLocalScale({std::abs(s.x), std::abs(s.y), 1.0f});
            copy->SetActive(true);
            if (auto* bullet = copy->GetComponent<ObjectMonsterFireBullet>())
                bullet->Init(m_healthReduce, m_bulletSpeed, 0, m_bulletName, false);
        }
    }
    if (m_bulletCount <= 0) StartCoroutine(IPause());
}

// Each "fight_1_mix" fires one bullet; the burst goes on by itself until it is spent.
void ObjectStick2::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_ATTACK || isDead()) return;
    ClearAttackTrack();
    if (m_bulletCount > 0) {
        // Attack would return at once if the state were still Attack. Passing true leaves
        // m_inRange as it is, so a burst that outlasts the player's stay does not mark him as
        // present.
        m_state = State::Idle;
        Attack(m_direction, true);
    }
}

engine::Routine ObjectStick2::IPause() {
    m_canAttack = false;
    PlayLoop(0, ANIM_IDLE);
    co_await engine::WaitSeconds(m_timeShoot);
    m_state = State::Idle;
    m_canAttack = true;
    // Uses the latest facing, which Move and Attack may have changed during the pause.
    if (m_inRange) Attack(m_direction, false);
}

void ObjectStick2::LeaveRange() {
    // Leaves m_bulletCount alone, so OnComplete still fires the rest of the burst; only the
    // restart after IPause is prevented.
    m_inRange = false;
    Idle();
}

void ObjectStick2::StopAttack() { LeaveRange(); }

void ObjectStick2::Dead() {
    if (!StartDeath()) return;
    // Must precede the start of IFadeOut, which it would otherwise stop as well. It also ends a
    // pending IPause.
    StopAllCoroutines();
    SoundManager::PlaySound3D("ball-hurt-enemi", SOUND_DISTANCE, false, transform().position());
    ClearAttackTrack();
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr) state->SetAnimation(0, ANIM_DEAD, false);
    StartCoroutine(IFadeOut());
}

// When "die" ends: a half-second fade, then the fighter goes.
engine::Routine ObjectStick2::IFadeOut() {
    float length = 0.0f;
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr) {
        // Reads the clip from track 0, so Dead has to set the death animation before starting this
        // routine.
        if (const engine::TrackEntry* die = state->GetCurrent(0)) length = die->duration();
    }
    co_await engine::WaitSeconds(length);
    if (auto* flash = m_spine ? m_spine->GetComponent<HurtFlashEffect>() : nullptr) flash->Fade(FADE_SECONDS);
    co_await engine::WaitSeconds(FADE_SECONDS);
    engine::Destroy(&gameObject());
}

}  // namespace game
