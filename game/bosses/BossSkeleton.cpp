/*
 * Looks up animation lengths and starts animations, checking each link from the skeleton down so
 * that a missing one gives 0 or nullptr.
 */
#include "game/bosses/BossSkeleton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"

namespace game {

float BossSkeleton::Length(const engine::SkeletonAnimation* skeleton, const std::string& name) {
    const engine::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    const engine::SkeletalAnimation* animation = data ? data->FindAnimation(name) : nullptr;
    return animation ? animation->duration() : 0.0f;
}

engine::TrackEntry* BossSkeleton::Play(engine::SkeletonAnimation* skeleton, int track, const std::string& name,
                                       bool loop) {
    if (!skeleton) return nullptr;
    // This must come before state() is read, so that a boss can play an animation before its
    // skeleton was otherwise set up.
    if (!skeleton->valid()) skeleton->Initialize();
    engine::AnimationState* state = skeleton->state();
    return state ? state->SetAnimation(track, name, loop) : nullptr;
}

}  // namespace game
