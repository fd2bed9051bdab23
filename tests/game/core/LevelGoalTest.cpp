#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/CatalogFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/File.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"
#include "support/TempDir.h"
#include "tests/game/core/LevelSceneFixture.h"

using namespace game;

namespace {

/// The first level of the shipped scene, played for its goal: how the stars move the HUD's
/// counter, and how a level with nothing to collect still starts play.
class LevelGoalTest : public LevelSceneFixture {
protected:
    /// Counts the starts of play from now on.
    void CountPlayStarts() {
        GameController::readyPlayEvent.AddCallback(listener(), [this] { ++m_playStarts; });
    }

    std::string Counter() const {
        engine::Transform* text = scene()->transform().Find("canvas/point/text_process");
        return text ? text->gameObject().GetComponent<engine::Text>()->text() : "(no counter)";
    }

    bool InputShown() const {
        auto* input = engine::GameObject::FindObjectOfType<InputController>();
        return input && input->m_panel.Get() && input->m_panel->activeInHierarchy();
    }

    /// Puts the first level's template in place of "level-forest-1": a copy of the shipped
    /// content whose catalog names `rows` (a level in rows with the shipped legend's ground, the
    /// player and the exit) for it.
    void ReplaceFirstLevel(const std::vector<std::string>& rows) {
        m_folder.emplace();
        m_content = m_folder->Path();
        const std::filesystem::path shipped = std::filesystem::absolute(SourceDir() + "/content");
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() == "catalog.json") continue;
            std::filesystem::create_directory_symlink(entry.path(), m_content / entry.path().filename());
        }
        std::filesystem::create_directory(m_content / "test");
        std::string text = R"({ "name": "level-forest-1", "origin": [-14, -2],
  "legend": {
    "#": { "tile": { "name": "dirt", "tag": "ground", "layer": "ground", "components": [
             { "type": "SpriteRenderer", "m_sprite": "forest-dirt" }, { "type": "BoxCollider2D" } ] } },
    "*": { "object": { "name": "star", "prefab": "star" }, "group": "stars" } },
  "rows": [)";
        for (size_t i = 0; i < rows.size(); ++i) text += (i ? ", \"" : "\"") + rows[i] + "\"";
        text += R"(],
  "objects": [
    { "name": "effects", "tag": "effect" },
    { "name": "player", "prefab": "player", "position": [0, -0.8] },
    { "name": "exit", "prefab": "home", "position": [12, -0.4] } ] })";
        std::ofstream(m_content / "test" / "level-goal.level.json") << text;

        std::string catalogText;
        ASSERT_TRUE(engine::File::ReadAll(SourceDir() + "/content/catalog.json", catalogText));
        engine::CatalogFile catalog;
        std::string error;
        ASSERT_TRUE(engine::CatalogFile::Parse(catalogText, "catalog.json", catalog, error)) << error;
        engine::CatalogEntry& level = catalog.assets.at("level-forest-1");
        level.file = "test/level-goal.level.json";
        engine::AssetCatalog::Main().Load(catalog, m_content.string());
    }

    int m_playStarts = 0;
    /// A content folder of the test's own: the shipped one linked in, a catalog and a level added.
    std::optional<test_support::TempDir> m_folder;
    std::filesystem::path m_content;
};

}  // namespace

TEST_F(LevelGoalTest, EachStarPickedUpAdvancesTheCounterAndTheLastOneLeavesNoneToCollect) {
    ASSERT_TRUE(OpenLevel());
    std::vector<engine::GameObject*> stars = engine::GameObject::FindGameObjectsWithTag("star");
    ASSERT_GE(stars.size(), 2u);
    const std::string total = std::to_string(stars.size());
    EXPECT_EQ(Counter(), "0/" + total);

    auto* player = engine::GameObject::FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    for (size_t taken = 1; taken <= stars.size(); ++taken) {
        const engine::Vector3 at = stars[taken - 1]->transform().position();
        player->GetComponent<engine::Rigidbody2D>()->SetPosition({at.x, at.y});
        harness.Step(0.2);
        EXPECT_EQ(Counter(), std::to_string(taken) + "/" + total) << "after star " << taken;
        EXPECT_EQ(MainModel::remainPoint, static_cast<int>(stars.size() - taken));
    }
    EXPECT_NO_ERRORS();
}

struct GoalCase {
    const char* name;
    std::vector<std::string> rows;
    const char* counter;
};

class LevelGoalCaseTest : public LevelGoalTest, public ::testing::WithParamInterface<GoalCase> {};

// Goals start play at their first frame; a level with none starts it when its opening ends.
TEST_P(LevelGoalCaseTest, PlayStartsOnceAndTheControlsShow) {
    ReplaceFirstLevel(GetParam().rows);
    CountPlayStarts();
    ASSERT_TRUE(OpenLevel());
    harness.Step(0.5);
    EXPECT_EQ(m_playStarts, 1);
    EXPECT_TRUE(InputShown());
    EXPECT_EQ(Counter(), GetParam().counter);
    EXPECT_NO_ERRORS();
}

INSTANTIATE_TEST_SUITE_P(
    Goals, LevelGoalCaseTest,
    ::testing::Values(GoalCase{"OneStar", {"             *            ", "##########################"}, "0/1"},
                      GoalCase{"NoStar", {"                          ", "##########################"}, "0/0"}),
    [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });
