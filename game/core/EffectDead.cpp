/*
 * Ends the effect with its animation. Start hooks the skeleton's completion event, the first
 * completion runs onComplete and destroys the object, and OnDestroy unhooks the handler.
 */
#include "game/core/EffectDead.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void EffectDead::Fields(engine::FieldVisitor& v) { v.Field("m_spine", m_spine); }

void EffectDead::Start() {
    if (!m_spine) m_spine = GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && spine->state()) {
        spine->state()->complete.Add(this, &EffectDead::OnAnimComplete);
        m_hooked = true;
    }
}

void EffectDead::OnDestroy() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (m_hooked && spine && spine->state()) spine->state()->complete.Remove(this, &EffectDead::OnAnimComplete);
}

void EffectDead::OnAnimComplete(engine::TrackEntry&) {
    if (m_done) return;
    // Set before the listeners run, so another completion, even one raised from inside onComplete,
    // cannot invoke them twice.
    m_done = true;
    onComplete.Invoke();
    engine::Destroy(&gameObject());
}

}  // namespace game
