#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Slot.h"
#include "engine/core/Transform.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"

using game::MainController;
using game::MainModel;

namespace {

class HomeCharactersTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* NODES = "canvas/main-panel/level-progress/nodes";

    /// The strip's node copies in order, as (sprite of their face, animated).
    static std::vector<std::pair<std::string, bool>> Strip() {
        std::vector<std::pair<std::string, bool>> nodes;
        engine::Transform& row = Object(NODES)->transform();
        for (int i = 0; i < row.childCount(); ++i) {
            engine::GameObject& node = row.GetChild(i)->gameObject();
            if (!node.activeSelf()) continue;  // a template
            engine::Transform* bg = node.transform().Find("bg");
            engine::GameObject& face = bg ? bg->gameObject() : node;
            auto* animation = node.GetComponent<engine::LegacyAnimation>();
            nodes.emplace_back(face.GetComponent<engine::Image>()->sprite(), animation && animation->enabled());
        }
        return nodes;
    }
    static std::string BodyOf(const char* path) {
        auto* figure = Object(path)->GetComponent<engine::SkeletonGraphic>();
        const engine::Slot* body = figure->skeleton()->FindSlot("body");
        return body && body->attachment() ? body->attachment()->name : "<none>";
    }
    static float BossScale() { return Object("canvas/main-panel/level-progress/boss")->transform().localScale().x; }
};

// The fixture's list: forest-1, forest-2, boss-1, forest-3. At the segment's first level the
// first node is current and animated and the next one is to come; at the boss itself no node is
// current and the boss shows beside Play.
TEST_F(HomeCharactersTest, TheStripRunsFromTheSegmentStartToTheNextBoss) {
    OpenHomeAndWait();
    EXPECT_EQ(Strip(), (std::vector<std::pair<std::string, bool>>{{"node-current", true}, {"node-next", false}}));
    EXPECT_FALSE(Active("canvas/main-panel/button-play/board-avatar-boss"));

    MainModel::SaveMapLevel(1);
    OpenHomeAndWait();
    EXPECT_EQ(Strip(), (std::vector<std::pair<std::string, bool>>{{"node-passed", false}, {"node-passed", false}}));
    EXPECT_TRUE(Active("canvas/main-panel/button-play/board-avatar-boss"));
    EXPECT_EQ(
        Object("canvas/main-panel/button-play/board-avatar-boss/boder/avatar")->GetComponent<engine::Image>()->sprite(),
        "boss-1");
}

// The boss avatar pulses (twice, 2 s) the first time a next boss comes up, and the next boss's
// level is stored; the next visit with the same boss does not pulse.
TEST_F(HomeCharactersTest, TheBossPulsesOnceForEachNewNextBoss) {
    const char* key = game::GameConstant::PLAYER_PREF_NEXT_BOSS_LEVEL;
    EXPECT_FALSE(engine::SettingsStore::HasKey(key));
    OpenHome();
    m_harness->Frames(10);
    EXPECT_EQ(engine::SettingsStore::GetInt(key), 2);
    m_harness->Step(0.5);
    EXPECT_GT(BossScale(), 1.1f);
    m_harness->Step(1.0);
    EXPECT_GT(BossScale(), 1.0f) << "the second pulse";
    m_harness->Step(0.6);
    EXPECT_FLOAT_EQ(BossScale(), 1.0f);

    OpenHome();
    for (int i = 0; i < 60; ++i) {
        m_harness->Frames(1);
        ASSERT_FLOAT_EQ(BossScale(), 1.0f) << "frame " << i;
    }
}

// The player is dressed in the selected skin two frames after the change, with its name from the
// store; a tried skin outside the store list dresses it but keeps the name.
TEST_F(HomeCharactersTest, ThePlayerFollowsTheSkinAndKeepsItsNameForUnlistedSkins) {
    OpenHomeAndWait();
    MainModel::unlockSkins = {1, 2, 13};
    MainController::SelectSkin(2);
    m_harness->Frames(1);
    EXPECT_EQ(BodyOf("canvas/main-panel/hero"), "body_1") << "not before the second frame";
    m_harness->Frames(2);
    EXPECT_EQ(BodyOf("canvas/main-panel/hero"), "body_2");
    EXPECT_EQ(TextOf("canvas/main-panel/text-player-name"), "Soldier 2");
    EXPECT_EQ(Object("canvas/main-panel/avatar")->GetComponent<engine::Image>()->sprite(), "avatar-2");

    MainController::TrySkinUI(13);
    EXPECT_EQ(BodyOf("canvas/main-panel/hero"), "body_13");
    EXPECT_EQ(TextOf("canvas/main-panel/text-player-name"), "Soldier 2");
}

// The team's members are dressed and named; when both wear the same skin only the first name is set.
TEST_F(HomeCharactersTest, TheTeamIsDressedAndASharedSkinNamesOnlyTheFirst) {
    OpenHomeAndWait();
    auto& teams = game::ConfigLoader::instance->games.teams;
    ASSERT_FALSE(teams.empty());
    game::TeamInfo& team = teams.front();
    const std::string secondName = TextOf("canvas/main-panel/text-char-name-2");
    ASSERT_NE(secondName, "Soldier 4");
    team.skin1 = 4;
    team.weapon1 = 2;
    team.skin2 = 4;
    team.weapon2 = 1;
    MainController::updateTeamEvent.Invoke(team.id);
    EXPECT_EQ(BodyOf("canvas/main-panel/character-1"), "body_4");
    EXPECT_EQ(BodyOf("canvas/main-panel/character-2"), "body_4");
    EXPECT_EQ(TextOf("canvas/main-panel/text-char-name-1"), "Soldier 4");
    EXPECT_EQ(TextOf("canvas/main-panel/text-char-name-2"), secondName) << "left as it was";
}

}  // namespace
