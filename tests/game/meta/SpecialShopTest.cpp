#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/ui/Image.h"
#include "game/meta/PopupShopSpecial.h"

using game::MainModel;
using game::PopupShopSpecial;
using game::PopupType;
using G = game::GameConstant;

namespace {

class SpecialShopTest : public game_tests::StoreFixture {
protected:
    static constexpr const char* SHOP = "canvas/popups/popup-shop/panel/";
    PopupShopSpecial* Shop() const { return Popup<PopupShopSpecial>(PopupType::Shop); }
    static engine::PressResult Offer(const char* offer) { return Press(std::string(SHOP) + offer + "/button"); }
    static bool OfferUsable(const engine::Ref<engine::Button>& button) {
        return button.Get() && button->IsInteractable();
    }
};

// Coins and the heart's price are whole hundreds in their ranges, every value drawn; the skin
// is one of the premium skins not owned.
TEST_F(SpecialShopTest, TheOffersAreDrawnInTheirRanges) {
    std::set<int> coins, prices;
    for (int i = 0; i < 600; ++i) {
        coins.insert(PopupShopSpecial::GetRandomCoin());
        prices.insert(PopupShopSpecial::GetRandomPriceHeart());
    }
    std::set<int> hundreds;
    for (int c = 500; c <= 1900; c += 100) hundreds.insert(c);
    EXPECT_EQ(coins, hundreds);
    std::set<int> dear;
    for (int c = 1000; c <= 1900; c += 100) dear.insert(c);
    EXPECT_EQ(prices, dear);

    MainModel::unlockSkins = {1, 10, 11, 13};
    std::set<int> skins;
    for (int i = 0; i < 100; ++i) skins.insert(PopupShopSpecial::GetRandomSkin());
    EXPECT_EQ(skins, (std::set<int>{12, 14}));
}

// The skin and the coins are each had once for a whole video; the heart is bought while the
// coins last, with exactly its price the last time.
TEST_F(SpecialShopTest, EachOfferPaysAsItSays) {
    ReadyAds();
    MainModel::unlockSkins = {1, 10, 11, 13, 14};
    Open(PopupType::Shop);
    ASSERT_TRUE(Showing(PopupType::Shop));
    PopupShopSpecial& shop = *Shop();
    EXPECT_EQ(shop.skin(), 12);
    EXPECT_EQ(SpriteOf(std::string(SHOP) + "offer-skin/icon"), game::MetaUi::SkinAvatar(12));
    EXPECT_EQ(TextOf(std::string(SHOP) + "offer-coin/text"), "+" + std::to_string(shop.coin()));

    Offer("offer-skin");
    CloseVideoEarly();
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 10, 11, 13, 14})) << "nothing without the whole video";
    EXPECT_TRUE(OfferUsable(shop.m_buttonItem1));
    Offer("offer-skin");
    WatchVideo();
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_SKINS), "1,10,11,13,14,12");
    EXPECT_FALSE(OfferUsable(shop.m_buttonItem1));

    const int before = MainModel::totalCoin;
    Offer("offer-coin");
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, before + shop.coin());
    EXPECT_FALSE(OfferUsable(shop.m_buttonItem2));
    EXPECT_EQ(SentWith("WATCH_AD_"),
              (std::vector<std::string>{"WATCH_AD_SPECIAL_SHOP_BUY_SKIN", "WATCH_AD_SPECIAL_SHOP_BUY_COIN"}));

    game::MainController::UpdateCoin(2 * shop.heartPrice() - MainModel::totalCoin);
    const int hearts = MainModel::totalHeart;
    EXPECT_TRUE(OfferUsable(shop.m_buttonItem3));
    Offer("offer-heart");
    EXPECT_TRUE(OfferUsable(shop.m_buttonItem3)) << "again while the coins last";
    Offer("offer-heart");
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_USER_COIN), 0);
    EXPECT_FALSE(OfferUsable(shop.m_buttonItem3));
    EXPECT_NE(Offer("offer-heart"), engine::PressResult::Clicked);
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);
}

// With every premium skin owned the first is shown, but no video is asked for it: it would
// grant nothing, and the owned list keeps it once.
TEST_F(SpecialShopTest, EveryPremiumSkinOwnedOffersNoVideoForNothing) {
    ReadyAds();
    MainModel::unlockSkins = {1, 10, 11, 12, 13, 14};
    MainModel::SaveAllInfo();
    Open(PopupType::Shop);
    EXPECT_EQ(Shop()->skin(), 10);
    EXPECT_FALSE(OfferUsable(Shop()->m_buttonItem1));
    EXPECT_NE(Offer("offer-skin"), engine::PressResult::Clicked);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_SKINS), "1,10,11,12,13,14");
}

}  // namespace
