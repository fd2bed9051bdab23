#pragma once

#include "game/frame/PremiumSkinConfig.h"
#include "game/meta/TrySkinPanel.h"

namespace game {

/// The carousel's panel of a premium skin: premium skins count as owned, so it offers Select
/// unless the skin is in use, never Try.
class TrySkinPremium : public TrySkinPanel {
    ENGINE_COMPONENT(TrySkinPremium)

public:
    static constexpr const char* PLACEMENT_ADS = "TRY_SKIN_PREMIUM_COIN";

    /// The buy button.
    engine::Ref<engine::GameObject> m_buttonBuy;
    PremiumSkinConfig m_config;

    void Fields(engine::FieldVisitor& v) override;
    void Init(const PremiumSkinConfig& record, bool active, bool selected);

protected:
    const char* AdsPlacement() const override { return PLACEMENT_ADS; }
    bool Active() const override { return true; }
    void ShowChoice(bool active, bool selected) override;
};

}  // namespace game
