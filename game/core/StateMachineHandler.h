#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AnimationHandler;

/// Attached to a character animator's states: forwards each state entry to the
/// AnimationHandler on the animator's object, which plays the state's skeletal animation.
class StateMachineHandler final : public engine::StateMachineBehaviour {
public:
    static constexpr const char* NAME = "StateMachineHandler";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    engine::Ref<AnimationHandler> m_animationHandler;
};

}  // namespace game
