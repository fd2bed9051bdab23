#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// Plays the skeleton animations of level objects on track 0 and reports their completion.
/// Level flows hang on completions (a key is held once its effect finishes, a door exit loops
/// after "open"), so a skeleton without data or without the animation counts a one-shot
/// animation as completed at once, with a log line, instead of stalling the level.
class ObjectAnimation {
public:
    ObjectAnimation() = delete;

    /// Plays `name` on `spine` (nothing when it is null). `onComplete` runs at every completion
    /// of the entry while `owner` lives.
    static void Play(engine::SkeletonAnimation* spine, const std::string& name, bool loop,
                     const engine::Component& owner, std::function<void()> onComplete = {});
};

}  // namespace game
