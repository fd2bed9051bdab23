#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
class Object;
class SkeletonAnimation;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace game {

/// The two skeleton handlers an auto-fire monster listens with (an animation's events and its
/// completion), added once and removed together.
class MonsterSpineHooks {
public:
    using EventHandler = std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>;
    using CompleteHandler = std::function<void(engine::TrackEntry&)>;

    /// Adds both handlers to the skeleton's state (nothing when they are on or there is no
    /// usable skeleton).
    void Subscribe(engine::SkeletonAnimation* skeleton, engine::Object& owner, EventHandler onEvent,
                   CompleteHandler onComplete);
    void Unsubscribe();
    bool subscribed() const { return m_eventToken != 0; }

private:
    engine::Ref<engine::SkeletonAnimation> m_skeleton;
    int m_eventToken = 0;
    int m_completeToken = 0;
};

}  // namespace game
