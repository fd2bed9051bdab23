/*
 * Drives one floor hand through its short life: Start waits a few frames, subscribes to the
 * skeleton and plays the attack, OnComplete moves on to the closing animation, and the end of that
 * destroys the object. Trigger contacts go to the damage check shared with ObjectBoss3Child.
 */
#include "game/bosses/ObjectBoss3Bullet.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses/ObjectBoss3Child.h"

namespace game {

void ObjectBoss3Bullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_boss", m_boss);
    v.Field("m_spine", m_spine);
    v.Field("m_boxCollider", m_boxCollider);
}

void ObjectBoss3Bullet::Start() { StartCoroutine(IDelayInit()); }

engine::AnimationState* ObjectBoss3Bullet::State() const {
    engine::SkeletonAnimation* skeleton = m_spine.Get();
    if (!skeleton) return nullptr;
    if (!skeleton->valid()) skeleton->Initialize();
    return skeleton->state();
}

engine::Routine ObjectBoss3Bullet::IDelayInit() {
    co_await engine::WaitFrames(DELAY_FRAMES);
    engine::AnimationState* state = State();
    if (state) {
        state->complete.Add(this, &ObjectBoss3Bullet::OnComplete);
        m_subscribed = true;
    }
    // If the attack cannot be started no completion would follow, and the hand would stay in the
    // level; closing it at once avoids that.
    if (!state || !state->SetAnimation(0, ANIM_ATTACK, false)) StartDestroy();
}

void ObjectBoss3Bullet::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_ATTACK) {
        StartDestroy();
    } else if (entry.animationName() == ANIM_DESTROY) {
        engine::Destroy(&gameObject());
    }
}

void ObjectBoss3Bullet::StartDestroy() {
    // The box goes off before the closing animation starts, so a closing hand no longer hurts.
    if (engine::BoxCollider2D* box = m_boxCollider.Get()) box->SetEnabled(false);
    engine::AnimationState* state = State();
    if (!state || !state->SetAnimation(0, ANIM_DESTROY, false)) engine::Destroy(&gameObject());
}

void ObjectBoss3Bullet::OnDestroy() {
    if (!m_subscribed) return;
    if (engine::AnimationState* state = State()) state->complete.Remove(this, &ObjectBoss3Bullet::OnComplete);
}

void ObjectBoss3Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectBoss3Child::HurtPlayer(m_boss.Get(), other, name());
}

}  // namespace game
