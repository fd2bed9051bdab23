/*
 * Puts an event handler and a completion handler on a skeleton's animation state and keeps their
 * tokens, so the same two can be taken off later.
 */
#include "game/modes/play/MonsterSpineHooks.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"

namespace game {

void MonsterSpineHooks::Subscribe(engine::SkeletonAnimation* skeleton, engine::Object& owner, EventHandler onEvent,
                                  CompleteHandler onComplete) {
    // A nonzero event token marks the handlers as on, so a second call cannot add them twice.
    if (m_eventToken || !skeleton || !(skeleton->valid() || skeleton->Initialize())) return;
    engine::AnimationState& state = *skeleton->state();
    m_skeleton = skeleton;
    m_eventToken = state.event.AddCallback(&owner, std::move(onEvent));
    m_completeToken = state.complete.AddCallback(&owner, std::move(onComplete));
}

void MonsterSpineHooks::Unsubscribe() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton && skeleton->state()) {
        if (m_eventToken) skeleton->state()->event.RemoveCallback(m_eventToken);
        if (m_completeToken) skeleton->state()->complete.RemoveCallback(m_completeToken);
    }
    // Cleared even when the skeleton is gone, so a later Subscribe is not refused.
    m_eventToken = 0;
    m_completeToken = 0;
}

}  // namespace game
