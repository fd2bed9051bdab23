#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/objects/ObjectDemoWeapon.h"
#include "game/objects/OfferStand.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a weapon, optionally with its firing demonstration beside it; with a
/// two-character team the weapon goes to the playing character instead of a trial. A weapon
/// with no configuration shows no demonstration and an empty label.
class ObjectAdsWeapon final : public OfferStand {
    ENGINE_COMPONENT(ObjectAdsWeapon)

    /// The weapon offered.
    int m_skin = 1;
    /// Shows the weapon firing on the stand (when the demo has a weapon).
    bool m_showDemo = false;
    /// The demonstration of the offered weapon.
    engine::Ref<ObjectDemoWeapon> m_demoWeapon;
    /// The weapon shown.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The damage label.
    engine::Ref<engine::TextMesh> m_text;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateSkin();
    void UpdateDemoWeapon();

protected:
    void ShowOffer() override { UpdateSkin(); }
    void Grant() override;
};

}  // namespace game
