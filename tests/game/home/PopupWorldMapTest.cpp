#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "game/frame/MainModel.h"
#include "game/home/Checkpoint.h"
#include "game/home/Map.h"
#include "game/home/PopupWorldMap.h"

using game::Checkpoint;
using game::MainController;
using game::MainModel;
using game::PopupType;
using game::PopupWorldMap;

namespace {

class PopupWorldMapTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* POPUP = "canvas/popups/popup-world-map";
    /// Opens the map at main-map level `mapLevel` once the home screen is up.
    PopupWorldMap& OpenMap(int mapLevel) {
        MainModel::SaveMapLevel(mapLevel - 1);
        OpenHomeAndWait();
        MainController::OpenPopup(PopupType::WorldMap);
        m_harness->Frames(5);
        return *engine::GameObject::Find(POPUP)->GetComponent<PopupWorldMap>();
    }
    static Checkpoint& PointOf(PopupWorldMap& map, int page, int index) {
        return *map.maps[page]->checkpoints[index].Get();
    }
};

TEST(PopupWorldMapCheckpoint, TakesTwoThenThreeLevelsInTurn) {
    const int expected[20] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7};
    for (int progress = 0; progress < 20; ++progress)
        EXPECT_EQ(PopupWorldMap::GetCurrentCheckpoint(progress), expected[progress]) << progress;
    const int before[8] = {0, 2, 5, 7, 10, 12, 15, 17};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(game::Map::LevelsBefore(i), before[i]) << i;
}

// The pages and checkpoints shown for the current level, the map starting over every 100.
TEST_F(PopupWorldMapTest, ThePagesMarkTheProgressOfTheCurrentLevel) {
    struct Case {
        int mapLevel;
        int page;
        int checkpoint;
        const char* text;
    };
    const Case cases[] = {{0, 0, 0, "0"}, {37, 1, 7, "0"}, {104, 0, 1, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("map level " + std::to_string(c.mapLevel));
        PopupWorldMap& map = OpenMap(c.mapLevel);
        ASSERT_EQ(map.maps.size(), 5u);
        EXPECT_EQ(map.currentMap, c.page);
        EXPECT_EQ(map.scrollSnap->currentPage(), c.page);
        EXPECT_FALSE(map.scrollRect->horizontal()) << "pages change only by the buttons";
        for (int page = 0; page < 5; ++page) {
            for (int i = 0; i < 8; ++i) {
                Checkpoint& point = PointOf(map, page, i);
                const bool done = page < c.page || (page == c.page && i < c.checkpoint);
                const bool current = page == c.page && i == c.checkpoint;
                EXPECT_EQ(point.isComplete, done) << page << "/" << i;
                EXPECT_EQ(point.canClick, current) << page << "/" << i;
                EXPECT_EQ(point.lockIcon->activeSelf(), !done && !current) << page << "/" << i;
            }
            EXPECT_EQ(map.maps[page]->avatar->gameObject().activeSelf(), page == c.page);
        }
        EXPECT_EQ(PointOf(map, c.page, c.checkpoint).textProgress->text(), c.text);
        MainController::ClosePopup(PopupType::WorldMap);
    }
}

// Only the current checkpoint starts the level, with the iris closing around it; on another
// page the button reads "Next" and brings the current page back instead.
TEST_F(PopupWorldMapTest, OnlyTheCurrentCheckpointStartsTheLevel) {
    PopupWorldMap& map = OpenMap(37);
    PointOf(map, 1, 3).OnClick();
    PointOf(map, 2, 0).OnClick();
    EXPECT_FALSE(home->stopped());
    map.scrollSnap->JumpToScreen(3);
    EXPECT_EQ(TextOf(std::string(POPUP) + "/panel/button-play/label"), "Next");
    map.PlayOnClick();
    EXPECT_EQ(TextOf(std::string(POPUP) + "/panel/button-play/label"), "Play");
    EXPECT_FALSE(home->stopped()) << "another page never starts a level";
    m_harness->Frames(5);
    EXPECT_EQ(map.scrollSnap->currentPage(), 1);
    PointOf(map, 1, 7).OnClick();
    EXPECT_TRUE(home->stopped());
    EXPECT_EQ(MainModel::modePlaying, game::ModeType::Normal);
}

// The avatar stands beside the current checkpoint, inside its page: at once the first time in a
// run, left of the checkpoint where there is room and right of the first one, which stands near
// the page's left edge. The next set-up starts it half the way and moves it in after a second.
TEST_F(PopupWorldMapTest, TheAvatarStandsBesideTheCurrentCheckpointInsideItsPage) {
    struct Case {
        int mapLevel;
        float side;  // -1 left of the checkpoint, +1 right of it
    };
    const Case cases[] = {{0, 1.0f}, {3, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("map level " + std::to_string(c.mapLevel));
        MainModel::avatarPos = MainModel::NO_AVATAR_POS;
        PopupWorldMap& map = OpenMap(c.mapLevel);
        game::Map& page = *map.maps[0];
        auto* avatar = page.avatar->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vector2 point = page.GetCheckPoint();
        const engine::Vector2 beside{point.x + c.side * 100.0f, point.y};
        EXPECT_EQ(avatar->anchoredPosition(), beside) << "the first opening shows the avatar at its place";
        EXPECT_FLOAT_EQ(page.avatar->color().a, 1.0f);
        const engine::Rect inside = page.GetComponent<engine::RectTransform>()->rect();
        EXPECT_GE(beside.x - avatar->rect().width / 2, inside.xMin()) << "cut off at the page's left edge";
        EXPECT_EQ(MainModel::avatarPos, (engine::Vector2{point.x + c.side * 50.0f, point.y}));
        m_harness->Step(2.2);
        EXPECT_EQ(avatar->anchoredPosition(), beside);
        MainController::ClosePopup(PopupType::WorldMap);

        // Back home and the map again: it starts half the way and moves in.
        PopupWorldMap& again = OpenMap(c.mapLevel);
        auto* moved = again.maps[0]->avatar->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_EQ(moved->anchoredPosition(), (engine::Vector2{point.x + c.side * 50.0f, point.y}));
        m_harness->Step(2.2);
        EXPECT_EQ(moved->anchoredPosition(), beside);
        EXPECT_FLOAT_EQ(again.maps[0]->avatar->color().a, 1.0f);
        MainController::ClosePopup(PopupType::WorldMap);
    }
}

}  // namespace
