/*
 * Removes the smoke object once its animation completes. Start hooks the completion event if the
 * skeleton has a state, and OnAnimComplete destroys the object.
 */
#include "game/core/EffectJump.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void EffectJump::Fields(engine::FieldVisitor& v) { v.Field("m_spine", m_spine); }

void EffectJump::Start() {
    if (!m_spine) m_spine = GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && spine->state()) {
        spine->state()->complete.Add(this, &EffectJump::OnAnimComplete);
        m_hooked = true;
    }
}

void EffectJump::OnDestroy() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (m_hooked && spine && spine->state()) spine->state()->complete.Remove(this, &EffectJump::OnAnimComplete);
}

void EffectJump::OnAnimComplete(engine::TrackEntry&) {
    // m_hooked also serves as the once-only guard: the first completion clears it, so a later one
    // destroys nothing.
    if (m_hooked) engine::Destroy(&gameObject());
    m_hooked = false;
}

}  // namespace game
