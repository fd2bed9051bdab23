#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The special shop offered after chosen levels: three offers drawn at each opening — a premium
/// skin not owned yet and a number of coins, each free for a video, and one heart for coins,
/// bought as often as the coins last. A video offer taken stays spent while the home screen
/// lasts. When every premium skin is owned the skin offer is shown but cannot be taken: the
/// player would watch a video for nothing.
class PopupShopSpecial : public engine::Behaviour {
    ENGINE_COMPONENT(PopupShopSpecial)

public:
    static constexpr const char* PLACEMENT_SKIN = "SPECIAL_SHOP_BUY_SKIN";
    static constexpr const char* PLACEMENT_COIN = "SPECIAL_SHOP_BUY_COIN";

    /// The coin counter.
    engine::Ref<engine::Text> m_textTotalCoin;
    /// The offered skin's portrait (empty: no skin offered).
    engine::Ref<engine::Image> m_iconItem1;
    /// The offered coins ("+" and the amount).
    engine::Ref<engine::Text> m_textItem2;
    /// The heart offer's price in coins.
    engine::Ref<engine::Text> m_priceItem3;
    /// The skin offer's button, usable while the skin is offered and not owned.
    engine::Ref<engine::Button> m_buttonItem1;
    /// The coin offer's button, usable until taken.
    engine::Ref<engine::Button> m_buttonItem2;
    /// The heart offer's button, usable while the coins pay its price.
    engine::Ref<engine::Button> m_buttonItem3;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A premium skin not owned, uniformly, in list order; the first premium skin when every
    /// one is owned; -1 without premium skins.
    static int GetRandomSkin();
    /// 500 to 1900 coins in steps of 100, each as likely.
    static int GetRandomCoin();
    /// 1000 to 1900 coins in steps of 100.
    static int GetRandomPriceHeart();

    void OnUpdateCoin(int total);
    void Item1Onclick();
    void Item2Onclick();
    void Item3Onclick();
    void BackOnclick();

    int skin() const { return m_skin; }
    int coin() const { return m_coin; }
    int heartPrice() const { return m_heartPrice; }

private:
    void ShowOffers();

    int m_skin = -1;
    int m_coin = 0;
    int m_heartPrice = 0;
    bool m_skinTaken = false;
    bool m_coinTaken = false;
};

}  // namespace game
