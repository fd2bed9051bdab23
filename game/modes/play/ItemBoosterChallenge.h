#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterInfo.h"
#include "game/frame/BoosterType.h"

namespace engine {
class Image;
}

namespace game {

/// A booster on a gacha reel's strip: its kind is set in the template, its icon comes from the
/// challenge configuration when it starts.
class ItemBoosterChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBoosterChallenge)

public:
    /// The booster whose challenge configuration (and icon) this item shows.
    BoosterType m_booster = BoosterType::DamageUp;
    /// Shows the configured booster's sprite.
    engine::Ref<engine::Image> m_iconBooster;
    /// The booster's configuration (none when it has none).
    std::optional<BoosterInfo> config;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace game
