#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/objects/OfferStand.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a skin; with a two-character team the skin goes to the playing
/// character instead of a trial.
class ObjectAdsSkin final : public OfferStand {
    ENGINE_COMPONENT(ObjectAdsSkin)

    /// The skin offered (a skin id).
    int m_skin = 1;
    /// The character shown.
    engine::Ref<engine::SkeletonAnimation> m_spine;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateSkin();

protected:
    void ShowOffer() override { UpdateSkin(); }
    void Grant() override;
};

}  // namespace game
