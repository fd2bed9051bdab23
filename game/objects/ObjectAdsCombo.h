#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a skin together with a weapon; with a two-character team the pair
/// goes to the playing character instead of a trial.
class ObjectAdsCombo final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectAdsCombo)

    /// The character skin and the weapon offered.
    int m_skin = 1;
    /// The weapon offered with the skin (a weapon id).
    int m_weapon = 1;
    /// The character shown, dressed in both.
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
    void UpdateCombo();
    void UpdateForm();

private:
    void Grant();

    bool m_opened = false;
};

}  // namespace game
