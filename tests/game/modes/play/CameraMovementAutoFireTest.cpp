/*
 * Checks how the auto-fire camera turns its list of targets into a position and a zoom, by
 * stepping a harness over real components and reading the camera's transform and half-height.
 * SetUp places a player and the camera; the tests then move the player, list or unlist monsters
 * through AutoFireController, or set a smoothing state through GameController, and let time run.
 * Long steps let the motion settle before a value is compared, while single frames expose its
 * rate.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "game/core/GameController.h"
#include "game/frame/MainModel.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/play/CameraMovementAutoFire.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

/// The auto-fire camera on the main camera (half-height 8 when set up), a player, and
/// monsters announced through the mode's hub as the monsters do.
class CameraMovementAutoFireTest : public ::testing::Test {
protected:
    // Used as a plain number for a wall's layer and as the bit 1 << 17 in the camera's mask; the
    // two must agree for the camera to find the walls.
    static constexpr int BORDER_LAYER = 17;

    void SetUp() override {
        engine::RenderModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        player = &engine::GameObject::Create("player");
        player->tag = "Player";
        // Away from the origin, because a target centre at exactly zero freezes the camera.
        player->transform().SetPosition({2, 0, 0});
        main = &engine::GameObject::Create("main-camera");
        main->tag = "MainCamera";
        main->transform().SetPosition({2, 1, -10});
        // Kept inactive until the size and the border mask are set, so the camera is never active
        // without them.
        main->SetActive(false);
        view = main->AddComponent<engine::Camera>();
        view->SetOrthographicSize(CameraMovementAutoFire::MAX_CAMERA_ZOOM);
        camera = main->AddComponent<CameraMovementAutoFire>();
        camera->m_borderLayerMask = 1 << BORDER_LAYER;
        main->SetActive(true);
    }

    // Listed as a camera target at once. Destroying the monster does not unlist it, so a test that
    // wants it gone cleanly removes it from the list first.
    engine::GameObject& Monster(Vector2 at) {
        engine::GameObject& monster = engine::GameObject::Create("monster");
        monster.transform().SetPosition({at.x, at.y, 0});
        AutoFireController::AddMonsterToCameraTargetList(&monster.transform());
        return monster;
    }
    // The position is the wall's centre, so its faces lie half the size away from it.
    void Wall(Vector2 at, Vector2 size) {
        engine::GameObject& wall = engine::GameObject::Create("wall");
        wall.layer = BORDER_LAYER;
        wall.transform().SetPosition({at.x, at.y, 0});
        wall.AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }
    float HalfHeight() const { return view->orthographicSize(); }

    engine::Harness harness;
    engine::GameObject* player = nullptr;
    engine::GameObject* main = nullptr;
    engine::Camera* view = nullptr;
    CameraMovementAutoFire* camera = nullptr;
};

TEST_F(CameraMovementAutoFireTest, TheViewWidensWithTheSpreadOfPlayerAndMonsters) {
    struct Case {
        float monsterX;  ///< the monster's x, the player standing at 2
        float wanted;
    };
    // The sizes fit 8 plus a tenth of the distance, held at 15: a monster at 37 is 35 away and
    // gives 11.5, one at 72 is 70 away and gives 15, and one at 200 widens no further. The side
    // does not matter, as -33 shows.
    const Case cases[] = {{2.0f, 8.0f}, {37.0f, 11.5f}, {-33.0f, 11.5f}, {72.0f, 15.0f}, {200.0f, 15.0f}};
    for (const Case& c : cases) {
        engine::GameObject& monster = Monster({c.monsterX, 0});
        harness.Step(8.0);
        EXPECT_NEAR(HalfHeight(), c.wanted, 0.02f) << "monster at " << c.monsterX;
        const Vector3 at = main->transform().position();
        EXPECT_NEAR(at.x, (2.0f + c.monsterX) * 0.5f, 0.1f) << "the centre of the two";
        // Unlisted before it is destroyed, so the next case starts from the player alone.
        AutoFireController::RemoveMonsterFromCameraTargetList(&monster.transform());
        engine::DestroyImmediate(&monster);
    }
    // A boss room widens less: a spread of 35 gives 10 instead of 11.5.
    EXPECT_FLOAT_EQ(CameraMovementAutoFire::WantedHalfHeight(35.0f, CameraZoomRoomType::Boss), 10.0f);
    EXPECT_FLOAT_EQ(CameraMovementAutoFire::WantedHalfHeight(90.0f, CameraZoomRoomType::Boss), 12.0f);
}

TEST_F(CameraMovementAutoFireTest, AloneThePlayerIsFramedAtEightWideningTwiceAsFastAsItCloses) {
    // Narrower than wanted: the view widens at twice the rate, 2 × dt of the gap per frame.
    view->SetOrthographicSize(6.0f);
    // One frame only, since the gap shrinks as the view moves: it starts at 8 - 6 = 2.
    harness.Frames(1);
    const float dt = harness.frameSeconds();
    EXPECT_NEAR(HalfHeight(), 6.0f + 2.0f * 2.0f * dt, 1e-3f);
    // Wider than wanted: it closes in at the single rate.
    view->SetOrthographicSize(12.0f);
    // Here the gap is 12 - 8 = 4.
    harness.Frames(1);
    EXPECT_NEAR(HalfHeight(), 12.0f - 4.0f * dt, 1e-3f);
    harness.Step(10.0);
    EXPECT_NEAR(HalfHeight(), CameraMovementAutoFire::MAX_CAMERA_ZOOM, 0.01f);
}

// The monster is destroyed without being unlisted, so the camera itself has to discard the dead
// entry and fall back to the player, which stays first in the list.
TEST_F(CameraMovementAutoFireTest, ADestroyedMonsterStillListedLeavesTheFramingAlone) {
    engine::GameObject& monster = Monster({40, 0});
    harness.Step(0.5);
    engine::DestroyImmediate(&monster);
    harness.Step(10.0);
    EXPECT_NEAR(main->transform().position().x, 2.0f, 0.05f) << "back on the player";
    EXPECT_NEAR(HalfHeight(), CameraMovementAutoFire::MAX_CAMERA_ZOOM, 0.02f);
    ASSERT_EQ(camera->targets().size(), 1u) << "the centre dropped the destroyed entry";
    EXPECT_EQ(camera->targets()[0].Get(), &player->transform());
}

TEST_F(CameraMovementAutoFireTest, ATargetCentreAtTheOriginFreezesTheCamera) {
    player->transform().SetPosition({0, 0, 0});
    // Wider than the 8 a lone player asks for, so a camera that was not frozen would visibly close
    // in.
    view->SetOrthographicSize(10.0f);
    const Vector3 before = main->transform().position();
    harness.Frames(3);
    EXPECT_EQ(main->transform().position(), before);
    EXPECT_FLOAT_EQ(HalfHeight(), 10.0f) << "no zoom either";
    player->transform().SetPosition({0.5f, 0, 0});
    harness.Frames(3);
    EXPECT_NE(main->transform().position(), before);
}

TEST_F(CameraMovementAutoFireTest, RoomPhasesSetTheFollowSmoothing) {
    EXPECT_FLOAT_EQ(camera->smoothTimeNow(), 0.2f) << "a room starts as ChangeRoom";
    GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::Fighting);
    EXPECT_FLOAT_EQ(camera->smoothTimeNow(), 1.2f);
    GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::ShowClear);
    EXPECT_FLOAT_EQ(camera->smoothTimeNow(), 0.5f);
    GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::ShowBoss);
    // Fighting straight after ShowBoss becomes DoneShowBoss, with 0.2 rather than the 1.2 that
    // Fighting otherwise gives, so the order of these two calls matters.
    GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::Fighting);
    EXPECT_EQ(camera->smoothTimeState(), CameraSmoothTimeState::DoneShowBoss);
    EXPECT_FLOAT_EQ(camera->smoothTimeNow(), 0.2f);
}

TEST_F(CameraMovementAutoFireTest, BordersHoldTheViewOnlyWhereThereAreAny) {
    // A right wall only: the centre stops half a view width short of it, nothing holds it left.
    Wall({30, 0}, {1, 100});
    // Half the view's width. The wall's left face is at 30 - 0.5 = 29.5, so the centre may go no
    // further right than 29.5 less this, even with the player beyond the wall at 40.
    const float width = CameraMovementAutoFire::MAX_CAMERA_ZOOM * view->aspect();
    player->transform().SetPosition({40, 0, 0});
    harness.Step(10.0);
    EXPECT_NEAR(main->transform().position().x, 29.5f - width, 0.1f);
    player->transform().SetPosition({-300, 0, 0});
    harness.Step(20.0);
    EXPECT_NEAR(main->transform().position().x, -300.0f, 0.5f);
}

}  // namespace
