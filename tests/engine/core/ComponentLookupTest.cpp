// Look-ups by type keep their answers per object until the components change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// An abstract base without ENGINE_COMPONENT of its own. Looking it up has to find the concrete
// components derived from it.
class Shape : public Behaviour {
public:
    virtual int Corners() const = 0;
};
class Square final : public Shape {
    ENGINE_COMPONENT(Square)
    int Corners() const override { return 4; }
};
class Triangle final : public Shape {
    ENGINE_COMPONENT(Triangle)
    int Corners() const override { return 3; }
};
// An interface that is not a component.
class Noisy {
public:
    virtual ~Noisy() = default;
    virtual int Volume() const = 0;
};
// Noisy is a second base, so its part of a Bell may lie at another address than the Behaviour
// part.
class Bell final : public Behaviour, public Noisy {
    ENGINE_COMPONENT(Bell)
    int Volume() const override { return 11; }
};

class ComponentLookupTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the harness has to stay above the
    // object, which is created while the harness exists.
    Harness harness;
    GameObject& object = GameObject::Create("object");
};

}  // namespace

TEST_F(ComponentLookupTest, AnswersFollowComponentsAddedAndRemoved) {
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);  // a miss is kept too...
    auto* triangle = object.AddComponent<Triangle>();
    EXPECT_EQ(object.GetComponent<Shape>(), triangle);  // ...until a component comes
    auto* square = object.AddComponent<Square>();
    EXPECT_EQ(object.GetComponent<Shape>(), triangle) << "the first in order";
    EXPECT_EQ(object.GetComponent<Square>(), square);
    // Asked before any Bell is there, so that a remembered miss would show up in the checks below.
    EXPECT_EQ(object.GetComponent<Noisy>(), nullptr);
    auto* bell = object.AddComponent<Bell>();
    ASSERT_NE(object.GetComponent<Noisy>(), nullptr);
    EXPECT_EQ(object.GetComponent<Noisy>()->Volume(), 11);
    // The cast shifts the pointer to the Noisy part of the Bell; a look-up that returned the plain
    // component address would not match.
    EXPECT_EQ(object.GetComponent<Noisy>(), static_cast<Noisy*>(bell));
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());

    // Destroy only marks the component, so the pointer stays good for the next check. After the
    // frame it must not be followed any more.
    Destroy(triangle);
    EXPECT_EQ(object.GetComponent<Shape>(), triangle) << "still there until the end of the frame";
    harness.Frames(1);
    // The remembered answer was the triangle; once that is gone, the look-up has to move on to the
    // next Shape in order.
    EXPECT_EQ(object.GetComponent<Shape>(), square);
    EXPECT_EQ(object.GetComponent<Triangle>(), nullptr);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{square}));
}

TEST_F(ComponentLookupTest, BufferFormsReplaceTheContentInOrder) {
    auto* first = object.AddComponent<Square>();
    auto* second = object.AddComponent<Triangle>();
    GameObject& child = GameObject::Create("child", &object.transform());
    auto* third = child.AddComponent<Square>();
    GameObject& hidden = GameObject::Create("hidden", &object.transform());
    auto* fourth = hidden.AddComponent<Triangle>();
    hidden.SetActive(false);

    // Starts with three wrong entries, so a call that appends, or that overwrites two and keeps
    // the third, gives itself away.
    std::vector<Shape*> found{third, third, third};
    object.GetComponents(found);
    EXPECT_EQ(found, (std::vector<Shape*>{first, second}));
    // The object's own components come first, then those of its children. The switched-off child
    // is left out unless the flag below asks for it.
    object.GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<Shape*>{first, second, third}));
    EXPECT_EQ(object.GetComponentsInChildren<Shape>(), found);
    object.GetComponentsInChildren(found, true);
    EXPECT_EQ(found, (std::vector<Shape*>{first, second, third, fourth}));
    // Holds one entry and nothing matches, so the call has to empty the buffer and not leave it
    // untouched.
    std::vector<Noisy*> none{nullptr};
    object.GetComponents(none);
    EXPECT_TRUE(none.empty());
    // The search over all objects skips the Triangle on the switched-off object as well.
    EXPECT_EQ(GameObject::FindObjectsOfType<Shape>(), (std::vector<Shape*>{first, second, third}));
}

TEST_F(ComponentLookupTest, TheStructureRevisionMovesWithTheTree) {
    GameObject& other = GameObject::Create("other");
    GameObject& doomed = GameObject::Create("doomed");
    auto* square = object.AddComponent<Square>();
    // The rows run in order on the same objects and build on each other: switching the object on
    // is a change only because the row before switched it off.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"component added", [&] { object.AddComponent<Triangle>(); }},
        {"component switched off", [&] { square->SetEnabled(false); }},
        {"object switched off", [&] { object.SetActive(false); }},
        {"object switched on", [&] { object.SetActive(true); }},
        {"new parent", [&] { object.transform().SetParent(&other.transform()); }},
        {"object made", [&] { GameObject::Create("more"); }},
        {"object gone",
         [&] {
             // Destroy takes effect at the end of the frame, so the frame belongs to the change;
             // without it the revision would be read too early.
             Destroy(&doomed);
             harness.Frames(1);
         }},
    };
    for (const auto& c : changes) {
        uint64_t before = GameObject::structureRevision();
        c.change();
        // Asks only for a different number; nothing here relies on the size or direction of the
        // step.
        EXPECT_NE(GameObject::structureRevision(), before) << c.what;
    }
    uint64_t settled = GameObject::structureRevision();
    object.transform().SetPosition({3, 4, 0});
    harness.Frames(2);
    EXPECT_EQ(GameObject::structureRevision(), settled) << "moving and stepping change no structure";
}

TEST_F(ComponentLookupTest, ASubtreeRevisionMovesWithChangesUnderItOnly) {
    GameObject& top = GameObject::Create("top");
    GameObject& left = GameObject::Create("left", &top.transform());
    GameObject& right = GameObject::Create("right", &top.transform());
    GameObject& leaf = GameObject::Create("leaf", &left.transform());
    // Made after leaf, so leaf is not yet the last child when the sibling order row moves it to
    // the end. That row has to run before doomed is destroyed, or the order would not change.
    GameObject& doomed = GameObject::Create("doomed", &left.transform());
    auto* square = leaf.AddComponent<Square>();
    const struct {
        const char* what;
        std::function<void()> change;
        // Whether the change must also show in the right branch. Just the last row does that,
        // since it takes leaf out of left and puts it under right.
        bool reachesRight;
    } changes[] = {
        {"component added", [&] { leaf.AddComponent<Triangle>(); }, false},
        {"component switched off", [&] { square->SetEnabled(false); }, false},
        {"object switched off", [&] { leaf.SetActive(false); }, false},
        {"object switched on", [&] { leaf.SetActive(true); }, false},
        {"child made", [&] { GameObject::Create("more", &leaf.transform()); }, false},
        {"sibling order", [&] { leaf.transform().SetAsLastSibling(); }, false},
        {"child gone",
         [&] {
             Destroy(&doomed);
             harness.Frames(1);
         },
         false},
        {"moved across", [&] { leaf.transform().SetParent(&right.transform()); }, true},
    };
    for (const auto& c : changes) {
        // All three are read before the change, since one change can touch several branches: top
        // and left must move in every row, right only where the row says so.
        const uint64_t topBefore = top.subtreeRevision(), leftBefore = left.subtreeRevision();
        const uint64_t rightBefore = right.subtreeRevision();
        c.change();
        EXPECT_NE(top.subtreeRevision(), topBefore) << c.what;
        EXPECT_NE(left.subtreeRevision(), leftBefore) << c.what;
        EXPECT_EQ(right.subtreeRevision() != rightBefore, c.reachesRight) << c.what;
    }
    const uint64_t settled = top.subtreeRevision();
    // Made without a parent, so it lies outside top even though it adds both an object and a
    // component.
    GameObject::Create("elsewhere").AddComponent<Square>();
    leaf.transform().SetPosition({3, 4, 0});
    harness.Frames(2);
    EXPECT_EQ(top.subtreeRevision(), settled) << "changes elsewhere and moves are no change of the subtree";
}
