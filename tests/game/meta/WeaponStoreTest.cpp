/*
 * Drives the coin weapon tab of the weapon popup: tests set coins or pieces in the model, open and
 * build the popup, tap tiles and buttons, and compare the buttons shown, the stored settings and
 * the model. Tapping a tile only chooses the weapon looked at; buying, selecting, trying and
 * assembling are separate steps with their own stored results. The tiles are built from the store
 * configuration, so expected values are taken from its records and not written out here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Slot.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameUtils.h"
#include "game/meta/PopupWeapon.h"
#include "game/meta/StoreCoinWeaponItem.h"
#include "game/meta/TabStoreCoinWeapons.h"
#include "game/meta/WeaponTabUI.h"

using game::MainModel;
using game::PopupType;
using G = game::GameConstant;

namespace {

class WeaponStoreTest : public game_tests::StoreFixture {
protected:
    game::TabStoreCoinWeapons* Weapons() const {
        return Under<game::TabStoreCoinWeapons>(PopupType::Weapon, "tab-weapons/tab-coin-weapons");
    }
    game::StoreCoinWeaponItem& Tile(int weapon) const {
        auto* tile = TileOf<game::StoreCoinWeaponItem>(*Weapons(), weapon);
        EXPECT_NE(tile, nullptr) << "weapon " << weapon;
        return *tile;
    }
    // Returns a reference into the store configuration, so it holds only while that list is left
    // unchanged. An unknown weapon marks the test as failed and yields the first record, because a
    // reference has to refer to something.
    static const game::CoinWeaponConfig& Record(int weapon) {
        for (const auto& record : MainModel::storeConfig.coin_weapons)
            if (record.skin == weapon) return record;
        ADD_FAILURE() << "no coin weapon " << weapon;
        return MainModel::storeConfig.coin_weapons.front();
    }
};

// A weapon is bought with exactly its price and selected, each step stored; its figures show
// (damage ten times the weapon's); another is tried for a video, which a video closed early
// does not grant.
TEST_F(WeaponStoreTest, CoinWeaponsAreBoughtSelectedAndTried) {
    ReadyAds();
    const game::CoinWeaponConfig& pistol = Record(2);
    // Exactly the price: the purchase must go through without a coin to spare and leave 0.
    MainModel::totalCoin = pistol.price;
    // Chosen before the popup is opened, so the figure has to pick the skin up on its first build
    // and not from a later change event.
    MainModel::SelectSkin(3);
    OpenAndBuild(PopupType::Weapon);
    ASSERT_NE(Weapons(), nullptr);
    // The figure wears the skin in use from the first opening on.
    const auto* figure = Popup<game::PopupWeapon>(PopupType::Weapon)->m_spine.Get();
    ASSERT_NE(figure->skeleton(), nullptr);
    const engine::Color body = figure->skeleton()->FindSlot("body")->attachment()->color;
    // White would be an untinted body, and the colour comparison below could then pass without any
    // skin applied.
    EXPECT_NE(body, engine::Color::white());
    EXPECT_EQ(figure->GetComponent<engine::Image>()->color(), body);
    EXPECT_EQ(Weapons()->tiles().size(), MainModel::storeConfig.coin_weapons.size()) << "every category";

    ASSERT_EQ(Tap(Tile(2)), engine::PressResult::Clicked);
    // The row sums up the tab's buttons. This weapon is not owned and can be bought or tried;
    // after the purchase it can be selected, and once selected that choice goes away.
    EXPECT_EQ(Row(*Weapons()), "-BT-");
    EXPECT_EQ(ChildText(Weapons()->m_buttonBuy, "text-price"), game::GameUtils::CoinToString(pistol.price));
    const std::optional<game::WeaponInfo> info = game::ConfigLoader::Games()->GetWeapon(2);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(Weapons()->m_textDamage->text(), std::to_string(info->damage * 10));
    EXPECT_EQ(Weapons()->m_textName->text(), pistol.name);
    // The preview follows the tapped tile before anything is paid; the weapon in use is a separate
    // value.
    EXPECT_EQ(Popup<game::PopupWeapon>(PopupType::Weapon)->currentWeapon, 2) << "the figure holds the weapon looked at";

    ASSERT_EQ(Tap(Weapons()->m_buttonBuy), engine::PressResult::Clicked);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_WEAPONS), "1,2");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_USER_COIN), 0);
    // Buying does not equip: the select choice is still offered, and the current weapon is stored
    // only after the next tap.
    EXPECT_EQ(Row(*Weapons()), "S--A");
    Tap(Weapons()->m_buttonSelect);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_WEAPON), 2);
    EXPECT_EQ(Row(*Weapons()), "---A");

    Tap(Tile(3));
    Tap(Weapons()->m_buttonTry);
    CloseVideoEarly();
    // Weapon 2 was selected above, so a trial granted too early would show here as 3.
    EXPECT_EQ(MainModel::currentWeapon(), 2) << "no trial without the whole video";
    Tap(Weapons()->m_buttonTry);
    WatchVideo();
    EXPECT_EQ(MainModel::currentWeapon(), 3);
    // The trial has its own key. The list of owned weapons stays "1,2", so the trial does not turn
    // into a purchase.
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_TRY_WEAPON_SKIN), 3);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_WEAPONS), "1,2") << "tried, not owned";
    // Two videos were started, but just the one watched to its end is reported.
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_TRY_WEAPON"}));
}

// A category lists its weapons only; shown again the tab lists every weapon.
TEST_F(WeaponStoreTest, ACategoryFiltersTheListUntilTheTabIsShownAgain) {
    OpenAndBuild(PopupType::Weapon);
    const std::string button = std::string(WEAPONS) + "tab-weapons/tab-coin-weapons/category-rifle";
    Press(button);
    Rebuild();
    // The expected category is read from the button itself, so the test does not repeat the tab's
    // internal name.
    const std::string category = Object(button)->GetComponent<game::WeaponTabUI>()->nameTab;
    std::vector<int> rifles;
    // The expected list is worked out from the names: rfind with position 0 matches only at the
    // start, so a name with "Rifle" further in does not count.
    for (const auto& record : MainModel::storeConfig.coin_weapons)
        if (record.name.rfind("Rifle", 0) == 0) rifles.push_back(record.skin);
    ASSERT_FALSE(rifles.empty());
    // Together with the check for an empty list this proves that the filter has something to keep
    // and something to drop; otherwise an unfiltered tab could pass.
    EXPECT_LT(rifles.size(), MainModel::storeConfig.coin_weapons.size());
    EXPECT_EQ(Keys(*Weapons()), rifles);
    EXPECT_EQ(Weapons()->currentTab, category);

    game::MainController::ClosePopup(PopupType::Weapon);
    // Gives the popup time to close, so that the next opening is a real one and resets the
    // category.
    m_harness->Step(0.4);
    OpenAndBuild(PopupType::Weapon);
    EXPECT_EQ(Weapons()->currentTab, "all");
    EXPECT_EQ(Weapons()->tiles().size(), MainModel::storeConfig.coin_weapons.size());
}

// Enough pieces assemble a weapon for nothing; only its own pieces are used up, the pieces
// gathered for other weapons stay.
TEST_F(WeaponStoreTest, AssemblingAWeaponUsesOnlyItsOwnPieces) {
    const game::CoinWeaponConfig& pistol = Record(2);
    ASSERT_GT(pistol.collection, 0);
    // One piece more than needed, so the remainder of 1 tells using up the price apart from
    // clearing the count. The 4 pieces of weapon 3 would reveal a reset of the whole table.
    MainModel::collectionPieceSkin = {{2, pistol.collection + 1}, {3, 4}};
    MainModel::SaveAllInfo();
    OpenAndBuild(PopupType::Weapon);
    game::StoreCoinWeaponItem& tile = Tile(2);
    ASSERT_TRUE(tile.IsCollection());
    EXPECT_TRUE(game::MetaUi::Shown(tile.m_buttonGet));
    ASSERT_EQ(Tap(tile.m_buttonGet), engine::PressResult::Clicked);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_WEAPONS), "1,2");
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(2), 1);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(3), 4) << "another weapon's pieces are kept";
    // The spare piece is still there, so it is ownership and not an empty count that ends the
    // collecting state.
    EXPECT_FALSE(tile.IsCollection()) << "owned now";
    Tap(tile.m_buttonGet);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(2), 1) << "a second tap does nothing";
}

}  // namespace
