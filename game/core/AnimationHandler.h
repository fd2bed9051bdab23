#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/frame/PlayerCharacter.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// The bridge between a character's animation state machine and its skeleton: whenever the
/// animator enters a state (reported by StateMachineHandler), the skeletal animation listed for
/// that state name is played on the skeleton track of the animator layer's index, through an
/// in-between animation for the configured pairs. The base of the characters a level is played
/// with (the player on foot and the motorbike rider).
class AnimationHandler : public PlayerCharacter {
public:
    /// The animations a state may play (one is picked at random on each entry).
    struct StateNameToAnimationReference {
        std::string stateName;
        std::vector<std::string> animations;
        bool loop = false;
        void Fields(engine::FieldVisitor& v) {
            v.Field("stateName", stateName);
            v.Field("animations", animations);
            v.Field("loop", loop);
        }
    };
    /// An animation played once between `from` and `to`.
    struct AnimationTransition {
        std::string from;
        std::string to;
        std::string transition;
        void Fields(engine::FieldVisitor& v) {
            v.Field("from", from);
            v.Field("to", to);
            v.Field("transition", transition);
        }
    };

    /// Mix seconds of the fade-out of a state that lists no animation.
    static constexpr float EMPTY_MIX_DURATION = 0.2f;

    /// The skeleton the states' animations play on.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The animations of each animator state, by state name.
    std::vector<StateNameToAnimationReference> m_statesAndAnimations;
    /// The in-between animations played between pairs of states.
    std::vector<AnimationTransition> m_stateTransitions;

    void Fields(engine::FieldVisitor& v) override;

    /// Plays the animation listed for the state with that short-name hash on track layerIndex;
    /// a state that is not listed leaves the track as it is.
    void PlayAnimationForState(int shortNameHash, int layerIndex);
    /// The first entry whose state name hashes to shortNameHash.
    const StateNameToAnimationReference* GetAnimationForState(int shortNameHash) const;
    /// Plays target on the track, through a transition animation when one is configured.
    void PlayNewAnimation(const std::string& target, int layerIndex, bool loop);
    /// The animation of the track's current entry, none when the track is empty.
    std::optional<std::string> GetCurrentAnimation(int layerIndex) const;
    /// The transition of the first pair (from, to), or none.
    std::optional<std::string> TryGetTransition(const std::string& from, const std::string& to) const;
    static int StringToHash(const std::string& text);
    /// Skeleton x scale 1 for a positive value, -1 for a negative one; 0 changes nothing.
    void SetFlip(float horizontal);
};

}  // namespace game
