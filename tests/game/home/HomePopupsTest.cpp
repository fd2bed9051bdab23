/*
 * Drives the home scene's popups through the MainController and GameController hubs and through
 * presses on scene paths, then reads texts, colours and active flags back from the scene objects.
 * Each test begins with home already open and the developer panel switched on. Popup timing
 * depends on the harness: steps are chosen to land just before or just after a delay, so changing
 * one length shifts the moment the later checks look at. The leaderboard test also plays the
 * server, giving each answer by hand.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/core/PanelNoInternet.h"
#include "game/frame/MainModel.h"
#include "game/home/PopupCheat.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/PopupRateUs.h"
#include "sdk/leaderboard/RecordingLeaderboardServer.h"

using game::MainController;
using game::PopupType;

namespace {

class HomePopupsTest : public game_tests::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        m_built = game::PopupCheat::s_available;
        // The flag is static and outlives the fixture, so its previous value is kept in m_built
        // and put back in TearDown.
        game::PopupCheat::s_available = true;
        OpenHomeAndWait();
    }
    void TearDown() override {
        game::PopupCheat::s_available = m_built;
        HomeFixture::TearDown();
    }
    static constexpr const char* RATE = "canvas/popups/popup-rate-us/panel/";
    // Reads the rating off the star colours: an unlit star is black, so a red channel above 0.5
    // counts as lit. The scene names the stars from 1, so element 0 of the result is star-1.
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
    // 0.4 s is still inside the half-second delay, so the popup must be open; the next 0.5 s
    // brings the total to 0.9 s, past the delay.
    m_harness->Step(0.4);
    EXPECT_TRUE(Active("canvas/popups/popup-rate-us"));
    m_harness->Step(0.5);
    EXPECT_FALSE(Active("canvas/popups/popup-rate-us"));
    EXPECT_TRUE(Active(MAIN));

    MainController::OpenPopup(PopupType::RateUs);
    m_harness->Step(0.3);
    EXPECT_EQ(LitStars(), (std::vector<bool>{false, false, false, false, false})) << "black again on opening";
    // With this press at 0 s and star-5 at 0.3 s, the check at 0.6 s falls after the first choice
    // would have closed the popup (0.5 s) but before the second is due (0.8 s). The step to 0.9 s
    // then shows the thank-you page.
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
    // Stored before the panel is activated, because its text is compared right after SetActive
    // with no frame in between.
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
    // The fixture's list has four levels, indexes 0 to 3, so "4" is the first index past the end.
    // The spaces around 2 must not stop the jump.
    const Case cases[] = {{"abc", false}, {"", false}, {"-1", false}, {"4", false}, {" 2 ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The saved value is one below the current map level, so -1 puts the player back at level
        // 0 and a refused input leaves 0 to be read.
        game::MainModel::SaveMapLevel(-1);
        cheat = popups->m_cheat.Get();
        ASSERT_NE(cheat, nullptr);
        cheat->SetActive(true);
        panel = cheat->GetComponent<game::PopupCheat>();
        panel->m_input->SetText(c.typed);
        panel->OkOnclick();
        EXPECT_EQ(game::MainModel::GetMapLevel(), c.jumps ? 2 : 0);
        // A refused input leaves the panel open. This is checked before the frames below run,
        // since a jump rebuilds home and the old panel goes with it.
        EXPECT_EQ(cheat->activeSelf(), !c.jumps);
        m_harness->Frames(2);
        if (c.jumps) {
            // The fixture's pointers still refer to the old scene after a jump, so they are looked
            // up again before anything uses them.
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
    // No frame runs between the hub call and these checks, so the overlay has to react within the
    // call itself.
    EXPECT_TRUE(overlay->m_content->activeSelf());
    EXPECT_TRUE(overlay->m_mask->activeSelf());
    game::GameController::ShowNoInternet(false);
    EXPECT_FALSE(overlay->m_content->activeSelf());
    EXPECT_FALSE(overlay->m_mask->activeSelf());
}

// The leaderboard popup: without a login its loading indicator stays; logged in, the level tab
// fills one row a frame with the player's own row as "You" in yellow, and the coin tab asks for
// its own board.
TEST_F(HomePopupsTest, TheLeaderboardFillsItsTabsFromTheBoards) {
    auto server = std::make_shared<sdk::RecordingLeaderboardServer>();
    sdk::LeaderboardServer::Set(server);
    auto* manager = engine::GameObject::Create("leader-board").AddComponent<game::LeaderBoardManager>();
    const std::string panel = "canvas/popups/popup-leader-board/panel/";

    MainController::OpenPopup(PopupType::LeaderBoard);
    m_harness->Step(0.3);
    EXPECT_TRUE(Active(panel + "loading"));
    EXPECT_TRUE(Active(panel + "tab-level"));
    EXPECT_TRUE(server->sent.empty()) << "not logged in: nothing asked";
    MainController::ClosePopup(PopupType::LeaderBoard);
    m_harness->Step(0.3);

    manager->Login();
    m_harness->Frames(1);
    server->AnswerNext(200, R"({"status":1,"code":0,"message":"","data":{"user_id":"u","name":"Me","avatar":0}})");
    m_harness->Frames(2);
    // Drops what the login sent, so that the board request is the first entry in the list.
    server->sent.clear();
    // Makes the live map level 5, while the answer below gives the player level 3 in the list and
    // 0 in current_user; a "5" in the row can therefore only come from the local progress.
    game::MainModel::SaveMapLevel(4);
    MainController::OpenPopup(PopupType::LeaderBoard);
    m_harness->Frames(1);
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_NE(server->sent[0].request.url.find("order_by=level"), std::string::npos);
    server->AnswerNext(200, R"({"status":1,"code":0,"message":"","data":{"top_users":[
        {"name":"Ace","avatar":"0","rank":1,"criteria":{"level":40,"point":0,"skin":1,"coin":9}},
        {"name":"Me","avatar":"0","rank":2,"criteria":{"level":3,"point":0,"skin":1,"coin":9}}],
        "current_user":{"name":"Me","avatar":"0","rank":2,"criteria":{"level":0,"point":0,"skin":1,"coin":0}}}})");
    // Two rows at one a frame need two frames; six leave some to spare.
    m_harness->Frames(6);
    engine::GameObject* rows = Object(panel + "tab-level/rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->transform().childCount(), 2);
    auto rowText = [rows](int row, const char* child) {
        return rows->transform().GetChild(row)->Find(child)->gameObject().GetComponent<engine::Text>();
    };
    EXPECT_EQ(rowText(0, "name")->text(), "Ace");
    EXPECT_EQ(rowText(1, "name")->text(), "You") << "the own rank's row";
    EXPECT_EQ(rowText(1, "level")->text(), "5") << "the live map level";
    EXPECT_GT(rowText(1, "name")->color().r, 0.9f);
    // White would pass the red check too; the low blue is what tells yellow from it.
    EXPECT_LT(rowText(1, "name")->color().b, 0.1f) << "yellow";
    EXPECT_EQ(TextOf(panel + "mine/rank"), "2");
    EXPECT_FALSE(Active(panel + "loading"));

    ASSERT_EQ(Press(panel + "tabs/toggle-coin"), engine::PressResult::Clicked);
    EXPECT_TRUE(Active(panel + "tab-coin"));
    EXPECT_FALSE(Active(panel + "tab-level"));
    // The level request is still in the list, so the coin board's is the second. It is sent during
    // the press, as no frame has run since.
    ASSERT_EQ(server->sent.size(), 2u);
    EXPECT_NE(server->sent[1].request.url.find("order_by=coin"), std::string::npos);
    // Both are static and would carry over into the next test.
    sdk::LeaderboardServer::Set(nullptr);
    game::LeaderBoardManager::api = nullptr;
}

}  // namespace
