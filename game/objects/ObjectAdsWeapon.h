#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/objects/ObjectDemoWeapon.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a weapon, optionally with its firing demonstration beside it; with a
/// two-character team the weapon goes to the playing character instead of a trial. A weapon
/// with no configuration shows no demonstration and an empty label.
class ObjectAdsWeapon final : public engine::Behaviour {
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
    /// The offer stand's skeleton, its look following the offer's form.
    engine::Ref<engine::SkeletonAnimation> m_background;
    /// The sound played at a claim (a clip name).
    std::string m_audioClaim;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Grants the offer once, plays the claim sound and destroys the stand.
    void CollectReward();
    void UpdateSkin();
    void UpdateDemoWeapon();
    void UpdateForm();

private:
    void Grant();

    bool m_opened = false;
};

}  // namespace game
