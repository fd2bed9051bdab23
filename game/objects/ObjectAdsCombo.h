#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/objects/OfferStand.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a skin together with a weapon; with a two-character team the pair
/// goes to the playing character instead of a trial.
class ObjectAdsCombo final : public OfferStand {
    ENGINE_COMPONENT(ObjectAdsCombo)

    /// The character skin and the weapon offered.
    int m_skin = 1;
    /// The weapon offered with the skin (a weapon id).
    int m_weapon = 1;
    /// The character shown, dressed in both.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The damage label.
    engine::Ref<engine::TextMesh> m_text;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateCombo();

protected:
    void ShowOffer() override { UpdateCombo(); }
    void Grant() override;
};

}  // namespace game
