#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/core/Transform.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/MainModel.h"
#include "game/home/ThemeUI.h"

using game::MainController;
using game::MainModel;
using game::ThemeUI;

namespace {

class HomeThemeTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* EDITOR = "canvas/theme-ui/container/";
    static constexpr const char* ROOM = "canvas/background/room/";

    void OpenHomeWithEditor() {
        OpenHomeAndWait();
        theme = Object("canvas/theme-ui")->GetComponent<ThemeUI>();
        ASSERT_NE(theme, nullptr);
    }
    void OpenEditor() {
        MainController::EditTheme(true);
        m_harness->Frames(ThemeUI::SETUP_FRAMES + 1);
    }
    /// Presses a button of the editor and lets the frame end (replaced choice buttons go then).
    void Tap(const std::string& path) {
        ASSERT_EQ(Press(EDITOR + path), engine::PressResult::Clicked) << path;
        m_harness->Frames(1);
    }
    void Slot(const std::string& slot) { Tap("panel-items/" + slot); }
    void Choice(const std::string& choice) {
        Tap("panel-items-detail/content/" + choice);
        m_harness->Step(0.3);  // the room object's squash and stretch
    }
    static engine::Image* RoomImage(const std::string& path) {
        engine::GameObject* object = Object(std::string(ROOM) + path);
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    /// The sprite the room shows in a slot, or "" when it shows nothing there.
    static std::string Shows(const std::string& path) {
        engine::Image* image = RoomImage(path);
        if (!image) return "<no image at " + path + ">";
        return image->color().a > 0.0f ? image->sprite() : "";
    }
    static std::vector<bool> Buttons() {
        return {Active(std::string(EDITOR) + "control/button-select"),
                Active(std::string(EDITOR) + "control/button-get"), Active(std::string(EDITOR) + "control/button-buy")};
    }
    static bool BuyPressable() {
        return Object(std::string(EDITOR) + "control/button-buy")->GetComponent<engine::Button>()->interactable();
    }

    ThemeUI* theme = nullptr;
};

// A new player's room: the first wall and bed, nothing in the other slots; those are what is
// unlocked (the empty choice too). The editor's start gives the main panel back at once.
TEST_F(HomeThemeTest, ANewPlayersRoomHasTheDefaultWallAndBedOnly) {
    OpenHomeWithEditor();
    EXPECT_TRUE(Active("canvas/main-panel"));
    EXPECT_FALSE(Active("canvas/theme-ui/container"));
    EXPECT_EQ(Shows("wall"), "Tuong1");
    EXPECT_EQ(Shows("bed"), "Giuong1");
    for (const char* empty :
         {"curtains/curtains-left", "curtains/curtains-right", "deco", "deco-left", "deco-right", "paint"})
        EXPECT_EQ(Shows(empty), "") << empty;
    EXPECT_EQ(theme->Unlocked("wall"), std::vector<std::string>{"Tuong1"});
    EXPECT_EQ(theme->Unlocked("bed"), std::vector<std::string>{"Giuong1"});
    EXPECT_EQ(theme->Unlocked("curtains"), std::vector<std::string>{""});
}

// The buttons follow the previewed choice: a locked priced one shows get and a buy that needs the
// coins; a locked one of price 0 shows get only; an owned one shows select.
TEST_F(HomeThemeTest, TheButtonsFollowThePreviewedChoice) {
    MainModel::totalCoin = 100;
    OpenHomeWithEditor();
    OpenEditor();
    Slot("curtains");
    Choice("curtain-blue");  // 600 coins
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(BuyPressable());
    EXPECT_EQ(TextOf(std::string(EDITOR) + "control/button-buy/text"), "600");
    Choice("curtain-gold");  // video only
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false}));
    Tap("panel-items-detail/content/nothing");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false})) << "the empty choice has no price";
}

// Buying takes the price and unlocks the choice (the empty choice of the slot stays first in the
// stored list); the room keeps the preview, but the choice is saved only by select, and it is
// there again after a restart of the home screen.
TEST_F(HomeThemeTest, BuyingUnlocksSelectSavesAndTheRoomKeepsItAcrossARestart) {
    MainModel::totalCoin = 1000;
    OpenHomeWithEditor();
    OpenEditor();
    Slot("curtains");
    Choice("curtain-blue");
    ASSERT_TRUE(BuyPressable());
    Tap("control/button-buy");
    EXPECT_EQ(MainModel::totalCoin, 400);
    EXPECT_EQ(engine::SettingsStore::GetString("theme-unlock-curtains"), ",curtain-blue");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shows("curtains/curtains-left"), "curtain-blue");
    EXPECT_EQ(ThemeUI::GetCurrentDecoData("curtains"), "") << "not saved before select";
    EXPECT_TRUE(Active(std::string(EDITOR) + "notice"));
    EXPECT_TRUE(Active(std::string(EDITOR) + "panel-items/curtains/notice"));

    Tap("control/button-select");
    EXPECT_EQ(ThemeUI::GetCurrentDecoData("curtains"), "curtain-blue");
    EXPECT_FALSE(Active(std::string(EDITOR) + "notice"));
    EXPECT_FALSE(Active(std::string(EDITOR) + "panel-items/curtains/notice"));

    OpenHomeWithEditor();
    EXPECT_EQ(Shows("curtains/curtains-left"), "curtain-blue");
    EXPECT_EQ(Shows("curtains/curtains-right"), "curtain-blue");
    EXPECT_EQ(theme->Unlocked("curtains"), (std::vector<std::string>{"", "curtain-blue"}));
}

// The empty choice clears a slot of the room; the bed and the wall do not offer it.
TEST_F(HomeThemeTest, TheEmptyChoiceClearsASlotExceptOnTheBedAndTheWall) {
    engine::SettingsStore::SetString("theme-paint", "paint-sun");
    OpenHomeWithEditor();
    EXPECT_EQ(Shows("paint"), "paint-sun");
    OpenEditor();
    Slot("paint");
    EXPECT_TRUE(Active(std::string(EDITOR) + "panel-items-detail/content/nothing"));
    Tap("panel-items-detail/content/nothing");
    m_harness->Step(0.3);
    EXPECT_EQ(Shows("paint"), "");
    for (const char* slot : {"bed", "wall"}) {
        Slot(slot);
        EXPECT_FALSE(Active(std::string(EDITOR) + "panel-items-detail/content/nothing")) << slot;
    }
}

// Leaving with unsaved previews puts the saved decoration back and clears every unsaved mark;
// the main panel comes back.
TEST_F(HomeThemeTest, LeavingDropsThePreviewsAndGivesTheMainPanelBack) {
    OpenHomeWithEditor();
    home->EditThemeOnclick();
    m_harness->Frames(ThemeUI::SETUP_FRAMES + 1);
    EXPECT_FALSE(Active("canvas/main-panel"));
    Slot("wall");
    Choice("Tuong3");
    EXPECT_EQ(Shows("wall"), "Tuong3");
    Tap("button-exit");
    m_harness->Step(0.6);
    EXPECT_EQ(Shows("wall"), "Tuong1");
    EXPECT_FALSE(Active("canvas/theme-ui/container"));
    EXPECT_TRUE(Active("canvas/main-panel"));
    OpenEditor();
    EXPECT_EQ(theme->Preview("wall"), "Tuong1");
    EXPECT_FALSE(Active(std::string(EDITOR) + "notice"));
    EXPECT_FALSE(Active(std::string(EDITOR) + "panel-items/wall/notice"));
}

// Tapping the slot being edited changes nothing: the same choice buttons stay.
TEST_F(HomeThemeTest, TappingTheCurrentSlotAgainDoesNothing) {
    OpenHomeWithEditor();
    OpenEditor();
    Slot("bed");
    m_harness->Step(0.3);  // the slot's shake
    engine::GameObject* first = Object(std::string(EDITOR) + "panel-items-detail/content/Giuong2");
    ASSERT_NE(first, nullptr);
    Slot("bed");
    EXPECT_EQ(Object(std::string(EDITOR) + "panel-items-detail/content/Giuong2"), first);
    EXPECT_FLOAT_EQ(Object(std::string(ROOM) + "bed")->transform().localScale().x, 1.0f) << "no shake";
}

// A saved choice that is no longer among the slot's sprites shows nothing and is simply
// replaced by the next preview.
TEST_F(HomeThemeTest, ASavedChoiceNoLongerOfferedIsSkipped) {
    engine::SettingsStore::SetString("theme-deco", "rug-retired");
    OpenHomeWithEditor();
    EXPECT_EQ(Shows("deco"), "");
    OpenEditor();  // the "deco" slot is the first one edited
    ASSERT_EQ(theme->currentItem()->name, "deco");
    Choice("rug-round");
    EXPECT_EQ(Shows("deco"), "rug-round");
    EXPECT_TRUE(Active(std::string(EDITOR) + "panel-items-detail/content/rug-round/check"));
}

// A video unlocks the choice that was previewed when it was asked for, even if the player
// previewed another one meanwhile; a video closed early unlocks nothing.
TEST_F(HomeThemeTest, AVideoUnlocksTheChoiceItWasAskedFor) {
    ReadyAds();
    OpenHomeWithEditor();
    OpenEditor();
    Slot("bed");
    Choice("Giuong3");
    Tap("control/button-get");
    mediation->Displayed(UNIT);
    mediation->Hidden(UNIT);
    m_harness->Frames(game::AdsManager::RESUME_WAIT_FRAMES + 2);
    mediation->LoadSucceeds(UNIT);
    EXPECT_EQ(theme->Unlocked("bed"), std::vector<std::string>{"Giuong1"});

    Tap("control/button-get");
    Choice("Giuong2");
    WatchVideo();
    EXPECT_EQ(theme->Unlocked("bed"), (std::vector<std::string>{"Giuong1", "Giuong3"}));
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true})) << "Giuong2, still previewed, stays locked";
    EXPECT_EQ(SentWith("WATCH_AD_"), std::vector<std::string>{"WATCH_AD_UNLOCK_DECOR"});
}

}  // namespace
