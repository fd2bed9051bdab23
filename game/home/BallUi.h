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

/// Keeps a character drawn in the UI alive: it idles, and every few seconds plays one cycle of a
/// random extra animation, until an animation is fixed from outside.
class BallUi : public engine::Behaviour {
    ENGINE_COMPONENT(BallUi)

public:
    static constexpr float S_MAX_TIME_IDLE = 5.0f;
    static constexpr const char* ANIM_IDLE = "idle";

    /// The figure's skeleton.
    engine::Ref<engine::SkeletonGraphic> m_spine;
    std::vector<std::string> m_animsHome;
    /// The owner sets the figure's animation: it plays no round of home animations of its own.
    bool m_customAnim = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Plays `animation` for good: the idle cycle stops and never comes back.
    void SetAnimation(std::string animation);

private:
    void PlayNormal();
    engine::Routine RandomAnim();
    void OnAnimComplete(engine::TrackEntry& entry);
    void Unsubscribe();
    void Loop(const std::string& animation);

    bool m_subscribed = false;
};

}  // namespace game
