/*
 * Turns animator state entries into skeleton animation. PlayAnimationForState looks up the entry
 * by hash, picks one of its animations and passes it to PlayNewAnimation, which checks what the
 * track is showing and may put a transition in front. The lookups keep no state of their own, so
 * what is playing is read from the skeleton's track each time.
 */
#include "game/core/AnimationHandler.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"

namespace game {

void AnimationHandler::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_statesAndAnimations", m_statesAndAnimations);
    v.Field("m_stateTransitions", m_stateTransitions);
}

int AnimationHandler::StringToHash(const std::string& text) { return engine::Animator::StringToHash(text); }

// Hashes the listed names one after another until one matches, so when two entries share a state
// name the later one is never reached.
const AnimationHandler::StateNameToAnimationReference* AnimationHandler::GetAnimationForState(int shortNameHash) const {
    for (const StateNameToAnimationReference& entry : m_statesAndAnimations) {
        if (StringToHash(entry.stateName) == shortNameHash) return &entry;
    }
    return nullptr;
}

void AnimationHandler::PlayAnimationForState(int shortNameHash, int layerIndex) {
    const StateNameToAnimationReference* entry = GetAnimationForState(shortNameHash);
    if (!entry) return;
    // A listed state without animations differs from an unlisted one: it queues an empty animation
    // that fades the track out over 0.2 s.
    if (entry->animations.empty()) {
        engine::SkeletonAnimation* spine = m_spine.Get();
        if (spine && spine->state()) spine->state()->AddEmptyAnimation(layerIndex, EMPTY_MIX_DURATION, 0.0f);
        return;
    }
    // The pick indexes the vector directly, so this relies on Range leaving out its upper bound:
    // three animations give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(entry->animations.size()));
    PlayNewAnimation(entry->animations[static_cast<size_t>(pick)], layerIndex, entry->loop);
}

void AnimationHandler::PlayNewAnimation(const std::string& target, int layerIndex, bool loop) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (!state) return;
    std::optional<std::string> transition;
    // The current animation has to be read before SetAnimation replaces it. Transitions are
    // matched on animation names, not on state names.
    if (const std::optional<std::string> from = GetCurrentAnimation(layerIndex))
        transition = TryGetTransition(*from, target);
    if (transition) {
        state->SetAnimation(layerIndex, *transition, false);
        // Queued behind the transition, which is set without looping so that it can end and give
        // way to the target.
        state->AddAnimation(layerIndex, target, loop, 0.0f);
    } else {
        state->SetAnimation(layerIndex, target, loop);
    }
}

std::optional<std::string> AnimationHandler::GetCurrentAnimation(int layerIndex) const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    const engine::AnimationState* state = spine ? spine->state() : nullptr;
    const engine::TrackEntry* current = state ? state->GetCurrent(layerIndex) : nullptr;
    // An empty animation counts as nothing playing, so leaving a faded-out track goes straight to
    // the target.
    if (!current || current->isEmptyAnimation()) return std::nullopt;
    return current->animationName();
}

std::optional<std::string> AnimationHandler::TryGetTransition(const std::string& from, const std::string& to) const {
    for (const AnimationTransition& pair : m_stateTransitions) {
        if (pair.from == from && pair.to == to) return pair.transition;
    }
    return std::nullopt;
}

void AnimationHandler::SetFlip(float horizontal) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    engine::Skeleton* skeleton = spine ? spine->skeleton() : nullptr;
    if (!skeleton || horizontal == 0.0f) return;
    skeleton->scaleX = horizontal > 0.0f ? 1.0f : -1.0f;
}

}  // namespace game
