#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine

namespace game {

/// The store's character: it idles, and after an idle wait plays one of its animations once
/// (a random one), then idles and waits again.
class BallStoreUi : public engine::Behaviour {
    ENGINE_COMPONENT(BallStoreUi)

public:
    static constexpr const char* ANIM_IDLE = "idle";
    /// The firing animation keeps the idle under it on the second track.
    static constexpr const char* ANIM_FIRE = "fight_1_mix";

    /// Seconds of idling before the next animation.
    float m_idleTime = 2.0f;
    /// The figure's skeleton.
    engine::Ref<engine::SkeletonGraphic> m_spine;
    /// The animations it plays (the four home animations when empty).
    std::vector<std::string> m_animations;
    /// The list in use.
    std::vector<std::string> m_animsHome;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IdleWait();
    void OnComplete(engine::TrackEntry& entry);

    bool m_subscribed = false;
};

}  // namespace game
