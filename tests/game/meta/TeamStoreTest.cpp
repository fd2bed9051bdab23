#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/meta/TabTeamUI.h"
#include "game/meta/TeamItem.h"

using game::MainModel;
using game::PopupType;
using G = game::GameConstant;

namespace {

class TeamStoreTest : public game_tests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        MainModel::SaveMapLevel(8);  // the next level is 9: team 2 (after level 8) can be bought
    }
    game::TabTeamUI* Teams() const { return Under<game::TabTeamUI>(PopupType::Team, "tab-teams"); }
    game::TeamItem& Tile(int team) const {
        auto* tile = TileOf<game::TeamItem>(*Teams(), team);
        EXPECT_NE(tile, nullptr) << "team " << team;
        return *tile;
    }
    static std::string CoinSkinName(int skin) {
        for (const auto& record : MainModel::storeConfig.coin_skins)
            if (record.skin == skin) return record.name;
        return "<no coin skin " + std::to_string(skin) + ">";
    }
};

// A team passed its level is bought with exactly its cost and selected at once, stored; the
// figures and names show its members; one whose level is not passed cannot be bought yet.
TEST_F(TeamStoreTest, ATeamIsBoughtWithItsCostAndSelected) {
    MainModel::totalCoin = 3000;
    OpenAndBuild(PopupType::Team);
    ASSERT_NE(Teams(), nullptr);
    EXPECT_EQ(Keys(*Teams()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Teams()->selected(), &Tile(1)) << "the team in use, its row shown";
    EXPECT_EQ(Row(*Teams()), "---A");
    EXPECT_EQ(ChildText(Teams()->m_buttonAds, "text-coin-ads"), "500");
    EXPECT_TRUE(game::MetaUi::Shown(Tile(2).m_noti)) << "team 2 can be bought";
    EXPECT_FALSE(game::MetaUi::Shown(Tile(3).m_noti));
    EXPECT_EQ(Tile(3).m_textUnlock->text(), "UNLOCK\nAT LEVEL 15");

    Tap(Tile(3));
    EXPECT_EQ(Row(*Teams()), "-BT-");
    EXPECT_FALSE(Usable(Teams()->m_buttonBuy)) << "level 15 is not passed";

    Tap(Tile(2));
    EXPECT_TRUE(Usable(Teams()->m_buttonBuy));
    EXPECT_EQ(ChildText(Teams()->m_buttonBuy, "text-price"), "3,000");
    EXPECT_EQ(Teams()->m_name1->text(), CoinSkinName(3));
    EXPECT_EQ(Teams()->m_name2->text(), CoinSkinName(4));
    ASSERT_EQ(Tap(Teams()->m_buttonBuy), engine::PressResult::Clicked);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_TEAMS), "1,2");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_TEAM), 2);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_USER_COIN), 0);
    EXPECT_EQ(Row(*Teams()), "---A");
    EXPECT_FALSE(game::MetaUi::Shown(Tile(2).m_lock));
}

// A team on trial for a video is worn but not stored; the tab still marks the owned team
// chosen, whose Select keeps it chosen without ending the trial.
TEST_F(TeamStoreTest, ATrialLeavesTheChosenTeamMarked) {
    ReadyAds();
    MainModel::unlockTeams = {1, 2};
    game::MainController::SelectTeam(2);
    OpenAndBuild(PopupType::Team);
    Tap(Tile(4));
    Tap(Teams()->m_buttonTry);
    WatchVideo();
    EXPECT_EQ(MainModel::currentTeam(), 4);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_TEAM), 2);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_COMBO_TEAM"}));

    Teams()->Init();
    Rebuild();
    EXPECT_EQ(Teams()->selected(), &Tile(2));
    EXPECT_EQ(Row(*Teams()), "S--A") << "team 2 is not the team worn";
    Tap(Teams()->m_buttonSelect);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_TEAM), 2);
    EXPECT_EQ(MainModel::currentTeam(), 4) << "the trial goes on";
    EXPECT_EQ(Row(*Teams()), "S--A");
}

}  // namespace
