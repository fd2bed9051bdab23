#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

/// Code attached to animator states (by name in the controller data, made through
/// StateMachineBehaviourRegistry, one instance per animator and state). The animator calls
/// the hooks during its update; `layerIndex` is the layer of the state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The state was entered (at the start of a transition into it).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// Every animator update while the state is current and no transition is taken.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    /// The state was left (at the end of the transition out of it).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
