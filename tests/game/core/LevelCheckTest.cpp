/*
 * Tests the rules that make a level playable, first on small hand-built templates and then on the
 * shipped levels. The first test pairs component lists with the exact start of the error text
 * expected from LevelCheck::Check. The second loads the levels named in levels.json from the
 * catalog, picks the mode from the level's name and expects no fault.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/core/LevelCheck.h"
#include "game/frame/GameComponents.h"
#include "game/frame/LevelConfig.h"

using namespace game;

namespace {

// A level of root "level-x" whose children carry the given component types.
engine::Template Level(const std::vector<std::vector<std::string>>& children) {
    std::vector<engine::TemplateNode> nodes(1);
    nodes[0].name = nodes[0].path = "level-x";
    for (size_t i = 0; i < children.size(); ++i) {
        engine::TemplateNode node;
        node.name = "object-" + std::to_string(i + 1);
        node.path = "level-x/" + node.name;
        node.parent = 0;
        for (const std::string& type : children[i]) node.components.push_back({type, true, {}});
        nodes.push_back(node);
    }
    return engine::Template("level-x", "levels/level-x.json", false, std::move(nodes));
}

// A normal level needs exactly one Player and an exit, for which any of four object types will do;
// a teleport is not one. A helicopter level needs one HelicopterPlayer besides its one Player, and
// a door does not replace it.
TEST(LevelCheckTest, ALevelHasOnePlayerAndAWayOut) {
    struct Case {
        const char* what;
        ModeType mode;
        std::vector<std::vector<std::string>> children;
        std::string fault;  // empty: the level is kept
    };
    const ModeType normal = ModeType::Normal;
    const ModeType helicopter = ModeType::Helicopter;
    const Case cases[] = {
        {"a door", normal, {{"Player"}, {"ObjectHome", "BoxCollider2D"}}, ""},
        {"a keyed door", normal, {{"Player"}, {"ObjectHome2"}}, ""},
        {"a helicopter exit", normal, {{"ObjectHelicopter"}, {"Player"}}, ""},
        {"a light exit", normal, {{"Player"}, {"ObjectHomeLight"}}, ""},
        {"two players",
         normal,
         {{"Player"}, {"ObjectHome"}, {"Player"}},
         "levels/level-x.json (level-x): 2 players: level-x/object-1, level-x/object-3; a level has one"},
        {"no player", normal, {{"ObjectHome"}}, "levels/level-x.json (level-x): 0 players"},
        {"no exit", normal, {{"Player"}, {"ObjectTeleport"}}, "levels/level-x.json (level-x): no exit"},
        {"a flight is no exit of a normal level",
         normal,
         {{"HelicopterPlayer"}, {"Player"}},
         "levels/level-x.json (level-x): no exit"},
        {"a flight to the finish", helicopter, {{"HelicopterPlayer"}, {"Player"}}, ""},
        {"a flight without a player", helicopter, {{"HelicopterPlayer"}}, "levels/level-x.json (level-x): 0 players"},
        {"a door but no flight",
         helicopter,
         {{"Player"}, {"ObjectHome"}},
         "levels/level-x.json (level-x): no helicopter"},
        {"two flights",
         helicopter,
         {{"HelicopterPlayer"}, {"Player"}, {"HelicopterPlayer"}},
         "levels/level-x.json (level-x): 2 helicopters: level-x/object-1, level-x/object-3; a level has one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(LevelCheck::Check(Level(c.children), c.mode, error), c.fault.empty());
        // Compares only as much of the message as the case spells out, so "0 players" may be
        // followed by more text. For a level that is kept the prefix is empty and the return value
        // above decides.
        EXPECT_EQ(error.substr(0, c.fault.size()), c.fault);
    }
}

// Every shipped level of the list keeps the rules of the mode it is played in (the motorbike
// levels have a rider of their own and are not checked).
TEST(LevelCheckTest, EveryShippedLevelKeepsTheRules) {
    engine::Harness harness;
    // A fatal assertion inside a helper returns only from that helper; this wrapper ends the test
    // as well, before the catalog is used.
    ASSERT_NO_FATAL_FAILURE(game_tests::InstallShippedWorld());
    const std::string root = std::getenv("GAME_SOURCE_DIR");
    engine::AssetCatalog& catalog = engine::AssetCatalog::Main();
    std::ifstream in(root + "/content/config/levels.json");
    const nlohmann::json list = nlohmann::json::parse(in);
    int checked = 0;
    int flights = 0;
    for (const std::string& name : list["levels"].get<std::vector<std::string>>()) {
        const std::string address = LevelConfig::LEVEL_PREFIX + name;
        // Listed levels that the catalog does not hold are passed over, not failed.
        if (!catalog.Contains(address) || LevelConfig::IsMotoLevel(name)) continue;
        SCOPED_TRACE(address);
        std::string error;
        const auto level = catalog.LoadTemplate(address, &error);
        // Fatal, because the template is dereferenced below; a broken rule is reported without
        // stopping, so one run lists the faults of all levels.
        ASSERT_TRUE(level) << error;
        const ModeType mode = LevelConfig::IsHelicopterLevel(name) ? ModeType::Helicopter : ModeType::Normal;
        EXPECT_TRUE(LevelCheck::Check(*level, mode, error)) << error;
        ++checked;
        flights += mode == ModeType::Helicopter ? 1 : 0;
    }
    // Since levels can be skipped, the loop could pass without checking anything. At least 11
    // levels, one of them a flight, must have gone through.
    EXPECT_GT(checked, 10);
    EXPECT_GT(flights, 0);
}

}  // namespace
