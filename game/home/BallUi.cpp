/*
 * Alternates a looping idle with single cycles of extra animations. PlayNormal starts the idle and
 * a timer, RandomAnim swaps in an extra when the timer ends, and the extra's completion event
 * leads back to PlayNormal. SetAnimation leaves this loop by stopping both the timer and the
 * subscription.
 */
#include "game/home/BallUi.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"

namespace game {

void BallUi::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_customAnim", m_customAnim);
}

void BallUi::Awake() { Messages("SetAnimation", &BallUi::SetAnimation); }

void BallUi::Start() {
    m_animsHome = {"win1", "win_kiem_3", "dance", "door_1"};
    // SetAnimation may have run before Start; beginning the cycle here would then replace the
    // animation it fixed.
    if (m_customAnim) return;
    engine::SkeletonGraphic* spine = m_spine.Get();
    if (spine && spine->state()) {
        spine->state()->complete.Add(this, &BallUi::OnAnimComplete);
        m_subscribed = true;
    }
    PlayNormal();
}

void BallUi::OnDestroy() { Unsubscribe(); }

void BallUi::PlayNormal() {
    Loop(ANIM_IDLE);
    StartCoroutine(RandomAnim());
}

engine::Routine BallUi::RandomAnim() {
    co_await engine::WaitSeconds(S_MAX_TIME_IDLE);
    if (m_animsHome.empty()) co_return;
    // The extra is set to loop as well; it gives way after one cycle because OnAnimComplete puts
    // the idle back.
    Loop(m_animsHome[engine::Random::Range(0, static_cast<int>(m_animsHome.size()))]);
}

void BallUi::OnAnimComplete(engine::TrackEntry& entry) {
    // One full cycle of an extra animation, then idle again; the idle's own cycles change nothing.
    if (entry.animationName() != ANIM_IDLE) PlayNormal();
}

void BallUi::SetAnimation(std::string animation) {
    m_customAnim = true;
    // A RandomAnim still waiting would otherwise replace the fixed animation when its time is up.
    StopAllCoroutines();
    Unsubscribe();
    Loop(animation);
}

void BallUi::Unsubscribe() {
    if (!m_subscribed) return;
    // Cleared so that OnDestroy, coming after SetAnimation, does not remove the handler a second
    // time.
    m_subscribed = false;
    engine::SkeletonGraphic* spine = m_spine.Get();
    if (spine && spine->state()) spine->state()->complete.Remove(this, &BallUi::OnAnimComplete);
}

void BallUi::Loop(const std::string& animation) {
    engine::SkeletonGraphic* spine = m_spine.Get();
    if (spine && spine->state()) spine->state()->SetAnimation(0, animation, true);
}

}  // namespace game
