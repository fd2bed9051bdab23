/*
 * Plays the pet popup through its own buttons and checks what is shown, stored and sent as ad
 * events. Both tests set the model first, open the popup and let frames pass until the tiles
 * exist, because tiles are pressed by their path. Pressing a video button does not settle anything
 * by itself: CloseVideoEarly or WatchVideo has to follow before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "game/frame/GameUtils.h"
#include "game/meta/PopupPet.h"

using game::MainModel;
using game::PopupType;
using G = game::GameConstant;

namespace {

class PetStoreTest : public game_tests::StoreFixture {
protected:
    static constexpr const char* PET = "canvas/popups/popup-pet/panel/";
    game::PopupPet* Pet() const { return Popup<game::PopupPet>(PopupType::Pet); }
    static std::string Detail(const char* path) { return TextOf(std::string(PET) + path); }
    static bool DetailShown(const char* path) { return game_tests::ShownAt(std::string(PET) + path); }
};

// The pets open on the skills with the skill in use; a skill needs its number of videos,
// each counted and stored; a pet skin is had for one video and then chosen, both stored.
TEST_F(PetStoreTest, SkillsAndSkinsAreUnlockedByVideoAndChosen) {
    ReadyAds();
    OpenAndBuild(PopupType::Pet);
    ASSERT_NE(Pet(), nullptr);
    EXPECT_TRUE(DetailShown("skill-details"));
    EXPECT_FALSE(DetailShown("skin-details"));
    EXPECT_EQ(Detail("skill-details/text-title"), "Buddy");

    ASSERT_EQ(Press(std::string(PET) + "skills/scroll/Viewport/Content/2"), engine::PressResult::Clicked);
    EXPECT_EQ(Detail("skill-details/text-title"), "Heart");
    EXPECT_TRUE(DetailShown("skill-details/button-unlock"));
    EXPECT_EQ(Detail("skill-details/button-unlock/text-time"), "0/5");
    Press(std::string(PET) + "skill-details/button-unlock");
    CloseVideoEarly();
    EXPECT_EQ(Detail("skill-details/button-unlock/text-time"), "0/5") << "a video closed early counts nothing";
    Press(std::string(PET) + "skill-details/button-unlock");
    WatchVideo();
    EXPECT_EQ(Detail("skill-details/button-unlock/text-time"), "1/5");
    // Searches the stored text itself, so the count must have been written out and not just shown.
    // The match needs this exact form, with no blank after the colon.
    EXPECT_NE(Stored(G::PLAYER_PREF_PET_DATA).find("\"current_ads\":1"), std::string::npos)
        << Stored(G::PLAYER_PREF_PET_DATA);

    ASSERT_EQ(Press(std::string(PET) + "tabs/skins"), engine::PressResult::Clicked);
    // The tab's list also needs frames to build before its tiles can be found by path.
    Rebuild();
    EXPECT_FALSE(DetailShown("skill-details"));
    EXPECT_TRUE(game_tests::ShownAt(std::string(PET) + "skins/scroll/Viewport/Content/4")) << "one item a pet skin";
    // The child named 2 stands for pet skin 2, the number expected below in the stored list and as
    // the current skin.
    ASSERT_EQ(Press(std::string(PET) + "skins/scroll/Viewport/Content/2"), engine::PressResult::Clicked);
    EXPECT_TRUE(DetailShown("skin-details/button-unlock"));
    EXPECT_FALSE(DetailShown("skin-details/button-select"));
    Press(std::string(PET) + "skin-details/button-unlock");
    WatchVideo();
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_PET_SKINS), "1,2");
    EXPECT_FALSE(DetailShown("skin-details/button-unlock"));
    ASSERT_TRUE(DetailShown("skin-details/button-select"));
    Press(std::string(PET) + "skin-details/button-select");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_PET_SKIN), 2);
    EXPECT_FALSE(DetailShown("skin-details/button-select")) << "in use";
    // Three videos are started but two events are expected, in this order: the one closed early
    // adds none.
    EXPECT_EQ(SentWith("WATCH_AD_"),
              (std::vector<std::string>{"WATCH_AD_UNLOCK_PET_SKILL", "WATCH_AD_UNLOCK_PET_SKIN"}));
}

// A full coin box shakes until it is emptied; its coins are paid once.
TEST_F(PetStoreTest, AFullCoinBoxShakesUntilClaimed) {
    MainModel::petInfo.total_coin = G::MAX_PET_MINING;
    const int coins = MainModel::totalCoin;
    OpenAndBuild(PopupType::Pet);
    EXPECT_TRUE(Pet()->boxShaking());
    EXPECT_EQ(Detail("box/text"), game::GameUtils::CoinToString(G::MAX_PET_MINING));
    Press(std::string(PET) + "button-claim");
    // Time passes before the total is read, and the sum is exact, so a second payment within these
    // three seconds would fail the test.
    m_harness->Step(3.0);
    EXPECT_EQ(MainModel::totalCoin, coins + G::MAX_PET_MINING);
    EXPECT_FALSE(Pet()->boxShaking());
    EXPECT_EQ(Detail("box/text"), "0");
}

}  // namespace
