#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One row of the gacha's list of granted boosters: the booster's icon and its detail text
/// with the value ("{0}"); the heal-on-kill text stands as configured.
class ItemDetailChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDetailChallenge)

public:
    /// The booster the detail shows (Unknown until set).
    BoosterType booster = BoosterType::Unknown;
    /// Shows the booster's sprite.
    engine::Ref<engine::Image> m_icon;
    /// Shows the booster's detail with its value filled in.
    engine::Ref<engine::Text> m_textDetail;

    void Fields(engine::FieldVisitor& v) override;

    void Initialized(BoosterType type, float value);

    /// The detail text of a granted booster.
    static std::string DetailText(BoosterType type, const std::string& detail, float value);
};

}  // namespace game
