/*
 * Checks how injected key, mouse and touch events turn into per-frame input state. Injected events
 * wait in a queue until the harness runs the next frame, so the tests inject, advance, then read
 * what Input reports. Press and release edges show for one frame, held state lasts until it is let
 * go, and the mouse with its left button down is listed among the touches. A separate test maps
 * key names both ways.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/testing/Harness.h"

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    // gtest constructs the fixture, harness included, before it calls SetUp, so the module is
    // installed into an engine that already exists.
    void SetUp() override { InputModule::Install(); }
    Harness harness;
};

TEST_F(InputTest, KeysAreDownHeldAndUpInTheRightFrames) {
    Input::InjectKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "events wait for the next frame";
    harness.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    harness.Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, true);  // key repeat: no second "down"
    harness.Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, false);
    harness.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    harness.Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// A key pressed and released between two frames (a 12 ms tap) is held for exactly one frame,
// so readers of held keys (jump) and of presses (fire) both see it once.
TEST_F(InputTest, ATapShorterThanAFrameIsHeldForOneFrame) {
    struct Case {
        const char* what;
        std::vector<bool> events;  // S down (true) and up (false), in one frame
        bool heldAfter;            // still held in the second frame
    };
    // Frame 1 reads the same in both cases: down and held, no up. Frame 2 shows the owed release
    // for {true, false}; for {true, false, true} the key just stays held, and neither the release
    // in the middle nor the second press is reported.
    const Case cases[] = {
        {"down and up", {true, false}, false},
        {"down, up and down again", {true, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool down : c.events) Input::InjectKey(KeyCode::S, down);
        harness.Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
        EXPECT_TRUE(Input::GetKey(KeyCode::S));
        EXPECT_FALSE(Input::GetKeyUp(KeyCode::S));
        harness.Frames(1);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));
        EXPECT_EQ(Input::GetKey(KeyCode::S), c.heldAfter);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::S), !c.heldAfter);
        harness.Frames(1);
        EXPECT_EQ(Input::GetKey(KeyCode::S), c.heldAfter);
        EXPECT_FALSE(Input::GetKeyUp(KeyCode::S));
        // Lets go of S after the second case; in the first it is already up. The first of the two
        // frames reports the release and the second clears it, so the next case starts with S
        // idle.
        Input::InjectKey(KeyCode::S, false);
        harness.Frames(2);
    }
    // A tap in the frame after one: down again right after the owed release.
    Input::InjectKey(KeyCode::S, true);
    Input::InjectKey(KeyCode::S, false);
    harness.Frames(1);
    Input::InjectKey(KeyCode::S, true);
    harness.Frames(1);
    // Both edges are true in one frame here: the release owed by the tap and the new press.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    EXPECT_TRUE(Input::GetKey(KeyCode::S));
}

// What a panel that stops play asks for: everything held is let go at the next frame, and a key
// still physically down stays up until it is pressed again.
TEST_F(InputTest, ReleaseHeldLetsGoAtTheNextFrameUntilPressedAgain) {
    Input::InjectKey(KeyCode::S, true);
    Input::InjectMouseButton(Input::LEFT_BUTTON, true, {10, 10});
    harness.Frames(1);
    Input::ReleaseHeld();
    EXPECT_TRUE(Input::GetKey(KeyCode::S)) << "the frame that asked reads on as it began";
    harness.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::LEFT_BUTTON));
    harness.Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    // The real release comes when S and the button already read as up, so it must not give a
    // second up edge.
    Input::InjectKey(KeyCode::S, false);
    Input::InjectMouseButton(Input::LEFT_BUTTON, false, {10, 10});
    harness.Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::S));
    EXPECT_FALSE(Input::GetMouseButtonUp(Input::LEFT_BUTTON));
    Input::InjectKey(KeyCode::S, true);
    harness.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
}

TEST_F(InputTest, ReleaseAllLetsGoOfKeysButtonsAndFingers) {
    Input::InjectKey(KeyCode::LeftArrow, true);
    Input::InjectMouseButton(Input::LEFT_BUTTON, true, {10, 10});
    // Two touches are counted: this finger and the mouse, whose left button is down.
    Input::InjectTouch(7, TouchPhase::Began, {50, 50});
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    Input::InjectReleaseAll();
    harness.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::LEFT_BUTTON));
    // Touches stay listed for the frame that ends them, so their last phase can be read; the frame
    // after drops both.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    harness.Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TheMouseIsOneTouchWhileItsLeftButtonIsDown) {
    Input::InjectMouseMove({100, 200});
    harness.Frames(1);
    EXPECT_EQ(Input::touchCount(), 0) << "hovering is not touching";
    // No position is given, so the press takes the last one the mouse moved to, (100, 200).
    Input::InjectMouseButton(Input::LEFT_BUTTON, true);
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_TRUE(t.fromMouse);
    EXPECT_EQ(t.fingerId, Input::MOUSE_FINGER_ID);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    harness.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectMouseMove({130, 190});
    harness.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    Input::InjectMouseButton(Input::LEFT_BUTTON, false);
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1) << "a touch is still counted in the frame it ends";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    harness.Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, RealFingersKeepTheirIdsAndPhases) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 10});
    Input::InjectTouch(4, TouchPhase::Began, {20, 20});
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 4's event is queued first, yet finger 3 is still read at index 0 below: the list
    // keeps the order in which the fingers came down.
    Input::InjectTouch(4, TouchPhase::Moved, {25, 20});
    Input::InjectTouch(3, TouchPhase::Ended, {10, 10});
    Input::InjectTouch(9, TouchPhase::Moved, {1, 1});  // never began: dropped
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(5, 0));
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // With finger 3 gone, finger 4 moves from index 1 to 0, so only the fingerId identifies a
    // finger from frame to frame.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads as an empty touch";
}

TEST(InputShutdownTest, AFreshEngineStartsWithNothingHeld) {
    {
        // The inner scope destroys this harness before the second one is built, so the test covers
        // what Input's static state keeps across an engine shutdown.
        Harness first;
        InputModule::Install();
        Input::InjectKey(KeyCode::A, true);
        Input::InjectTouch(2, TouchPhase::Began, {1, 1});
        first.Frames(1);
        ASSERT_TRUE(Input::GetKey(KeyCode::A));
        Input::InjectKey(KeyCode::B, true);  // still queued at shutdown
    }
    Harness second;
    InputModule::Install();
    second.Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::mousePresent());
}

TEST(KeyCodeTest, NamesRoundTrip) {
    // Starts at 1, leaving out value 0; Count is one past the last key. Two keys sharing a name
    // would fail here, as a name leads back to just one key.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    }
    EXPECT_EQ(KeyFromName("leftarrow"), KeyCode::LeftArrow);
    EXPECT_FALSE(KeyFromName("Hyper").has_value());
}

// A flood of fingers (a replay can hold any number) is held to what a phone's screen tracks;
// a lifted finger makes room for a new one.
TEST_F(InputTest, FingersBeyondTheLimitAreIgnoredUntilOneLifts) {
    const int flood = static_cast<int>(Input::MAX_FINGERS) + 5;
    // Ids count from 1 and are accepted in order of arrival, so 1 to MAX_FINGERS get in and the
    // last five are turned away. Index MAX_FINGERS - 1 therefore holds id MAX_FINGERS.
    for (int id = 1; id <= flood; ++id) Input::InjectTouch(id, TouchPhase::Began, {1.0f * id, 5});
    harness.Frames(1);
    EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::MAX_FINGERS));
    EXPECT_EQ(Input::GetTouch(static_cast<int>(Input::MAX_FINGERS) - 1).fingerId, static_cast<int>(Input::MAX_FINGERS));
    Input::InjectTouch(flood, TouchPhase::Moved, {1, 1});  // never came down: dropped
    Input::InjectTouch(1, TouchPhase::Ended, {1, 5});
    harness.Frames(1);
    // Finger 1 ended in the frame before, which frees a place. The newcomer goes to the end of the
    // list, the others having moved down one index.
    Input::InjectTouch(flood, TouchPhase::Began, {9, 9});
    harness.Frames(1);
    ASSERT_EQ(Input::touchCount(), static_cast<int>(Input::MAX_FINGERS));
    EXPECT_EQ(Input::GetTouch(static_cast<int>(Input::MAX_FINGERS) - 1).fingerId, flood);
}
