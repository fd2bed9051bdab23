/*
 * Passes the name hash and layer of a state being entered to the AnimationHandler found on the
 * animator's object.
 */
#include "game/core/StateMachineHandler.h"

#include "engine/anim/Animator.h"
#include "game/core/AnimationHandler.h"

namespace game {

void StateMachineHandler::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    // The lookup runs again on later entries until it finds a handler.
    if (!m_animationHandler) m_animationHandler = animator.GetComponent<AnimationHandler>();
    if (AnimationHandler* handler = m_animationHandler.Get())
        handler->PlayAnimationForState(stateInfo.shortNameHash, layerIndex);
}

}  // namespace game
