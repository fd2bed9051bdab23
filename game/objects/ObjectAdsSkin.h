#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a skin; with a two-character team the skin goes to the playing
/// character instead of a trial.
class ObjectAdsSkin final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectAdsSkin)

    /// The skin offered (a skin id).
    int m_skin = 1;
    /// The character shown.
    engine::Ref<engine::SkeletonAnimation> m_spine;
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
    void UpdateForm();

private:
    void Grant();

    bool m_opened = false;
};

}  // namespace game
