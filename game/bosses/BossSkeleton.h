#pragma once

#include <string>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// Plays and measures the animations of a boss's skeleton, for the main and the challenge bosses
/// alike. A missing skeleton (or animation) measures 0 and plays nothing.
class BossSkeleton {
public:
    /// Length in seconds of the animation `name` of `skeleton` (0 when it has none).
    static float Length(const engine::SkeletonAnimation* skeleton, const std::string& name);
    /// Plays `name` on `track`, setting the skeleton up first when it is not yet; nullptr without
    /// a skeleton.
    static engine::TrackEntry* Play(engine::SkeletonAnimation* skeleton, int track, const std::string& name, bool loop);
};

}  // namespace game
