#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/frame/MainModel.h"
#include "game/home/PopupCheat.h"
#include "game/services/PanelNoInternet.h"
#include "game/services/PopupRateUs.h"

using game::MainController;
using game::PopupType;

namespace {

class HomePopupsTest : public game_tests::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        m_built = game::PopupCheat::s_available;
        game::PopupCheat::s_available = true;
        OpenHomeAndWait();
    }
    void TearDown() override {
        game::PopupCheat::s_available = m_built;
        HomeFixture::TearDown();
    }
    static constexpr const char* RATE = "canvas/popups/popup-rate-us/panel/";
    std::vector<bool> LitStars() const {
        std::vector<bool> lit;
        for (int i = 1; i <= 5; ++i) {
            auto* star =
                Object(std::string(RATE) + "content-stars/star-" + std::to_string(i))->GetComponent<engine::Image>();
            lit.push_back(star->color().r > 0.5f);
        }
        return lit;
    }
    bool m_built = false;
};

// Three stars close the popup half a second later; four show the thank-you page, whose OK
// closes it; a later press within the half second replaces the earlier choice.
TEST_F(HomePopupsTest, TheRateUsStarsCloseOrThankByTheirCount) {
    MainController::OpenPopup(PopupType::RateUs);
    m_harness->Step(0.3);
    ASSERT_TRUE(Active(std::string(RATE) + "content-stars"));
    EXPECT_FALSE(Active(std::string(RATE) + "content-thanks"));
    EXPECT_EQ(LitStars(), (std::vector<bool>{false, false, false, false, false}));
    ASSERT_EQ(Press(std::string(RATE) + "content-stars/star-3"), engine::PressResult::Clicked);
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, true, false, false}));
    m_harness->Step(0.4);
    EXPECT_TRUE(Active("canvas/popups/popup-rate-us"));
    m_harness->Step(0.5);
    EXPECT_FALSE(Active("canvas/popups/popup-rate-us"));
    EXPECT_TRUE(Active(MAIN));

    MainController::OpenPopup(PopupType::RateUs);
    m_harness->Step(0.3);
    EXPECT_EQ(LitStars(), (std::vector<bool>{false, false, false, false, false})) << "black again on opening";
    Press(std::string(RATE) + "content-stars/star-2");
    m_harness->Step(0.3);
    Press(std::string(RATE) + "content-stars/star-5");
    m_harness->Step(0.3);
    EXPECT_TRUE(Active("canvas/popups/popup-rate-us")) << "the two-star choice was replaced";
    m_harness->Step(0.3);
    EXPECT_FALSE(Active(std::string(RATE) + "content-stars"));
    ASSERT_TRUE(Active(std::string(RATE) + "content-thanks"));
    ASSERT_EQ(Press(std::string(RATE) + "content-thanks/button-ok"), engine::PressResult::Clicked);
    m_harness->Step(0.3);
    EXPECT_FALSE(Active("canvas/popups/popup-rate-us"));
}

// The developer panel shows the stored id, and jumps only to a level of the level list.
TEST_F(HomePopupsTest, TheDeveloperPanelJumpsToALevelOfTheListOnly) {
    engine::SettingsStore::SetString("FIREBASE_UID", "0f8fad5b-d9cb-469f-a165-70867728950e");
    engine::GameObject* cheat = popups->m_cheat.Get();
    ASSERT_NE(cheat, nullptr);
    cheat->SetActive(true);
    auto* panel = cheat->GetComponent<game::PopupCheat>();
    EXPECT_EQ(panel->m_userIdPropText->text(), "0f8fad5b-d9cb-469f-a165-70867728950e");

    struct Case {
        const char* typed;
        bool jumps;
    };
    const Case cases[] = {{"abc", false}, {"", false}, {"-1", false}, {"4", false}, {" 2 ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        game::MainModel::SaveMapLevel(-1);
        cheat = popups->m_cheat.Get();
        ASSERT_NE(cheat, nullptr);
        cheat->SetActive(true);
        panel = cheat->GetComponent<game::PopupCheat>();
        panel->m_input->SetText(c.typed);
        panel->OkOnclick();
        EXPECT_EQ(game::MainModel::GetMapLevel(), c.jumps ? 2 : 0);
        EXPECT_EQ(cheat->activeSelf(), !c.jumps);
        m_harness->Frames(2);
        if (c.jumps) {
            home = engine::GameObject::Find("home")->GetComponent<game::MainScene>();
            popups = engine::GameObject::Find("popup-manager")->GetComponent<game::PopupManager>();
            EXPECT_EQ(TextOf(std::string(MAIN) + "board-level/text-level"), "Level 2") << "home rebuilt";
        }
    }
    EXPECT_TRUE(m_log.Contains(engine::LogType::Warning, "outside the level list"));
}

// The level screen's no-internet overlay follows the gameplay hub.
TEST_F(HomePopupsTest, TheNoInternetPanelFollowsTheHub) {
    std::string error;
    engine::GameObject* panel = engine::AssetCatalog::Main().Instantiate("panel-no-internet", nullptr, &error);
    ASSERT_NE(panel, nullptr) << error;
    auto* overlay = panel->GetComponent<game::PanelNoInternet>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->m_content->activeSelf());
    game::GameController::ShowNoInternet(true);
    EXPECT_TRUE(overlay->m_content->activeSelf());
    EXPECT_TRUE(overlay->m_mask->activeSelf());
    game::GameController::ShowNoInternet(false);
    EXPECT_FALSE(overlay->m_content->activeSelf());
    EXPECT_FALSE(overlay->m_mask->activeSelf());
}

}  // namespace
