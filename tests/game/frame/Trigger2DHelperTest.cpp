/*
 * Runs real physics steps to check that Trigger2DHelper passes the contacts of its own object on
 * to other objects as named messages. A test fills the helper's lists with pairs of target and
 * message name, lets a body fall, and compares what a listening component recorded. The recorded
 * strings keep their order, so missing, repeated and misordered messages all show up in one
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/frame/Trigger2DHelper.h"

using namespace game;

namespace {

// Stands for a monster or a car part that wants to hear its child sensor's contacts.
class ContactListener final : public engine::Behaviour {
    ENGINE_COMPONENT(ContactListener)
    std::vector<std::string> heard;
    // The helper names its messages as strings, so each handler has to be registered under the
    // exact text used in the lists.
    ContactListener() {
        Messages("OnSensorEnter", &ContactListener::OnSensorEnter);
        Messages("OnSensorExit", &ContactListener::OnSensorExit);
        Messages("OnLanded", &ContactListener::OnLanded);
    }
    void OnSensorEnter(engine::Collider2D* other) { heard.push_back("enter:" + other->gameObject().name); }
    void OnSensorExit(engine::Collider2D* other) { heard.push_back("exit:" + other->gameObject().name); }
    void OnLanded(const engine::Collision2D* collision) {
        // Records whether a collision record came with the message, so a null one shows up as
        // "landed:none".
        heard.push_back(std::string("landed:") + (collision ? "contact" : "none"));
    }
};

class Trigger2DHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Physics2D::Install(); }
    // As a member, the harness is built before SetUp runs, so physics is installed into an engine
    // that already exists.
    engine::Harness harness{engine::Harness::Options{.frameSeconds = 0.02f}};
};

}  // namespace

TEST_F(Trigger2DHelperTest, ForwardsTriggerContactsInListOrderAndSkipsEmptyEntries) {
    engine::GameObject& owner = engine::GameObject::Create("owner");
    auto* listener = owner.AddComponent<ContactListener>();
    engine::GameObject& second = engine::GameObject::Create("second");
    auto* secondListener = second.AddComponent<ContactListener>();

    engine::GameObject& sensor = engine::GameObject::Create("sensor", &owner.transform());
    sensor.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* helper = sensor.AddComponent<Trigger2DHelper>();
    // Of these four entries two must be skipped, one without a target and one without a message
    // name. The valid entry after them still has to be reached, and the second object hears the
    // contact exactly once.
    helper->m_onTriggerEnter2D = {
        {&owner, "OnSensorEnter"}, {nullptr, "OnSensorEnter"}, {&second, ""}, {&second, "OnSensorEnter"}};
    helper->m_onTriggerExit2D = {{&owner, "OnSensorExit"}};

    engine::GameObject& falling = engine::GameObject::Create("bullet");
    falling.transform().SetPosition({0, 2, 0});
    falling.AddComponent<engine::Rigidbody2D>();
    falling.AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});

    // The step is long enough for both contacts, so the exit is recorded after the enter. Only the
    // owner is listed for the exit.
    harness.Step(2.0);  // falls through the sensor and out below it
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"enter:bullet", "exit:bullet"}));
    EXPECT_EQ(secondListener->heard, (std::vector<std::string>{"enter:bullet"}));
}

// Covers solid contacts, where the message carries the collision record instead of the other
// collider. The helper sits on the wheel while the message goes to the car, which is not its
// parent.
TEST_F(Trigger2DHelperTest, ForwardsCollisionsWithTheContactRecord) {
    engine::GameObject& car = engine::GameObject::Create("car");
    auto* listener = car.AddComponent<ContactListener>();
    engine::GameObject& wheel = engine::GameObject::Create("wheel");
    wheel.transform().SetPosition({0, 1, 0});
    wheel.AddComponent<engine::Rigidbody2D>();
    wheel.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* helper = wheel.AddComponent<Trigger2DHelper>();
    helper->m_onCollisionEnter2D = {{&car, "OnLanded"}};

    engine::GameObject& floor = engine::GameObject::Create("floor");
    floor.AddComponent<engine::BoxCollider2D>()->SetSize({10, 0.5f});

    // Capturing starts before the step so that errors logged while the message is delivered are
    // counted.
    engine::LogCapture log;
    harness.Step(1.5);
    // The wheel goes on resting on the floor after landing, yet a single message is expected, for
    // the start of the contact.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"landed:contact"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}
