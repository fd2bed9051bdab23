#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// The player's death effect: at the first completion of its skeletal animation it runs
/// onComplete and destroys its object. An animation interrupted before completing never runs it.
class EffectDead final : public engine::Behaviour {
    ENGINE_COMPONENT(EffectDead)

    /// Run when the effect ends (the player's death handler adds itself here).
    engine::Event<> onComplete;
    /// The death animation's skeleton (the object's own when not set).
    engine::Ref<engine::SkeletonAnimation> m_spine;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimComplete(engine::TrackEntry& entry);
    bool m_hooked = false;
    bool m_done = false;
};

}  // namespace game
