#include "ObjectTestSupport.h"
#include "game/core/CharacterController2D.h"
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
