/*
 * Checks that vehicle objects replace unusable tuning values when they wake. Each case builds an
 * object that is still asleep, spoils one value, wakes it and reads back what the component will
 * use, then looks in the captured log for the warning. A last object with a sound path shows that
 * good values pass without a refusal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/modes/vehicles/HandTutorialUI.h"
#include "game/modes/vehicles/HelicopterPlayer.h"
#include "game/modes/vehicles/ObjectActionMoto.h"
#include "game/modes/vehicles/ObjectLineLaserGun.h"
#include "game/modes/vehicles/VehicleTuning.h"

using namespace game;

namespace {

/// Adds T to a new inactive object named `name`, lets `set` spoil a value, then wakes it.
template <class T>
T& Loaded(const std::string& name, const std::function<void(T&)>& set) {
    auto& object = engine::GameObject::Create(name);
    // The object must sleep before the component is added: the check runs on waking, and would
    // otherwise see the untouched defaults instead of the value that `set` writes.
    object.SetActive(false);
    T& component = *object.AddComponent<T>();
    set(component);
    object.SetActive(true);
    return component;
}

}  // namespace

// A distance, a duration or a speed of zero or less would make a ride or a flight infinitely
// fast or never end: it is refused when the object loads, with a line naming the object and the
// field, and the default is used; a good value is kept quietly.
TEST(VehicleTuningTest, ZeroOrNegativeDistancesTimesAndSpeedsAreRefusedAtLoad) {
    engine::Harness harness;
    engine::LogCapture log;
    struct Case {
        const char* object;
        const char* field;
        // Builds the object and returns the value in use after waking. It runs inside the loop,
        // not while the table is filled, so its warning lands in the log just cleared for its
        // case.
        std::function<float()> load;
        float used;
    };
    const Case cases[] = {
        {"pacing-time", "totalTime",
         [] { return Loaded<ObjectActionMoto>("pacing-time", [](auto& c) { c.totalTime = 0; }).totalTime; },
         ObjectActionMoto::DEFAULT_TOTAL_TIME},
        {"pacing-speed", "speed",
         [] { return Loaded<ObjectActionMoto>("pacing-speed", [](auto& c) { c.speed = -2; }).speed; },
         ObjectActionMoto::DEFAULT_SPEED},
        {"pacing-delay", "m_timeDelay",
         [] { return Loaded<ObjectActionMoto>("pacing-delay", [](auto& c) { c.m_timeDelay = -1; }).m_timeDelay; },
         0.0f},
        {"pacing-path", "m_path",
         [] {
             // A path of a single point has no length, so the distance falls back to the default
             // although the point itself is valid.
             return Loaded<ObjectActionMoto>("pacing-path", [](auto& c) { c.m_path = {{4, 1, 0}}; }).m_distance();
         },
         ObjectActionMoto::DEFAULT_DISTANCE},
        {"helicopter-speed", "speed",
         [] { return Loaded<HelicopterPlayer>("helicopter-speed", [](auto& c) { c.speed = 0; }).speed; },
         HelicopterPlayer::DEFAULT_SPEED},
        {"helicopter-time", "totalTime",
         [] { return Loaded<HelicopterPlayer>("helicopter-time", [](auto& c) { c.totalTime = -5; }).totalTime; },
         HelicopterPlayer::DEFAULT_TOTAL_TIME},
        {"helicopter-path", "m_path",
         [] {
             return Loaded<HelicopterPlayer>("helicopter-path",
                                             [](auto& c) {
                                                 // Two equal points give a length of zero, the other
                                                 // way for a path to be useless. The warning names
                                                 // the path, while the value compared is the distance
                                                 // derived from it.
                                                 c.m_path = {{1, 1, 0}, {1, 1, 0}};
                                             })
                 .m_distance();
         },
         HelicopterPlayer::DEFAULT_DISTANCE},
        {"laser", "m_distance",
         [] { return Loaded<ObjectLineLaserGun>("laser", [](auto& c) { c.m_distance = 0; }).m_distance; },
         ObjectLineLaserGun::DEFAULT_DISTANCE},
        {"hint", "m_moveTime",
         [] { return Loaded<HandTutorialUI>("hint", [](auto& c) { c.m_moveTime = 0; }).m_moveTime; },
         HandTutorialUI::DEFAULT_MOVE_TIME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        log.Clear();
        EXPECT_FLOAT_EQ(c.load(), c.used);
        // The text sought has the form "'pacing-time': totalTime", so the name in the case must
        // match the one its lambda gives to Loaded.
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("'") + c.object + "': " + c.field));
    }
    log.Clear();
    auto& good = Loaded<ObjectActionMoto>("good", [](auto& c) { c.m_path = {{0, 0, 0}, {30, 0, 0}}; });
    // The speed is derived from the path: 30 units from end to end, divided by the default
    // duration, which this object leaves untouched.
    EXPECT_FLOAT_EQ(good.m_speed(), 30.0f / ObjectActionMoto::DEFAULT_TOTAL_TIME);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "refused"));
}
