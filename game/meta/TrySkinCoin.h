#pragma once

#include "game/frame/CoinSkinConfig.h"
#include "game/meta/TrySkinPanel.h"

namespace engine {
class Text;
}

namespace game {

/// The carousel's panel of a coin skin: Select when owned, Try ("TRY_SKIN") otherwise. Its Buy
/// button works but nothing shows it.
class TrySkinCoin : public TrySkinPanel {
    ENGINE_COMPONENT(TrySkinCoin)

public:
    static constexpr const char* PLACEMENT_TRY = "TRY_SKIN";
    static constexpr const char* PLACEMENT_ADS = "TRY_SKIN_COIN";

    /// The buy button.
    engine::Ref<engine::GameObject> m_buttonBuy;
    /// The skin's price in coins.
    engine::Ref<engine::Text> m_textPrice;
    CoinSkinConfig m_config;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void Init(const CoinSkinConfig& record, bool active, bool selected);
    void OnclickTry();
    /// Buys the skin at its price when the coins cover it.
    void OnClickBuy();

protected:
    const char* AdsPlacement() const override { return PLACEMENT_ADS; }
    bool Active() const override;
    void ShowChoice(bool active, bool selected) override;
};

}  // namespace game
