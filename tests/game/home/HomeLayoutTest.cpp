#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/frame/LevelResult.h"
#include "game/frame/MainModel.h"
#include "tests/game/frame/UiLayoutChecks.h"

using game::MainController;
using game::MainModel;
using game::PopupType;

namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape SHAPES[] = {{"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"4:3", 960, 720}, {"1:1", 800, 800}};

// The home screen after a win and each of its popups, at the common screen shapes.
class HomeLayoutTest : public game_tests::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        ASSERT_TRUE(
            engine::SpriteTable::LoadFile(std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/sprites.json"));
    }
    static void Won(int mapLevel, int coin) {
        game::LevelResult result;
        result.isComplete = true;
        result.mapLevel = mapLevel;
        result.realMapLevel = mapLevel;
        result.oldCoin = 100;
        result.coin = coin;
        MainModel::levelResult = result;
        MainModel::SaveMapLevel(mapLevel - 1);
    }
    static game_tests::ScreenBox BoxOf(const std::string& path) {
        const engine::Rect r =
            engine::RectTransformUtility::ScreenRect(*Object(path)->GetComponent<engine::RectTransform>());
        return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
    }
    /// Closes whatever popups stand open (the news a win brings), so that the next one opens at once.
    void CloseOpenPopups() {
        for (int type = 0; type <= static_cast<int>(PopupType::ResultAutoFire); ++type) {
            engine::GameObject* popup = popups->PopupOf(static_cast<PopupType>(type));
            if (popup && popup->activeInHierarchy()) MainController::ClosePopup(static_cast<PopupType>(type));
        }
        m_harness->Step(0.5);
    }
    /// Every text overlap and hard-to-read text of the home canvas as it stands.
    static void ExpectReadable() {
        std::vector<game_tests::Drawn> drawn;
        game_tests::CollectDrawn(Object("canvas")->transform(), "canvas", drawn);
        for (const std::string& pair : game_tests::TextOverlaps(drawn))
            ADD_FAILURE() << "drawn over each other: " << pair;
        const engine::Color ground =
            engine::Camera::main() ? engine::Camera::main()->backgroundColor() : engine::Color::black();
        for (const std::string& text : game_tests::LowContrastTexts(drawn, ground))
            ADD_FAILURE() << "hard to read: " << text;
    }
};

}  // namespace

// At each screen shape: the level's result stands clear of the bed behind it (no furniture peeks
// out from under it), and every text of the home screen and of each popup stands clear of the
// others and out from its background.
TEST_F(HomeLayoutTest, TheHomeScreenAndItsPopupsReadAtEveryScreenShape) {
    const PopupType shown[] = {PopupType::WorldMap,    PopupType::RateUs,      PopupType::WatchAds,
                               PopupType::LeaderBoard, PopupType::DailyReward, PopupType::Store};
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        engine::Device::screenWidth = shape.width;
        engine::Device::screenHeight = shape.height;
        engine::Device::safeArea = {0, 0, shape.width, shape.height};
        Won(3, 37);
        OpenHomeAndWait();
        m_harness->Step(6.0);  // the coins have rained in and landed, and no-thanks shows
        ASSERT_TRUE(Active(std::string(MAIN) + "panel-complete"));
        {
            SCOPED_TRACE("the result of the win");
            EXPECT_FALSE(
                BoxOf("canvas/background/room/bed").Overlaps(BoxOf(std::string(MAIN) + "panel-complete"), 0.0f))
                << "the bed lies under the result panel";
            ExpectReadable();
        }
        ASSERT_EQ(Press(std::string(MAIN) + "panel-complete/text-nothanks"), engine::PressResult::Clicked);
        m_harness->Step(0.5);
        {
            SCOPED_TRACE("the home screen, with the popups the win brought");
            ExpectReadable();
        }
        CloseOpenPopups();
        for (PopupType type : shown) {
            SCOPED_TRACE("popup " + std::to_string(static_cast<int>(type)));
            MainController::OpenPopup(type);
            m_harness->Step(3.0);  // opened, and the world map's avatar has moved in
            ASSERT_TRUE(popups->PopupOf(type)->activeInHierarchy());
            ExpectReadable();
            MainController::ClosePopup(type);
            m_harness->Step(0.5);
        }
    }
}
