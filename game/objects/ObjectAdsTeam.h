#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "game/objects/OfferStand.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand lending a two-character team, both members shown on the stand.
class ObjectAdsTeam final : public OfferStand {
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

    void Fields(engine::FieldVisitor& v) override;

    void UpdateCombo();

protected:
    void ShowOffer() override { UpdateCombo(); }
    void Grant() override;
};

}  // namespace game
