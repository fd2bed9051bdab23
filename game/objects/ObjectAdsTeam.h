#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a two-character team, both members shown on the stand.
class ObjectAdsTeam final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectAdsTeam)

    enum class Type { Team1 = 1, Team2 = 2, Team3 = 3 };
    friend engine::EnumNameTable EnumNamesOf(Type) {
        static constexpr engine::EnumName names[] = {
            {"Team1", Type::Team1}, {"Team2", Type::Team2}, {"Team3", Type::Team3}};
        return {names};
    }

    /// The team offered.
    Type type = Type::Team1;
    /// The team's first member's figure.
    engine::Ref<engine::SkeletonAnimation> spine1;
    /// The team's second member's figure.
    engine::Ref<engine::SkeletonAnimation> spine2;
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
