/*
 * Checks the object model: references that notice destruction, slot reuse, cloning, field access
 * by name, messages, the component registry and searches. Most of it rests on Patrol, whose Fields
 * method lists its data once. Cloning is checked against those fields, FieldWriter sets them by
 * name from a FieldMap, and FieldReader turns them back into values. The harness in the fixture
 * supplies the engine that the game objects live in, and a test builds its own small tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Recorder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The values leave a gap, so Chase must be carried over as 2 and not by its position in the list.
enum class Mode { Idle = 0, Chase = 2 };

// A record with its own Fields, so that lists of it can be visited item by item, down to paths
// such as m_route[1].wait.
struct Waypoint {
    Vector2 point;
    float wait = 0.0f;
    void Fields(FieldVisitor& v) {
        v.Field("point", point);
        v.Field("wait", wait);
    }
};

// A component with one field of every kind, including references.
class Patrol final : public Behaviour {
    ENGINE_COMPONENT(Patrol)
    float m_speed = 1.0f;
    int m_hits = 0;
    bool m_loop = false;
    std::string m_label;
    Mode m_mode = Mode::Idle;
    Color m_tint;
    std::vector<Waypoint> m_route;
    std::vector<int> m_codes;
    Ref<GameObject> m_target;
    Ref<Patrol> m_partner;
    Ref<Transform> m_outside;
    int awakeCount = 0;  // runtime state, not a field

    // The names given here are the keys that FieldWriter matches and that appear in its error
    // messages. A member left out, like awakeCount, is not carried over to a clone.
    void Fields(FieldVisitor& v) override {
        v.Field("m_speed", m_speed);
        v.Field("m_hits", m_hits);
        v.Field("m_loop", m_loop);
        v.Field("m_label", m_label);
        v.Field("m_mode", m_mode);
        v.Field("m_tint", m_tint);
        v.Field("m_route", m_route);
        v.Field("m_codes", m_codes);
        v.Field("m_target", m_target);
        v.Field("m_partner", m_partner);
        v.Field("m_outside", m_outside);
    }
    void Awake() override { ++awakeCount; }

    // Counts Hit and Reset together, so a test can tell how many messages arrived.
    int answered = 0;
    float lastAmount = 0;
    // Binds message names to methods. The name is what the sender uses and may differ from the
    // method: "Reset" calls ResetHits.
    Patrol() {
        Messages("Hit", &Patrol::Hit);
        Messages("Reset", &Patrol::ResetHits);
    }
    void Hit(float amount) {
        lastAmount = amount;
        ++answered;
    }
    void ResetHits() { ++answered; }
};

class ObjectTest : public ::testing::Test {
protected:
    Harness harness;
};

}  // namespace

TEST_F(ObjectTest, RefsReadNullOnceTheObjectIsGoneEvenIfTheSlotIsReused) {
    GameObject& a = GameObject::Create("a");
    Ref<GameObject> ref(a);
    // A transform goes with its game object, so this reference must read null as well.
    Ref<Transform> transformRef(a.transform());
    EXPECT_EQ(ref.Get(), &a);
    DestroyImmediate(&a);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transformRef);
    GameObject& b = GameObject::Create("b");  // likely reuses the freed slot
    EXPECT_FALSE(ref);
    // Even when b sits at the same place, the old reference must not take it for a.
    EXPECT_NE(ref.Get(), &b);
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
}

// Between tests the free slots are handed out lowest first again, so that objects made in a
// test get ids in the order a new process gives them (contact callbacks follow id order) while
// the objects still alive keep theirs and the ids of gone ones stay dead.
TEST_F(ObjectTest, ResetSlotOrderHandsOutTheFreeSlotsLowestFirst) {
    struct Plain final : Object {};
    // Stays alive throughout, to show that the reset does not disturb objects in use.
    auto kept = std::make_unique<Plain>();
    std::vector<std::unique_ptr<Plain>> made;
    for (int i = 0; i < 4; ++i) made.push_back(std::make_unique<Plain>());
    std::vector<ObjectId> gone;
    // Ids are noted before the objects go, so their slots and their deadness can be checked later.
    for (auto& object : made) gone.push_back(object->id());
    made.clear();  // freed first to last: unsorted, the last freed would come back first
    Object::ResetSlotOrder();
    for (int i = 0; i < 4; ++i) made.push_back(std::make_unique<Plain>());
    for (size_t i = 1; i < made.size(); ++i) EXPECT_LT(made[i - 1]->GetInstanceID(), made[i]->GetInstanceID()) << i;
    // Slots freed before this test may be lower still, so the first new object may come before the
    // first old slot, but not after it.
    EXPECT_LE(made.front()->GetInstanceID(), static_cast<int>(gone.front().index));
    EXPECT_EQ(Object::Resolve(kept->id()), kept.get());
    // The new objects may sit in the very same slots, yet the old ids must not come back to life.
    for (const ObjectId& id : gone) EXPECT_FALSE(Object::IsAlive(id));
}

TEST_F(ObjectTest, CloneCopiesFieldsAndRemapsReferencesInsideTheCopiedTree) {
    GameObject& outside = GameObject::Create("outside");
    GameObject& root = GameObject::Create("enemy");
    root.tag = "monster";
    root.layer = 3;
    // Set before the child gets its local offset: (4, 5) plus (0.5, 1) puts the eye at (4.5, 6),
    // which the copy must reproduce.
    root.transform().SetPosition({4, 5, 0});
    GameObject& eye = GameObject::Create("eye", &root.transform());
    eye.transform().SetLocalPosition({0.5f, 1, 0});
    Patrol* p = root.AddComponent<Patrol>();
    Patrol* eyePatrol = eye.AddComponent<Patrol>();
    // Disabled so that the test can see whether the copy keeps the enabled flag.
    eyePatrol->SetEnabled(false);
    p->m_speed = 2.5f;
    p->m_hits = 3;
    p->m_loop = true;
    p->m_label = "guard";
    p->m_mode = Mode::Chase;
    p->m_tint = Color{0.1f, 0.2f, 0.3f, 0.4f};
    p->m_route = {{{1, 2}, 0.5f}, {{3, 4}, 1.5f}};
    p->m_codes = {7, 8};
    // Two references point into the tree that is copied and one points outside it; a clone has to
    // treat them differently.
    p->m_target = &eye;
    p->m_partner = eyePatrol;
    p->m_outside = &outside.transform();

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "enemy(Clone)");
    EXPECT_EQ(copy->tag, "monster");
    EXPECT_EQ(copy->layer, 3);
    EXPECT_EQ(copy->transform().position(), Vector3(4, 5, 0));
    Transform* copiedEye = copy->transform().Find("eye");
    ASSERT_NE(copiedEye, nullptr);
    EXPECT_EQ(copiedEye->position(), Vector3(4.5f, 6, 0));

    Patrol* q = copy->GetComponent<Patrol>();
    ASSERT_NE(q, nullptr);
    // The original has an awakeCount of 1 that is not a field. The copy starts from 0 and its own
    // Awake makes it 1; a copied value would show 2.
    EXPECT_EQ(q->awakeCount, 1);  // awake at once
    EXPECT_FLOAT_EQ(q->m_speed, 2.5f);
    EXPECT_EQ(q->m_hits, 3);
    EXPECT_TRUE(q->m_loop);
    EXPECT_EQ(q->m_label, "guard");
    EXPECT_EQ(q->m_mode, Mode::Chase);
    EXPECT_EQ(q->m_tint, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    ASSERT_EQ(q->m_route.size(), 2u);
    EXPECT_EQ(q->m_route[1].point, Vector2(3, 4));
    EXPECT_FLOAT_EQ(q->m_route[1].wait, 1.5f);
    EXPECT_EQ(q->m_codes, (std::vector<int>{7, 8}));
    // Inside the tree: the copies. Outside: the same object.
    EXPECT_EQ(q->m_target.Get(), &copiedEye->gameObject());
    EXPECT_EQ(q->m_partner.Get(), copiedEye->gameObject().GetComponent<Patrol>());
    EXPECT_FALSE(q->m_partner->enabled());
    EXPECT_EQ(q->m_outside.Get(), &outside.transform());
    // The original is untouched.
    EXPECT_EQ(p->m_target.Get(), &eye);
}

TEST_F(ObjectTest, InstantiateAtAPlaceUnderAParent) {
    GameObject& original = GameObject::Create("bullet");
    GameObject& parent = GameObject::Create("holder");
    parent.transform().SetPosition({10, 0, 0});
    // The position is in world space even with a parent: the holder is at x = 10, so world 12
    // becomes local 2.
    GameObject* copy = Instantiate(original, Vector3{12, 3, 0}, 90.0f, &parent.transform());
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    EXPECT_EQ(copy->transform().position(), Vector3(12, 3, 0));
    EXPECT_EQ(copy->transform().localPosition(), Vector3(2, 3, 0));
    EXPECT_FLOAT_EQ(copy->transform().rotationZ(), 90.0f);
}

TEST_F(ObjectTest, InactiveCopiesStayAsleep) {
    GameObject& original = GameObject::Create("sleeper");
    Patrol* p = original.AddComponent<Patrol>();
    // Patrol was awake before this, so the original has a count of 1 while the inactive copy
    // starts at 0.
    original.SetActive(false);
    GameObject* copy = Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Patrol>()->awakeCount, 0);
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Patrol>()->awakeCount, 1);
    // Waking the copy leaves the original's count alone.
    EXPECT_EQ(p->awakeCount, 1);
}

TEST_F(ObjectTest, FieldWriterReportsMismatchesAndKeepsOtherFields) {
    GameObject& o = GameObject::Create("o");
    Patrol* p = o.AddComponent<Patrol>();
    // One value of the wrong type, one good one, and a list whose second item is wrong.
    FieldMap values{{"m_speed", FieldValue(std::string("fast"))},
                    {"m_hits", FieldValue(int64_t{9})},
                    {"m_codes", FieldValue(FieldValue::List{FieldValue(int64_t{1}), FieldValue(std::string("x"))})}};
    auto errors = FieldWriter::Write(*p, values);
    // A rejected value leaves the member as it was, here its default of 1, and writing goes on to
    // m_hits.
    EXPECT_FLOAT_EQ(p->m_speed, 1.0f);
    EXPECT_EQ(p->m_hits, 9);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "field 'm_speed' wants a number");
    // The message gives the index of the bad item, counted from 0.
    EXPECT_EQ(errors[1], "field 'm_codes[1]' wants a number");
    std::string dump = FieldValue(FieldReader::Read(*p)).ToString();
    EXPECT_NE(dump.find("m_hits: 9"), std::string::npos);
}

TEST_F(ObjectTest, FieldWriterNamesTheRecordFieldInsideAListItem) {
    GameObject& o = GameObject::Create("o");
    Patrol* p = o.AddComponent<Patrol>();
    // The first item leaves out point, which is no error. In the second item both values have the
    // wrong type.
    FieldValue::List route{
        FieldValue(FieldMap{{"wait", FieldValue(0.5)}}),
        FieldValue(FieldMap{{"point", FieldValue(int64_t{3})}, {"wait", FieldValue(std::string("x"))}})};
    auto errors = FieldWriter::Write(*p, FieldMap{{"m_route", FieldValue(route)}});
    // The list takes the size of the input although nothing in its second item could be written.
    ASSERT_EQ(p->m_route.size(), 2u);
    EXPECT_FLOAT_EQ(p->m_route[0].wait, 0.5f);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "field 'm_route[1].point' wants a 2D vector");
    EXPECT_EQ(errors[1], "field 'm_route[1].wait' wants a number");
}

TEST_F(ObjectTest, MessagesByNameWithRequiredOrOptionalReceivers) {
    GameObject& o = GameObject::Create("o");
    Patrol* p = o.AddComponent<Patrol>();
    GameObject& child = GameObject::Create("child", &o.transform());
    Patrol* c = child.AddComponent<Patrol>();
    LogCapture log;

    // SendMessage reaches the components of o only, so the child has answered nothing yet.
    EXPECT_TRUE(o.SendMessage("Hit", 2));  // int converts to the float parameter
    EXPECT_FLOAT_EQ(p->lastAmount, 2.0f);
    EXPECT_EQ(c->answered, 0);

    EXPECT_TRUE(o.BroadcastMessage("Reset"));
    // One Hit and one Reset make 2 for the parent; the child got only the broadcast.
    EXPECT_EQ(p->answered, 2);
    EXPECT_EQ(c->answered, 1);

    // With false as the last argument a missing receiver is still reported in the result but logs
    // no error. By default it does, as the call after the count shows.
    EXPECT_FALSE(o.SendMessage("Unknown", {}, false));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_FALSE(o.SendMessage("Unknown"));
    EXPECT_TRUE(log.Contains(LogType::Error, "SendMessage Unknown has no receiver!"));

    // The name has a receiver, but a string cannot become its float parameter. That fails too,
    // with a different message.
    EXPECT_FALSE(o.SendMessage("Hit", std::string("text")));
    EXPECT_TRUE(log.Contains(LogType::Error, "does not fit"));

    child.SetActive(false);
    // Still true, because the parent answers even though the child is asleep.
    EXPECT_TRUE(o.BroadcastMessage("Reset"));
    EXPECT_EQ(c->answered, 1);  // inactive objects receive nothing
}

TEST_F(ObjectTest, RegistryMakesComponentsByName) {
    // Creation by name depends on this registration; an unknown name such as "Nope" gives null.
    ComponentRegistry::Register<Patrol>();
    auto made = ComponentRegistry::Create("Patrol");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TypeName(), "Patrol");
    EXPECT_EQ(ComponentRegistry::Create("Nope"), nullptr);
    EXPECT_TRUE(ComponentRegistry::Has("Patrol"));
}

TEST_F(ObjectTest, FindByNamePathAndTag) {
    GameObject& ui = GameObject::Create("ui");
    GameObject& panel = GameObject::Create("panel", &ui.transform());
    GameObject& button = GameObject::Create("button-ok", &panel.transform());
    button.tag = "button";
    // A path is followed from a root object, while a bare name is also found deep in the tree.
    EXPECT_EQ(GameObject::Find("ui/panel/button-ok"), &button);
    EXPECT_EQ(GameObject::Find("button-ok"), &button);
    EXPECT_EQ(GameObject::FindWithTag("button"), &button);
    EXPECT_EQ(Engine::ActiveScene().Find("ui/panel"), &panel);
    // Here the path is relative to the transform searched, so it leaves out "ui".
    EXPECT_EQ(ui.transform().Find("panel/button-ok"), &button.transform());
    EXPECT_EQ(ui.transform().Find("panel/missing"), nullptr);
    panel.SetActive(false);
    // The button's own flag is still on, but its parent is inactive, and that hides it from the
    // search by name.
    EXPECT_EQ(GameObject::Find("button-ok"), nullptr);
    // The search begins with the object itself, so ui's own transform is the match.
    EXPECT_EQ(ui.GetComponentInChildren<Transform>(false), &ui.transform());
}
