/*
 * Starts an animation on track 0 and ties its completion to the life of the owner, with a fallback
 * that keeps one-shot callers going when nothing can be played.
 */
#include "game/objects/ObjectAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace game {

void ObjectAnimation::Play(engine::SkeletonAnimation* spine, const std::string& name, bool loop,
                           const engine::Component& owner, std::function<void()> onComplete) {
    engine::TrackEntry* entry = nullptr;
    // Initialize is tried when the skeleton is not yet valid; if that fails, entry stays null.
    if (spine && (spine->valid() || spine->Initialize())) entry = spine->state()->SetAnimation(0, name, loop);
    if (!entry) {
        engine::Log::Warning("ObjectAnimation: " + owner.name() + " cannot play \"" + name + "\"");
        // This runs before Play returns, so callers must have their state ready beforehand.
        if (!loop && onComplete) onComplete();
        return;
    }
    if (!onComplete) return;
    // The callback captures a Ref, not the bare reference, so it can tell whether the owner still
    // exists.
    engine::Ref<const engine::Component> alive(&owner);
    entry->complete.AddCallback(spine, std::function<void(engine::TrackEntry&)>(
                                           [alive, onComplete = std::move(onComplete)](engine::TrackEntry&) {
                                               if (alive) onComplete();
                                           }));
}

}  // namespace game
