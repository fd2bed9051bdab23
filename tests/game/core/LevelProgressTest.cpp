/*
 * Checks the level banner against a hand-built strip of five nodes and a seven-entry level list. A
 * test first sets the static MainModel values and then calls GameController::Ready(), which makes
 * the strip read them, fill its nodes and start moving. The node texts are compared straight after
 * that call, with no frame in between. The motion test instead steps the harness by the strip's
 * own time constants and samples position, alpha, fill and scale along the way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameController.h"
#include "game/core/LevelProgress.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/ModeType.h"
#include "game/frame/TimeScaleArbiter.h"

using namespace game;

namespace {

/// What one node shows: "" when hidden, else its text with a '!' for the boss icon.
std::string Shown(const LevelProgressNode& node) {
    if (!node.node->activeSelf()) return "";
    std::string text = node.nodeText->text();
    // The mark is added only for a visible node, so a boss icon left on under a hidden node does
    // not show up in the comparison.
    if (node.bossIcon->activeSelf()) text += "!";
    return text;
}

class LevelProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UiModule::RegisterComponents();
        auto& config = engine::GameObject::Create("levels");
        levels = config.AddComponent<LevelConfig>();
        // A map level is an index into this list and is also the number a node shows, except that
        // index 0 reads "Tut". Index 3, "forest-boss-1", therefore appears as "3!".
        levels->levels = {"forest-1", "forest-2", "forest-3", "forest-boss-1", "desert-1", "desert-2", "desert-boss-2"};
        Build();
    }

    engine::GameObject& Ui(const std::string& name, engine::GameObject& parent) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        object.AddComponent<engine::RectTransform>();
        return object;
    }

    void Build() {
        auto& banner = engine::GameObject::Create("banner");
        auto* rect = banner.AddComponent<engine::RectTransform>();
        // The tests expect y = 600 after the first frame, so this start value also shows that the
        // component places the banner itself instead of keeping what it was given.
        rect->SetAnchoredPosition({0, -600});
        strip = banner.AddComponent<LevelProgress>();
        strip->m_rectTransform = *rect;
        strip->m_canvasGroup = *banner.AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 5; ++i) {
            LevelProgressNode node;
            auto& object = Ui("node-" + std::to_string(i), banner);
            node.node = object;
            node.nodeText = *Ui("text", object).AddComponent<engine::Text>();
            node.normalIcon = Ui("normal", object);
            node.bossIcon = Ui("boss", object);
            // A link leads into a node from the one before it, so node 0 has none and its progress
            // and fill stay unset. Loops over the fills have to start at 1.
            if (i > 0) {
                auto& link = Ui("link-" + std::to_string(i), banner);
                node.progress = link;
                node.fill = *Ui("fill", link).AddComponent<engine::Image>();
            }
            strip->m_nodes.push_back(node);
        }
        // One frame lets the strip do its start-up work before a test calls Ready() or reads its
        // position.
        harness.Frames(1);
    }

    std::vector<std::string> Nodes() const {
        std::vector<std::string> shown;
        for (const LevelProgressNode& node : strip->m_nodes) shown.push_back(Shown(node));
        return shown;
    }

    engine::Harness harness;
    LevelConfig* levels = nullptr;
    LevelProgress* strip = nullptr;
};

}  // namespace

TEST_F(LevelProgressTest, TheNodesShowTheEarlierTheCurrentTheNextAndTheComingBossLevel) {
    struct Case {
        int mapLevel;
        std::vector<std::string> nodes;
    };
    // Node 2 is the current level, nodes 0 and 1 the two before it, node 3 the next and node 4 the
    // boss that closes the segment. For map level 4 that gives 2 and 3! behind, 4 in the middle, 5
    // next and 6! as the boss.
    const Case cases[] = {
        {0, {"", "", "Tut", "1", "3!"}},   // the first level: no earlier node
        {1, {"", "Tut", "1", "2", "3!"}},  // one earlier node
        {2, {"Tut", "1", "2", "3!", ""}},  // the next level is the boss: nothing after it
        {3, {"1", "2", "3!", "", ""}},     // a boss level: only the earlier ones
        {4, {"2", "3!", "4", "5", "6!"}},  // the next segment
        {6, {"4", "5", "6!", "", ""}},     // the last entry of the list is a boss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapLevel);
        // The cases share one strip, so it is reset before the new level is set and announced.
        strip->ResetView();
        MainModel::mapLevel = c.mapLevel;
        GameController::Ready();
        EXPECT_EQ(Nodes(), c.nodes);
    }

    // The end of the list without a boss: no next node.
    levels->levels.back() = "desert-3";
    strip->ResetView();
    MainModel::mapLevel = 6;
    GameController::Ready();
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"4", "5", "6", "", ""}));

    // A stored map level at the ends of the int range (a hand-edited file) shows without the
    // neighbours' numbers wrapping around.
    for (const auto& [level, current] :
         {std::pair{INT_MAX, std::string("2147483647")}, std::pair{INT_MIN, std::string("Tut")}}) {
        strip->ResetView();
        MainModel::mapLevel = level;
        GameController::Ready();
        // Only the start of the text is compared, so a boss mark behind the number would not
        // matter here.
        EXPECT_EQ(Nodes()[2].substr(0, current.size()), current) << level;
    }
}

TEST_F(LevelProgressTest, TheBannerSlidesInFillsItsLinksPopsTheCurrentNodeAndLeaves) {
    auto* rect = strip->m_rectTransform.Get();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 600.0f);  // out of view
    EXPECT_FLOAT_EQ(strip->m_canvasGroup->alpha(), 0.0f);
    MainModel::mapLevel = 1;
    GameController::Ready();
    harness.Step(LevelProgress::SLIDE_TIME + 0.02);
    EXPECT_NEAR(rect->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(strip->m_canvasGroup->alpha(), 1.0f, 1e-3f);
    // Allows one FILL_TIME for each of the four links plus a small margin. At map level 1 node 0
    // is hidden, yet the link into node 1 is expected to be full as well.
    harness.Step(4 * LevelProgress::FILL_TIME + 0.05);
    for (size_t i = 1; i < strip->m_nodes.size(); ++i) EXPECT_NEAR(strip->m_nodes[i].fill->fillAmount(), 1.0f, 1e-3f);
    EXPECT_GT(strip->m_nodes[2].node->transform().localScale().x, 1.0f);  // the pop is under way
    harness.Step(LevelProgress::SHOW_TIME);
    EXPECT_NEAR(rect->anchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(strip->m_canvasGroup->alpha(), 0.0f, 1e-3f);
}

TEST_F(LevelProgressTest, ChallengeAndAutoFireLevelsKeepTheBannerHidden) {
    for (ModeType mode : {ModeType::Challenge, ModeType::AutoFire}) {
        MainModel::modePlaying = mode;
        GameController::Ready();
        harness.Step(1.0);
        EXPECT_EQ(Nodes(), (std::vector<std::string>(5, "")));
        EXPECT_FLOAT_EQ(strip->m_canvasGroup->alpha(), 0.0f);
    }
}
