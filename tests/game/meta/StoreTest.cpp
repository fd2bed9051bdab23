#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Text.h"
#include "game/meta/BallStoreUi.h"
#include "game/meta/PopupStore.h"
#include "game/meta/StoreCoinSkinItem.h"
#include "game/meta/StorePremiumSkinItem.h"
#include "game/meta/StoreRescueSkinItem.h"
#include "game/meta/TabStoreCoinSkins.h"
#include "game/meta/TabStorePremiumSkins.h"
#include "game/meta/TabStoreRescueSkins.h"

using game::MainController;
using game::MainModel;
using game::PopupType;
using G = game::GameConstant;

namespace {

class StoreTest : public game_tests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        MainModel::SaveMapLevel(5);  // the next level is 6
    }
    game::TabStoreCoinSkins* Coins() const { return Under<game::TabStoreCoinSkins>(PopupType::Store, "tab-coin/tab"); }
    game::TabStorePremiumSkins* Premium() const {
        return Under<game::TabStorePremiumSkins>(PopupType::Store, "tab-premium/tab-premium-skins");
    }
    game::TabStoreRescueSkins* Rescue() const {
        return Under<game::TabStoreRescueSkins>(PopupType::Store, "tab-rescue/tab-rescue-skins");
    }
    void ShowTab(const char* toggle) {
        Press(std::string(STORE) + "tabs/" + toggle);
        Rebuild();
    }
    game::StoreCoinSkinItem& CoinTile(int skin) const {
        auto* tile = TileOf<game::StoreCoinSkinItem>(*Coins(), skin);
        EXPECT_NE(tile, nullptr) << "skin " << skin;
        return *tile;
    }
};

// The coin skins are built one a frame with the skin in use marked; a skin passed its level is
// bought with exactly its price, selected, and each step is stored. One not on sale yet cannot
// be bought; one too dear asks for the coins video; a trial is not stored.
TEST_F(StoreTest, CoinSkinsAreBoughtTriedAndSelected) {
    ReadyAds();
    MainModel::totalCoin = 1500;
    MainModel::SelectSkin(2);
    MainModel::unlockSkins = {1, 2};
    MainController::OpenPopup(PopupType::Store);
    m_harness->Frames(3);
    EXPECT_TRUE(Coins()->building());
    EXPECT_LT(Coins()->tiles().size(), 7u) << "one tile a frame";
    Rebuild();
    EXPECT_EQ(Keys(*Coins()), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(CoinTile(2).focused()) << "the skin in use is marked";
    EXPECT_EQ(Row(*Coins()), "----") << "the row waits for a tap";
    EXPECT_EQ(TextOf(std::string(STORE) + "coins/text"), "1,500");

    ASSERT_EQ(Tap(CoinTile(3)), engine::PressResult::Clicked);
    EXPECT_FALSE(CoinTile(2).focused());
    EXPECT_EQ(Row(*Coins()), "-BT-");
    EXPECT_TRUE(Usable(Coins()->m_buttonBuy));
    EXPECT_EQ(ChildText(Coins()->m_buttonBuy, "text-price"), "1,500");
    ASSERT_EQ(Tap(Coins()->m_buttonBuy), engine::PressResult::Clicked);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_SKINS), "1,2,3");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_USER_COIN), 0);
    EXPECT_EQ(TextOf(std::string(STORE) + "coins/text"), "0");
    EXPECT_FALSE(game::MetaUi::Shown(CoinTile(3).m_lock));
    EXPECT_EQ(Row(*Coins()), "S--A") << "owned: select it, or the coins video";
    EXPECT_EQ(ChildText(Coins()->m_buttonAds, "text-coin-ads"), "500");
    ASSERT_EQ(Tap(Coins()->m_buttonSelect), engine::PressResult::Clicked);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_SKIN), 3);
    EXPECT_EQ(Row(*Coins()), "---A") << "in use";

    // Level 8 is not passed: the unlock level shows and Buy is greyed.
    Tap(CoinTile(4));
    EXPECT_EQ(Row(*Coins()), "-BT-");
    EXPECT_FALSE(Usable(Coins()->m_buttonBuy));
    EXPECT_EQ(Coins()->m_buttonBuy->GetComponent<engine::Image>()->material(), "grayscale");
    EXPECT_EQ(CoinTile(4).m_textUnlock->text(), "UNLOCK\nAT LEVEL 8");
    EXPECT_TRUE(CoinTile(4).m_textUnlock->gameObject().activeSelf());
    EXPECT_FALSE(CoinTile(3).m_textUnlock->gameObject().activeSelf());

    // Skin 5 is on sale at level 13 only; skin 2... owned. A dear skin: the coins video popup.
    MainModel::totalCoin = 999;
    MainModel::unlockSkins = {1, 3};
    Coins()->Init();
    Rebuild();
    Tap(CoinTile(2));
    Tap(Coins()->m_buttonBuy);
    m_harness->Step(0.3);
    EXPECT_TRUE(Showing(PopupType::WatchAds));
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_SKINS), "1,2,3") << "nothing bought (the list as last stored)";
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 3}));
    MainController::ClosePopup(PopupType::WatchAds);
    m_harness->Step(0.4);

    // A trial for a video: worn, not owned, not stored; the tile looks unlocked meanwhile.
    Tap(Coins()->m_buttonTry);
    WatchVideo();
    EXPECT_EQ(MainModel::currentSkin(), 2);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_SKIN), 3);
    EXPECT_FALSE(game::MetaUi::Shown(CoinTile(2).m_lock));
    EXPECT_EQ(Row(*Coins()), "-BT-") << "still not owned";
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_TRY_SKIN"}));
}

// A skin newly on sale shows its dot and, until the store is closed at this level, its unlock
// animation each time the list is built; tapping it takes it off the stored list, also when it
// was the last one.
TEST_F(StoreTest, ASkinNewlyOnSaleIsSeenOnceTapped) {
    MainModel::unlockNewSkins = {3};
    MainModel::currentLevelOpenSkin = 4;
    MainModel::SaveAllInfo();
    OpenAndBuild(PopupType::Store);
    game::StoreCoinSkinItem& fresh = CoinTile(3);
    EXPECT_TRUE(game::MetaUi::Shown(fresh.m_noti));
    EXPECT_FALSE(game::MetaUi::Shown(CoinTile(2).m_noti));
    EXPECT_TRUE(fresh.m_textUnlock->gameObject().activeSelf()) << "the unlock text plays";
    m_harness->Step(game::StoreTile::UNLOCK_DELAY + 2 * game::StoreTile::UNLOCK_STEP_SECONDS + 0.1);
    EXPECT_FALSE(fresh.m_textUnlock->gameObject().activeSelf()) << "grown, shrunk away and hidden";

    int badges = 0;
    const int token = MainController::onNotiStoreEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                                   std::function<void()>([&] { ++badges; }));
    Tap(fresh);
    MainController::onNotiStoreEvent.RemoveCallback(token);
    EXPECT_FALSE(game::MetaUi::Shown(fresh.m_noti));
    EXPECT_EQ(badges, 1) << "the home store button refreshes its badge";
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_NEW_SKINS), "");
    MainModel::LoadUserInfo();
    EXPECT_TRUE(MainModel::unlockNewSkins.empty()) << "the last new skin stays seen after a restart";

    MainController::ClosePopup(PopupType::Store);
    m_harness->Step(0.4);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_OPEN_STORE), 6) << "closed at this map level";
    MainModel::unlockNewSkins = {3};
    OpenAndBuild(PopupType::Store);
    EXPECT_TRUE(game::MetaUi::Shown(CoinTile(3).m_noti)) << "the dot stays until tapped";
    EXPECT_FALSE(CoinTile(3).m_textUnlock->gameObject().activeSelf()) << "no animation at the same level";
}

// The premium skins open on the skin in use, or on their first tile; they count as owned, so
// Select or nothing, and the coins video shows its record's amount but grants 500. The tab's
// figure wears the selected skin.
TEST_F(StoreTest, PremiumSkinsAreSelectedWithoutBuying) {
    ReadyAds();
    OpenAndBuild(PopupType::Store);
    ShowTab("premium");
    ASSERT_NE(Premium(), nullptr);
    EXPECT_FALSE(Coins()->gameObject().activeInHierarchy());
    EXPECT_EQ(Keys(*Premium()), (std::vector<int>{10, 11, 12, 13, 14}));
    ASSERT_NE(Premium()->selected(), nullptr);
    EXPECT_EQ(Premium()->selected()->key(), 10) << "the first tile, the skin in use not being premium";
    EXPECT_EQ(Row(*Premium()), "S--A");
    EXPECT_EQ(ChildText(Premium()->m_buttonAds, "text-coin-ads"), "1,000");
    auto* tile = TileOf<game::StorePremiumSkinItem>(*Premium(), 12);
    EXPECT_FALSE(game::MetaUi::Shown(tile->m_lock));
    EXPECT_EQ(tile->m_avatar->color().r, game::StoreTile::LOCKED_COLOUR.r) << "greyed while not in the owned list";
    Tap(*tile);
    engine::Image* look = Premium()->m_spine->GetComponent<engine::Image>();
    EXPECT_EQ(look->color(), Premium()->m_spine->skeleton()->FindSlot("body")->attachment()->color)
        << "the figure wears skin 12";
    Tap(Premium()->m_buttonSelect);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_SKIN), 12);
    EXPECT_EQ(Row(*Premium()), "---A");

    const int coins = MainModel::totalCoin;
    Tap(Premium()->m_buttonAds);
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, coins + 500);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_SHOP_PREMIUM_COIN"}));

    // Shown again, the tab opens on the skin in use, tapped (its click sound) as it is built.
    ShowTab("coin");
    ShowTab("premium");
    EXPECT_EQ(Premium()->selected()->key(), 12);
    EXPECT_TRUE(TileOf<game::StorePremiumSkinItem>(*Premium(), 12)->focused());
}

// A rescued skin not owned can be tried and, once its level is passed, had for a video; owned,
// it is selected.
TEST_F(StoreTest, ARescuedSkinIsHadForAVideoOnceItsLevelIsPassed) {
    ReadyAds();
    OpenAndBuild(PopupType::Store);
    ShowTab("rescue");
    game::TabStoreRescueSkins& tab = *Rescue();
    auto* tile = TileOf<game::StoreRescueSkinItem>(tab, 9);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tab.selected(), tile);
    EXPECT_EQ(Row(tab), "--T-");
    EXPECT_FALSE(game::MetaUi::Shown(tab.m_buttonGetFree)) << "level 13 is not passed";
    EXPECT_TRUE(tile->m_textUnlock->gameObject().activeSelf());
    EXPECT_TRUE(game::MetaUi::Shown(tile->m_lock));

    MainModel::SaveMapLevel(13);
    ShowTab("coin");
    ShowTab("rescue");
    EXPECT_TRUE(game::MetaUi::Shown(tab.m_buttonGetFree));
    Tap(tab.m_buttonGetFree);
    WatchVideo();
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_SKINS), "1,9");
    EXPECT_FALSE(game::MetaUi::Shown(tab.m_buttonGetFree));
    EXPECT_EQ(Row(tab), "S--A");
    Tap(tab.m_buttonSelect);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_SKIN), 9);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_UNLOCK_SKIN"}));
}

// The store's character idles for its wait, then plays one of its animations once and idles
// again; the firing one keeps the idle under it.
TEST_F(StoreTest, TheStoresCharacterPlaysAnAnimationAfterItsIdleWait) {
    MainController::OpenPopup(PopupType::Store);
    m_harness->Frames(1);
    auto* ball = Under<game::BallStoreUi>(PopupType::Store, "tab-coin/character");
    ASSERT_NE(ball, nullptr);
    ball->m_animsHome = {"fight_1_mix"};
    engine::AnimationState* state = ball->m_spine->state();
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
    m_harness->Step(ball->m_idleTime - 0.1);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
    m_harness->Step(0.2);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "fight_1_mix");
    ASSERT_NE(state->GetCurrent(1), nullptr);
    EXPECT_EQ(state->GetCurrent(1)->animationName(), "idle");
    m_harness->Step(1.0);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle") << "once, then the idle again";
}

}  // namespace
