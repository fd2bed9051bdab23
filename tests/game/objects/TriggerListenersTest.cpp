/*
 * Exercises two trigger listeners: one that reveals a list of objects and one that hides them. The
 * fixture builds a reveal component with one destroyed entry and reads back which of the remaining
 * children are active. Each reveal test then fires named triggers through
 * GameController::DoTrigger and advances time in small steps to see when the children appear. The
 * hiding test builds its own zone and target, and also places a body on the zone as another way to
 * set it off.
 */
#include "ObjectTestSupport.h"
#include "game/objects/ObjectActivation.h"
#include "game/objects/ObjectDeactivation.h"

using namespace game;
using namespace objects_test;

namespace {

class TriggerListenersTest : public ObjectTest {
public:
    /// An activation listener with three hidden children, the second one missing.
    ObjectActivation& Activation(ObjectActivation::ActivationType type, ObjectActivation::ChildAppearance look) {
        auto& holder = engine::GameObject::Create("activation");
        // The holder stays inactive while its fields are filled, so key, type, look and objects
        // are in place when it is switched on at the end.
        holder.SetActive(false);
        auto* component = holder.AddComponent<ObjectActivation>();
        component->m_key = "reveal";
        component->m_activationType = type;
        component->m_childAppearance = look;
        for (const char* name : {"one", "gone", "three", "four"}) {
            auto& child = engine::GameObject::Create(name);
            child.transform().SetPosition({1, 1});
            component->m_objects.emplace_back(child);
        }
        // The frame after Destroy lets the removal take effect, so the list still has four slots
        // but the second is empty when the holder wakes.
        engine::Destroy(component->m_objects[1].Get());
        Frames(1);
        holder.SetActive(true);
        return *component;
    }
    static std::vector<bool> Shown(const ObjectActivation& a) {
        std::vector<bool> shown;
        // Empty slots are left out, so the result has three values, for "one", "three" and "four",
        // while m_objects keeps its four indexes.
        for (const auto& o : a.m_objects) {
            if (o) shown.push_back(o->activeSelf());
        }
        return shown;
    }
};

TEST_F(TriggerListenersTest, ActivationRevealsOnceOnTrueOnly) {
    ObjectActivation& a =
        Activation(ObjectActivation::ActivationType::Immediate, ObjectActivation::ChildAppearance::ScaleUp);
    EXPECT_EQ(Shown(a), (std::vector<bool>{false, false, false})) << "hidden when created, missing entries skipped";
    // Right key with false, then wrong key with true: each has half of what a reveal needs, and
    // neither may show anything.
    GameController::DoTrigger("reveal", false);
    GameController::DoTrigger("other", true);
    EXPECT_EQ(Shown(a), (std::vector<bool>{false, false, false}));
    GameController::DoTrigger("reveal", true);
    EXPECT_EQ(Shown(a), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(a.m_objects[0]->transform().localScale().x, 0.0f) << "each grows from nothing";
    Step(0.3);
    EXPECT_FLOAT_EQ(a.m_objects[0]->transform().localScale().x, 1.0f);
    // Hiding one child by hand makes a repeated reveal visible: if the second trigger ran the
    // reveal again, this child would come back.
    a.m_objects[0]->SetActive(false);
    GameController::DoTrigger("reveal", true);
    EXPECT_FALSE(a.m_objects[0]->activeSelf()) << "a second true does nothing";
}

TEST_F(TriggerListenersTest, ContinuousRevealPausesOnlyForExistingObjects) {
    ObjectActivation& a =
        Activation(ObjectActivation::ActivationType::Continuous, ObjectActivation::ChildAppearance::MoveUp);
    GameController::DoTrigger("reveal", true);
    EXPECT_EQ(Shown(a), (std::vector<bool>{true, false, false}));
    // The second child is still hidden at 0.04 s and shown at 0.06 s. Had the empty slot cost a
    // pause of its own, that child would need more than 0.08 s and the check at 0.06 s would fail.
    Step(0.04);
    EXPECT_EQ(Shown(a), (std::vector<bool>{true, false, false}));
    Step(0.02);
    EXPECT_EQ(Shown(a), (std::vector<bool>{true, true, false})) << "the missing entry costs no pause";
    Step(0.06);
    EXPECT_EQ(Shown(a), (std::vector<bool>{true, true, true}));
    Step(0.3);
    // Index 2 is the child "three", because the empty slot still counts here. It was placed at y =
    // 1 and must be back there once the hop is over.
    EXPECT_NEAR(a.m_objects[2]->transform().position().y, 1.0f, 1e-3f) << "the hop lands where it stood";
}

TEST_F(TriggerListenersTest, PlainAppearanceWaitsItsTime) {
    ObjectActivation& a =
        Activation(ObjectActivation::ActivationType::Immediate, ObjectActivation::ChildAppearance::None);
    GameController::DoTrigger("reveal", true);
    // Unlike the scaling look, which activates the children on the trigger itself, this one leaves
    // them inactive at first: hidden at 0.2 s, shown by 0.3 s.
    Step(0.2);
    EXPECT_EQ(Shown(a), (std::vector<bool>{false, false, false}));
    Step(0.1);
    EXPECT_EQ(Shown(a), (std::vector<bool>{true, true, true}));
}

TEST_F(TriggerListenersTest, DeactivationHidesOnItsKeyEitherStateOrOnAnyEntry) {
    // Way 0 sends the key with false, way 1 sends it with true, and way 2 sends no matching
    // trigger but puts a bullet body on the zone at the origin.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        auto& zone = Zone("hide", {0, 0});
        auto& target = engine::GameObject::Create("target");
        auto* component = zone.AddComponent<ObjectDeactivation>();
        component->m_key = "hide";
        component->m_objects.emplace_back(target);
        Frames(1);
        // A foreign key comes first in each pass, so the hiding seen later is due to the chosen
        // way alone.
        GameController::DoTrigger("other", true);
        ASSERT_TRUE(target.activeSelf());
        engine::GameObject* bullet = nullptr;
        if (way == 0) GameController::DoTrigger("hide", false);
        if (way == 1) GameController::DoTrigger("hide", true);
        if (way == 2) bullet = &PlaceBody("bullet", "player-bullet", {0, 0}, {0.2f, 0.2f});
        Frames(2);
        EXPECT_FALSE(target.activeSelf());
        EXPECT_TRUE(component->m_isActive);
        // The next pass builds a zone with the same key at the same place, so this one and its
        // bullet must be gone before then.
        engine::Destroy(&zone);
        engine::Destroy(&target);
        if (bullet) engine::Destroy(bullet);
        Frames(1);
    }
}

}  // namespace
