/*
 * Walks the home screen's skin carousel with its arrows and panel buttons, comparing the order of
 * the skins, the panel offered, the previews announced and the skin stored. The fixture listens to
 * the preview event for the whole test and collects each skin number in a list. The single test is
 * one continuous walk, so each step starts from the place and the worn skin the step before left.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "game/meta/ChangeSkinUI.h"
#include "game/meta/TrySkinCoin.h"
#include "game/meta/TrySkinPremium.h"
#include "game/meta/TrySkinRescue.h"

using game::ChangeSkinUI;
using game::MainController;
using game::MainModel;
using G = game::GameConstant;
using Kind = ChangeSkinUI::Place::Kind;

namespace {

class SkinCarouselTest : public game_tests::StoreFixture {
protected:
    static constexpr const char* CAROUSEL = "canvas/main-panel/try-skin/";
    void SetUp() override {
        StoreFixture::SetUp();
        // The token kept here is what TearDown uses to take the callback off again.
        m_token = MainController::trySkinUIEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(int)>([this](int skin) { previews.push_back(skin); }));
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the callback holds this. Left
        // registered, a preview in a later test would write into a destroyed list.
        MainController::trySkinUIEvent.RemoveCallback(m_token);
        StoreFixture::TearDown();
    }
    ChangeSkinUI& Carousel() const {
        engine::GameObject* object = Object("canvas/main-panel/try-skin");
        auto* carousel = object ? object->GetComponent<ChangeSkinUI>() : nullptr;
        EXPECT_NE(carousel, nullptr);
        return *carousel;
    }
    static std::vector<int> Order(const ChangeSkinUI& carousel) {
        std::vector<int> skins;
        // An empty place becomes 0 instead of being skipped, so positions here match the
        // carousel's index.
        for (const auto& place : carousel.skins()) skins.push_back(place.kind == Kind::None ? 0 : place.skin);
        return skins;
    }
    /// Which panel shows: P, C, R or '-', and on it Select or Try.
    static std::string PanelShown() {
        for (const char* panel : {"panel-premium", "panel-coin", "panel-rescue"}) {
            const std::string path = std::string(CAROUSEL) + panel;
            if (!game_tests::ShownAt(path)) continue;
            // Index 6 is the first letter after "panel-": "panel-coin" gives C, and with its Try
            // button showing the result is "C try".
            std::string shown(1, static_cast<char>(std::toupper(panel[6])));
            if (game_tests::ShownAt(path + "/button-select")) shown += " select";
            if (game_tests::ShownAt(path + "/button-try")) shown += " try";
            return shown;
        }
        return "-";
    }

    std::vector<int> previews;
    int m_token = 0;
};

// The carousel goes through the locked skins, then the skin in use, then the owned ones, each
// group in store order, and wraps at both ends; each skin looked at is previewed with its
// panel. A trial is worn but not stored; a selection is.
TEST_F(SkinCarouselTest, TheArrowsGoThroughEverySkinAndItsPanelOffersIt) {
    ReadyAds();
    MainModel::unlockSkins = {1, 3, 11};
    MainController::SelectSkin(11);
    m_harness->Frames(2);
    ChangeSkinUI& carousel = Carousel();
    EXPECT_TRUE(game_tests::Shown(&carousel.gameObject())) << "under the character while Play is offered";
    // Four premium skins, six coin skins and skin 9 are not in the owned list, which makes eleven
    // places, 0 to 10. Skin 11 in use therefore sits at place 11 and the owned skin 3 at place 12.
    // Skin 1 is owned as well but is not expected here.
    EXPECT_EQ(Order(carousel), (std::vector<int>{10, 12, 13, 14, 2, 4, 5, 6, 7, 8, 9, 11, 3}));
    EXPECT_EQ(carousel.index(), 11) << "on the skin in use";

    // Drops anything announced during the preparation, so the comparison below covers just the
    // four presses.
    previews.clear();
    Press(std::string(CAROUSEL) + "arrow-right");
    EXPECT_EQ(PanelShown(), "C select") << "skin 3 is owned";
    Press(std::string(CAROUSEL) + "arrow-right");
    EXPECT_EQ(carousel.index(), 0) << "wrapped";
    EXPECT_EQ(PanelShown(), "P select") << "premium skins count as owned";
    // From place 0 the first press wraps back to place 12, skin 3, and the second reaches place
    // 11, skin 11.
    Press(std::string(CAROUSEL) + "arrow-left");
    Press(std::string(CAROUSEL) + "arrow-left");
    EXPECT_EQ(PanelShown(), "P") << "the skin in use: nothing to do";
    EXPECT_EQ(previews, (std::vector<int>{3, 10, 3, 11}));

    // Skin 2, a coin skin not owned: tried for a video.
    while (carousel.skins()[static_cast<size_t>(carousel.index())].skin != 2)
        Press(std::string(CAROUSEL) + "arrow-right");
    // The loop above needs six presses from place 11: 12, then 0 to 4, where skin 2 stands.
    EXPECT_EQ(PanelShown(), "C try");
    Press(std::string(CAROUSEL) + "panel-coin/button-try");
    WatchVideo();
    EXPECT_EQ(MainModel::currentSkin(), 2);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_SKIN), 11) << "a trial is not stored";
    EXPECT_EQ(PanelShown(), "C") << "worn now";
    // Looks up the skin at the index instead of expecting a fixed place, since the order changes
    // with the skin worn.
    EXPECT_EQ(Order(carousel).at(static_cast<size_t>(carousel.index())), 2) << "sorted again on the trial";

    // A premium skin selected: stored.
    while (carousel.skins()[static_cast<size_t>(carousel.index())].skin != 13)
        Press(std::string(CAROUSEL) + "arrow-left");
    Press(std::string(CAROUSEL) + "panel-premium/button-select");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_SKIN), 13);
    EXPECT_EQ(PanelShown(), "P");
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_TRY_SKIN"}));
}

}  // namespace
