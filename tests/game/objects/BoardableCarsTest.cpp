/*
 * Puts the shipped player aboard three kinds of car and checks who moves whom. One car drives
 * itself to a fixed target, one is driven with the move buttons from its front zone, and a trolley
 * follows a target that the buttons shift along a rail. The tests place the player by teleport,
 * let frames run so that physics notices the contact, then raise button events and compare
 * positions. Getting out is tested the same way, by moving the player clear of the car.
 */
#include <string>
#include <vector>

#include "RealPlayerSupport.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/objects/ObjectCarGround.h"
#include "game/objects/ObjectCarTruckle.h"
#include "game/objects/ObjectGroundCar.h"

using namespace game;
using namespace objects_test;

namespace {

/// The cars from their shipped prefabs, boarded by the shipped player on real physics, with the
/// move buttons raised frame by frame as the input panel does.
class BoardableCarsTest : public RealPlayerTest {
public:
    /// Runs frames while a move button is held (-1 left, +1 right) or released (0).
    void Hold(int direction, int frames) {
        // The button event is raised anew before each frame, because a held button is a stream of
        // events and not a stored state. Zero raises the release event just as often.
        for (int i = 0; i < frames; ++i) {
            if (direction < 0) InputController::leftAction.Invoke();
            if (direction > 0) InputController::rightAction.Invoke();
            if (direction == 0) InputController::releaseMove.Invoke();
            Frames(1);
        }
    }
    void Drop(float x, float y) {
        MoveTo(player->gameObject(), {x, y});
        // A teleport alone triggers nothing; the frame lets physics find the new contacts, or the
        // lost ones, before the test looks at the car.
        Frames(1);
    }
    static float X(const engine::Component& c) { return c.transform().position().x; }
};

TEST_F(BoardableCarsTest, AGroundCarDrivesItsRiderToTheTargetAndStaysThere) {
    SpawnPlayer(0);
    ObjectCarGround& car = *Make("car-ground", {6, GROUND_TOP}).GetComponent<ObjectCarGround>();
    Frames(2);
    EXPECT_FALSE(car.m_wallLeft->enabled());
    // Its target stays where the car was made, 12 units ahead of the prefab's origin.
    const float target = X(*car.m_targetMoveX);
    EXPECT_FLOAT_EQ(target, 12.0f);
    Drop(6.3f, -0.2f);
    ASSERT_TRUE(car.m_isMoving);
    EXPECT_EQ(car.m_player.Get(), player);
    EXPECT_TRUE(car.m_wallLeft->enabled() && car.m_wallRight->enabled());
    EXPECT_EQ(car.m_rigidbody->bodyType(), engine::RigidbodyType2D::Kinematic);
    // At 10 units a second, 0.3 s carries the car 3 units, from x = 6 to about 9.
    Step(0.3);
    EXPECT_NEAR(X(car), 9.0f, 0.3f) << "10 units a second";
    EXPECT_NEAR(PlayerX(), X(car), 0.25f) << "the rider's x is held in the car";
    EXPECT_FLOAT_EQ(X(*car.m_targetMoveX), target) << "the target stays where it was";
    // About 3 units remain, which take 0.3 s; twice that leaves room for the arrival to be
    // noticed.
    Step(0.6);
    EXPECT_TRUE(car.m_reached);
    const float stopped = X(car);
    EXPECT_NEAR(stopped, target, 0.3f);
    Step(1.0);
    EXPECT_FLOAT_EQ(X(car), stopped) << "it never drives again";
}

TEST_F(BoardableCarsTest, ARiderWhoGetsOutStopsTheCarWhichCanBeBoardedAgain) {
    SpawnPlayer(0);
    ObjectCarGround& car = *Make("car-ground", {6, GROUND_TOP}).GetComponent<ObjectCarGround>();
    Frames(2);
    Drop(6.3f, -0.2f);
    Step(0.2);
    ASSERT_TRUE(car.m_isMoving);
    // Six units to the left is well clear of the car, so the contact ends and the car must let its
    // rider go.
    Drop(X(car) - 6.0f, -0.2f);
    Frames(1);
    EXPECT_FALSE(car.m_isMoving);
    EXPECT_EQ(car.m_player.Get(), nullptr);
    EXPECT_FALSE(car.m_wallLeft->enabled());
    EXPECT_EQ(car.m_rigidbody->bodyType(), engine::RigidbodyType2D::Dynamic);
    const float stopped = X(car);
    Step(0.5);
    EXPECT_NEAR(X(car), stopped, 0.02f) << "stopped at once";
    Drop(X(car) + 0.3f, -0.2f);
    EXPECT_TRUE(car.m_isMoving) << "boarded again";
    Step(0.1);
    // A tenth of a second at 10 units a second is about 1 unit, so half a unit is enough to tell
    // driving from settling.
    EXPECT_GT(X(car), stopped + 0.5f);
}

/// A car to drive, standing on the ground at x, and its driver aboard in the front zone.
class DrivenCarTest : public BoardableCarsTest {
public:
    ObjectGroundCar& Board(float x, bool flipped = false) {
        // The front zone lies 0.7 ahead of the car's centre, so for a flipped car the driver's
        // place is mirrored to the left.
        SpawnPlayer(x + (flipped ? -0.7f : 0.7f));
        engine::GameObject& go = Make("ground-car", {x + 0.0f, GROUND_TOP + 0.25f});
        if (flipped) go.transform().SetLocalScale({-1, 1, 1});
        // The flip changes the colliders too, so they are brought up to date before the driver is
        // dropped into the front zone.
        engine::Physics2D::SyncTransforms();
        ObjectGroundCar& car = *go.GetComponent<ObjectGroundCar>();
        Drop(x + (flipped ? -0.7f : 0.7f), 0.6f);
        // Gives the driver time to fall from the drop height and touch the floor, which is what
        // makes him the driver.
        Step(0.5);
        return car;
    }
};

TEST_F(DrivenCarTest, TheDriverDrivesFromTheFrontZoneAndIsCarried) {
    ObjectGroundCar& car = Board(0);
    ASSERT_EQ(car.m_player.Get(), player) << "the driver touched the floor";
    EXPECT_EQ(player->transform().parent(), &car.transform()) << "carried as the car's child";
    EXPECT_TRUE(car.m_activeRight);
    const float start = X(car);
    Hold(1, 30);
    EXPECT_TRUE(car.m_moving);
    EXPECT_NEAR(car.m_rigidbody->velocity().x, car.m_speed, 0.5f);
    EXPECT_GT(X(car), start + 1.5f);
    EXPECT_NEAR(PlayerX() - X(car), 0.7f, 0.4f) << "the player moves with the car";
    Hold(0, 1);
    EXPECT_FALSE(car.m_moving);
}

TEST_F(DrivenCarTest, AWallAheadStopsTheCarAtOnceWhileTheButtonIsHeld) {
    Wall("wall", {4.5f, GROUND_TOP + 1.0f}, {0.5f, 2.0f});
    ObjectGroundCar& car = Board(0);
    // The field takes a bit mask of layers, not a layer number.
    car.m_layerWall = static_cast<int>(engine::Layers::GetMask({"ground"}));
    Hold(1, 60);
    // The wall is centred at 4.5 and 0.5 wide, so its near face is at 4.25. With 1.5 from the
    // car's centre to its front, and 0.2 of tolerance, the centre must stay below 2.95.
    EXPECT_LT(X(car) + 1.5f, 4.25f + 0.2f) << "stopped short of the wall";
    EXPECT_NEAR(car.m_rigidbody->velocity().x, 0.0f, 0.01f);
}

TEST_F(DrivenCarTest, AFlippedCarDrivesLeftAndIgnoresRightForDriving) {
    ObjectGroundCar& car = Board(0, true);
    ASSERT_EQ(car.face(), -1);
    ASSERT_TRUE(car.m_activeRight) << "its front zone is on its left now";
    const float start = X(car);
    Hold(1, 20);
    EXPECT_FALSE(car.m_moving) << "away from its facing: no driving";
    Hold(-1, 30);
    EXPECT_TRUE(car.m_moving);
    EXPECT_LT(X(car), start - 1.5f);
}

TEST_F(DrivenCarTest, ItsTiltStaysWithinFortyFiveDegreesEitherWay) {
    ObjectGroundCar& car = Board(0);
    struct Case {
        float set, expected;
    };
    // Angles above 180 count as tilts the other way: 200 is -160 and is held at -45, which reads
    // as 315, while 330 is -30 and is kept.
    for (const Case& c : {Case{60, 45}, Case{120, 45}, Case{200, 315}, Case{300, 315}, Case{30, 30}, Case{330, 330}}) {
        car.m_rigidbody->SetAngularVelocity(0);
        car.transform().SetLocalRotationZ(c.set);
        // Called directly, so that the limit is applied to exactly the angle set above, with no
        // physics step turning the car in between.
        car.FixedUpdate();
        float z = car.transform().localRotationZ();
        // Brings the angle into 0 to 360 whichever way it is stored: -45 / 360 rounds down to -1,
        // so 360 is added and the result is 315.
        z -= 360.0f * std::floor(z / 360.0f);
        EXPECT_NEAR(z, c.expected, 1e-3f) << c.set;
    }
}

TEST_F(BoardableCarsTest, TheTrolleyCarriesItsRiderAlongTheRailAndStopsShortOfItsEnd) {
    SpawnPlayer(-4);
    ObjectCarTruckle& truckle = *Make("car-truckle", {0, GROUND_TOP + 0.2f}).GetComponent<ObjectCarTruckle>();
    Frames(2);
    engine::Transform& trolley = *truckle.m_truckle;
    const float startX = trolley.localPosition().x;
    Drop(trolley.position().x, trolley.position().y + 1.0f);
    Frames(2);
    ASSERT_EQ(truckle.rider(), player);
    EXPECT_EQ(player->transform().parent(), &trolley);
    Hold(1, 20);
    // 20 frames at 0.1 each move the target by 2.0. The trolley itself lags behind, so its own
    // position is checked only after the released frames below.
    EXPECT_NEAR(truckle.m_target.x, startX + 2.0f, 1e-3f) << "0.1 a frame while held";
    const float riderBefore = PlayerX();
    Hold(0, 60);
    EXPECT_GT(trolley.localPosition().x, startX + 1.8f) << "the trolley follows its target";
    EXPECT_GT(PlayerX(), riderBefore + 1.0f) << "and carries its rider";
    // 200 frames would add 20 units, far more than the rail has left, so the target must be
    // stopped by the limit at 7.7 past the start.
    Hold(1, 200);
    const float end = startX + (10.0f - ObjectCarTruckle::RAIL_MARGIN);
    EXPECT_FLOAT_EQ(truckle.m_target.x, end) << "2.3 units short of the rail's end";
    // 400 frames ask for 40 units back, again far beyond the 7.7 available, to reach the limit at
    // the start.
    Hold(-1, 400);
    EXPECT_FLOAT_EQ(truckle.m_target.x, startX) << "never behind its start";

    Drop(PlayerX(), 6.0f);
    Frames(2);
    EXPECT_EQ(truckle.rider(), nullptr);
    EXPECT_EQ(player->transform().parent(), player->parent.Get()) << "back under its own parent";
    const float target = truckle.m_target.x;
    Hold(1, 10);
    EXPECT_FLOAT_EQ(truckle.m_target.x, target) << "no rider, no steering";
}

TEST_F(BoardableCarsTest, ARiderWhoComesAboardWithTheButtonHeldIsCarriedNotWalkedOff) {
    SpawnPlayer(-4);
    ObjectCarTruckle& truckle = *Make("car-truckle", {0, GROUND_TOP + 0.2f}).GetComponent<ObjectCarTruckle>();
    Frames(2);
    engine::Transform& trolley = *truckle.m_truckle;
    Hold(1, 5);  // walking right
    MoveTo(player->gameObject(), {trolley.position().x, trolley.position().y + 1.0f});
    // No release is raised between the walk and the landing, so the player arrives with his walk
    // still going; the same button must now steer the trolley instead.
    Hold(1, 90);
    ASSERT_EQ(truckle.rider(), player) << "still aboard";
    EXPECT_NEAR(PlayerX(), trolley.position().x, 0.6f) << "standing on the trolley, which it steers";
    EXPECT_GT(trolley.localPosition().x, 2.5f) << "the held button moved the trolley along its rail";
}

}  // namespace
