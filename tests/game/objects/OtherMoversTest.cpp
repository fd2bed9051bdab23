#include "ObjectTestSupport.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectBoxChild.h"
#include "game/objects/ObjectCloud.h"
#include "game/objects/ObjectCloudTop.h"

using namespace game;
using namespace objects_test;

namespace {

class OtherMoversTest : public ObjectTest {
public:
    ObjectCloud& Cloud(Vector2 at) {
        auto& go = engine::GameObject::Create("cloud");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.5f});
        auto* cloud = go.AddComponent<ObjectCloud>();
        cloud->m_animation = &Spine(go, "object-cloud");
        auto& top = Zone("cloud-top", at + Vector2{0, 0.6f}, {3, 0.6f}, &go.transform());
        top.AddComponent<ObjectCloudTop>()->cloud = cloud;
        return *cloud;
    }
};

TEST_F(OtherMoversTest, CloudHoldsAfterBeingStoodOnThenGoesAwayAndComesBack) {
    using State = ObjectCloud::State;
    ObjectCloud& cloud = Cloud({0, 0});
    auto* solid = cloud.GetComponent<engine::BoxCollider2D>();
    auto& box = PlaceBody("crate", "object-box", {20, 0});
    Frames(2);
    EXPECT_EQ(cloud.m_state, State::Idle);
    MoveTo(box, {0, 0.6f});
    Frames(2);
    EXPECT_EQ(cloud.m_state, State::Awake);
    Step(4.8);
    EXPECT_TRUE(solid->enabled()) << "solid for 5 s after being stood on";
    Step(0.3);
    EXPECT_EQ(cloud.m_state, State::Hide);
    EXPECT_FALSE(solid->enabled());
    MoveTo(box, {20, 0});
    Step(0.4 + 1.7);
    EXPECT_EQ(cloud.m_state, State::Hide) << "the off animation, then 2 s away";
    Step(0.5);
    EXPECT_EQ(cloud.m_state, State::Show);
    EXPECT_FALSE(solid->enabled());
    Step(0.5);
    EXPECT_EQ(cloud.m_state, State::Idle) << "back after its on animation";
    EXPECT_TRUE(solid->enabled());
}

TEST_F(OtherMoversTest, CloudCountsThePlayerOnlyWhenFallingOrGrounded) {
    struct Case {
        const char* what;
        bool falling, grounded, fades;
    };
    for (const Case& c : {Case{"jumping up through it", false, false, false},
                          Case{"falling onto it", true, false, true}, Case{"standing on it", false, true, true}}) {
        SCOPED_TRACE(c.what);
        ObjectCloud& cloud = Cloud({0, 0});
        Player& player = PlacePlayer({20, 0});
        auto* body = player.gameObject().AddComponent<CharacterController2D>();
        Frames(2);
        // The controller's own step would read the flags from the physics; they are set here.
        body->SetEnabled(false);
        body->isFalling = c.falling;
        body->isGrounded = c.grounded;
        MoveTo(player.gameObject(), {0, 0.6f});
        Frames(2);
        EXPECT_EQ(cloud.m_state == ObjectCloud::State::Awake, c.fades);
        engine::Destroy(&cloud.gameObject());
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
}

}  // namespace

namespace {

class BoxTest : public ObjectTest {
public:
    /// A box with its top zone; returns the zone's component.
    static ObjectBoxChild& Box(bool push, Vector2 at) {
        auto& box = PlaceBody("box", "object-box", at, {1.5f, 1.5f});
        auto* kind = box.AddComponent<ObjectBox>();
        kind->m_isPush = push;
        auto& zone = Zone("box-top", at + Vector2{0, 1.0f}, {1.4f, 0.6f}, &box.transform());
        auto* child = zone.AddComponent<ObjectBoxChild>();
        child->m_box = kind;
        child->m_rigidbody = box.GetComponent<engine::Rigidbody2D>();
        return *child;
    }
};

TEST_F(BoxTest, FixedBoxIsFrozenAndPushableBoxSlidesUnderTheWalkingPlayer) {
    ObjectBoxChild& fixed = Box(false, {0, 0});
    ObjectBoxChild& pushable = Box(true, {10, 0});
    Frames(1);
    EXPECT_EQ(fixed.m_rigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(pushable.m_rigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeRotation);

    Player& player = PlacePlayer({30, 0});
    auto* controller = player.gameObject().AddComponent<CharacterController2D>();
    Frames(2);
    controller->SetEnabled(false);
    MoveTo(player.gameObject(), {10, 1.0f});
    Frames(2);
    ASSERT_EQ(pushable.player(), &player);
    EXPECT_EQ(player.transform().parent(), &pushable.transform()) << "rides the box";
    controller->FakeMove(1);
    const Vector3 standing = player.transform().position();
    for (int i = 0; i < 25; ++i) InputController::rightAction.Invoke();  // 0.5 s of held right
    EXPECT_NEAR(pushable.m_rigidbody->transform().position().x, 10.0f - 1.0f, 0.05f)
        << "against the pressed direction at 2 units per second";
    EXPECT_NEAR(player.transform().position().x, standing.x, 1e-4f) << "the player keeps its place";

    MoveTo(player.gameObject(), {30, 0});
    Frames(2);
    EXPECT_EQ(pushable.player(), nullptr);
    EXPECT_EQ(player.transform().parent(), player.parent.Get());
    const float boxX = pushable.m_rigidbody->transform().position().x;
    InputController::rightAction.Invoke();
    EXPECT_FLOAT_EQ(pushable.m_rigidbody->transform().position().x, boxX) << "no longer listening";
}

TEST_F(BoxTest, ResetPutsACarriedBoxBackUnderItsParentAtItsScale) {
    auto& home = engine::GameObject::Create("boxes");
    ObjectBoxChild& child = Box(false, {0, 0});
    engine::Transform& box = child.m_rigidbody->transform();
    box.SetParent(&home.transform(), true);
    box.SetLocalScale({2, 2, 1});
    Frames(1);
    auto& carrier = engine::GameObject::Create("carrier");
    carrier.transform().SetLocalScale({0.5f, 0.5f, 1});
    box.SetParent(&carrier.transform(), true);
    child.Reset();
    EXPECT_EQ(box.parent(), &home.transform());
    EXPECT_EQ(box.localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(child.m_rigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
}

}  // namespace
