/*
 * Runs a loop of idling and random one-shot animations on a skeleton. IdleWait sleeps, then starts
 * one animation; its completion event calls OnComplete, which puts track 0 back to idle and starts
 * the next IdleWait, so each half of the loop triggers the other.
 */
#include "game/meta/BallStoreUi.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"

namespace game {

void BallStoreUi::Fields(engine::FieldVisitor& v) {
    v.Field("m_idleTime", m_idleTime);
    v.Field("m_spine", m_spine);
    v.Field("m_animations", m_animations);
}

void BallStoreUi::Start() {
    m_animsHome =
        m_animations.empty() ? std::vector<std::string>{"win1", "win_kiem_3", "dance", "door_1"} : m_animations;
    engine::SkeletonGraphic* spine = m_spine.Get();
    if (spine && spine->state()) {
        spine->state()->complete.Add(this, &BallStoreUi::OnComplete);
        m_subscribed = true;
    }
    StartCoroutine(IdleWait());
}

void BallStoreUi::OnDestroy() {
    engine::SkeletonGraphic* spine = m_spine.Get();
    // Unsubscribes just when Start did subscribe, and skips a skeleton that is already gone.
    if (m_subscribed && spine && spine->state()) spine->state()->complete.Remove(this, &BallStoreUi::OnComplete);
    m_subscribed = false;
}

engine::Routine BallStoreUi::IdleWait() {
    co_await engine::WaitSeconds(m_idleTime);
    engine::SkeletonGraphic* spine = m_spine.Get();
    if (!spine || !spine->state() || m_animsHome.empty()) co_return;
    // The upper bound is exclusive: with four names the draw is 0 to 3.
    const std::string& chosen = m_animsHome[engine::Random::Range(0, static_cast<int>(m_animsHome.size()))];
    spine->state()->SetAnimation(0, chosen, false);
    if (chosen == ANIM_FIRE) {
        spine->state()->SetAnimation(1, ANIM_IDLE, true);
    } else {
        spine->state()->ClearTrack(1);
    }
}

void BallStoreUi::OnComplete(engine::TrackEntry& entry) {
    // The looping idle also completes, once per pass; without this return each pass would start
    // another wait and the coroutines would pile up.
    if (entry.animationName() == ANIM_IDLE) return;
    engine::SkeletonGraphic* spine = m_spine.Get();
    if (spine && spine->state()) spine->state()->SetAnimation(0, ANIM_IDLE, true);
    if (gameObject().activeInHierarchy()) StartCoroutine(IdleWait());
}

}  // namespace game
