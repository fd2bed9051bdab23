#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// The player's jump and landing smoke: its object goes when the skeletal animation first
/// completes.
class EffectJump final : public engine::Behaviour {
    ENGINE_COMPONENT(EffectJump)

    /// The jump dust's skeleton (the object's own when not set).
    engine::Ref<engine::SkeletonAnimation> m_spine;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimComplete(engine::TrackEntry& entry);
    bool m_hooked = false;
};

}  // namespace game
