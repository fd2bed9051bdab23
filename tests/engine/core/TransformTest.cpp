/*
 * Builds small hierarchies of game objects and checks what a transform reports after it, or
 * something above it, was moved, turned, scaled or given another parent. The fixture supplies a
 * parent with one child, and the tests add further objects where they need them. Expected values
 * are worked out by hand from scale, then rotation, then translation, applied from the child
 * upwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The tolerance is absolute, since turning by an angle leaves small rounding errors where the
// exact result would be 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Harness harness;
    // Members are initialised in the order they are declared: the harness first, then the parent,
    // whose transform the child's creation needs.
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
};

}  // namespace

TEST_F(TransformTest, WorldPlacementComposesPositionRotationAndScale) {
    Transform& p = parent.transform();
    Transform& c = child.transform();
    p.SetPosition({10, 0, 0});
    p.SetRotationZ(90);
    p.SetLocalScale({2, 2, 1});
    c.SetLocalPosition({1, 0, 0});
    // Local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by the
    // parent's (10, 0, 0).
    ExpectNear(c.position(), {10, 2, 0});  // x axis turned to y, doubled
    EXPECT_FLOAT_EQ(c.rotationZ(), 90.0f);
    ExpectNear(c.lossyScale(), {2, 2, 1});
    ExpectNear(p.InverseTransformPoint(c.position()), {1, 0, 0});
    ExpectNear(c.right(), {0, 1, 0});

    c.SetPosition({10, 4, 0});
    // The way back: the world offset (0, 4, 0) turned by -90 degrees is (4, 0, 0), and divided by
    // the scale 2 it is (2, 0, 0).
    ExpectNear(c.localPosition(), {2, 0, 0});
    p.SetLocalScale({-1, 1, 1});  // a flip mirrors children
    p.SetRotationZ(0);
    // The local x of 2 set through the world position above is kept, so the child lands at 10 - 2
    // = 8.
    ExpectNear(c.position(), {8, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalPlacement) {
    Transform& p = parent.transform();
    p.SetPosition({5, 5, 0});
    p.SetRotationZ(30);
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({1, 2, 0});
    other.transform().SetParent(&p, true);
    ExpectNear(other.transform().position(), {1, 2, 0});
    EXPECT_NEAR(other.transform().rotationZ(), 0.0f, 1e-4f);
    // The parent's 30 degrees must be cancelled locally to leave the world rotation at 0.
    EXPECT_NEAR(other.transform().localRotationZ(), -30.0f, 1e-4f);

    GameObject& kept = GameObject::Create("kept");
    kept.transform().SetPosition({1, 0, 0});
    // With false the local values stay and the world placement changes instead.
    kept.transform().SetParent(&p, false);
    ExpectNear(kept.transform().localPosition(), {1, 0, 0});
    // The fixture's child counts too, beside other and kept.
    EXPECT_EQ(p.childCount(), 3);

    kept.transform().SetParent(nullptr, true);
    EXPECT_EQ(kept.transform().parent(), nullptr);
    auto roots = Engine::ActiveScene().GetRootGameObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), &kept), roots.end());
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    LogCapture log;
    // Accepting this would close a loop of parents with no root; both links must stay as they
    // were.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsParentsAndReparenting) {
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    child.transform().SetParent(&inactive.transform());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.transform().SetParent(&parent.transform());
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(TransformTest, HasChangedMarksChildrenToo) {
    // Cleared on both, so that a mark seen on the child below comes from the parent's move.
    parent.transform().SetHasChanged(false);
    child.transform().SetHasChanged(false);
    parent.transform().SetPosition({1, 0, 0});
    EXPECT_TRUE(child.transform().hasChanged());
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject& second = GameObject::Create("second", &parent.transform());
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &second.transform());
    EXPECT_EQ(child.transform().GetSiblingIndex(), 1);
}

TEST_F(TransformTest, KeptWorldPlacementFollowsEveryChangeAboveIt) {
    // Each change is made after the child's world placement was read (and so kept); the child
    // must see it at once, however far above it the change is made.
    GameObject& grandchild = GameObject::Create("grandchild", &child.transform());
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({0, 5, 0});
    Transform& p = parent.transform();
    Transform& c = child.transform();
    Transform& g = grandchild.transform();
    c.SetLocalPosition({1, 0, 0});
    g.SetLocalPosition({1, 0, 0});
    struct Case {
        const char* what;
        std::function<void()> change;
        Vector3 expected;
    };
    // The changes add up: each case starts from the state the one before it left. When the parent
    // grows, the grandchild's offset of 1 + 1 = 2 doubles to 4 along the turned axis, giving (10,
    // 4, 0). Moving the child under the other object keeps its local values, so it loses the turn
    // and the scale and the grandchild stands at (0 + 1, 5, 0).
    const Case cases[] = {
        {"start", [] {}, {2, 0, 0}},
        {"parent moves",
         [&] {
             p.SetPosition({10, 0, 0});
         },
         {12, 0, 0}},
        {"parent turns", [&] { p.SetRotationZ(90); }, {10, 2, 0}},
        {"parent grows",
         [&] {
             p.SetLocalScale({2, 2, 1});
         },
         {10, 4, 0}},
        {"child moves",
         [&] {
             c.SetLocalPosition({0, 0, 0});
         },
         {10, 2, 0}},
        {"moved under another", [&] { c.SetParent(&other.transform(), false); }, {1, 5, 0}},
        {"back to the root", [&] { c.SetParent(nullptr, true); }, {1, 5, 0}},
        {"root moves",
         [&] {
             c.SetPosition({-3, -3, 0});
         },
         {-2, -3, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        ExpectNear(g.position(), k.expected);
        // The local origin must map to the same point as position(), and back again.
        ExpectNear(g.TransformPoint({0, 0, 0}), k.expected);
        ExpectNear(g.InverseTransformPoint(k.expected), {0, 0, 0});
    }
}
