#include "ObjectTestSupport.h"
#include "game/objects/ObjectTeleport.h"
#include "game/objects/ObjectTeleportChild.h"
#include "game/objects/ObjectTeleportMask.h"

using namespace game;
using namespace objects_test;

namespace {

class TeleportsTest : public ObjectTest {
public:
    /// A portal at `at` with its exit point one unit along `exit` from its start point.
    ObjectTeleport& Portal(const std::string& name, Vector2 at, const std::string& privateKey,
                           const std::string& publicKey, Vector2 exit) {
        auto& go = Zone(name, at, {1, 1});
        auto& start = engine::GameObject::Create(name + "-start", &go.transform());
        start.transform().SetPosition(at + exit * 1.5f);
        auto& show = engine::GameObject::Create(name + "-show", &go.transform());
        show.transform().SetPosition(at + exit * 2.5f);
        auto& safe = Zone(name + "-safe", at, {2, 2}, &go.transform());
        auto* portal = go.AddComponent<ObjectTeleport>();
        portal->m_privateKey = privateKey;
        portal->m_publicKey = publicKey;
        portal->m_showPoint = &show.transform();
        portal->m_startShowPoint = &start.transform();
        portal->m_safeZone = safe.GetComponent<engine::BoxCollider2D>();
        safe.AddComponent<ObjectTeleportChild>()->m_teleport = portal;
        return *portal;
    }
};

TEST_F(TeleportsTest, PortalSendsThePlayerToItsPairScaledInWithItsSpeedAlongTheExit) {
    ObjectTeleport& a = Portal("portal-a", {0, 0}, "A", "B", {0, 1});
    ObjectTeleport& b = Portal("portal-b", {20, 0}, "B", "A", {1, 0});
    ObjectTeleport& stranger = Portal("portal-c", {40, 0}, "C", "B", {1, 0});
    Player& player = PlacePlayer({0, 5});
    auto& box = PlaceBody("crate", "object-box", {-10, 0});
    auto* body = player.GetComponent<engine::Rigidbody2D>();
    Frames(2);
    MoveTo(box, {0, 0});
    Frames(2);
    EXPECT_FALSE(a.Ignores(box)) << "only travellers use portals";

    MoveTo(player.gameObject(), {0, 0.2f});
    body->SetVelocity({0, -3});
    Frames(2);
    const Vector3 at = player.transform().position();
    EXPECT_NEAR(at.y, 0.0f, 0.2f) << "at the exit point of the pair";
    EXPECT_GT(at.x, 22.0f);
    EXPECT_LT(player.transform().localScale().x, 1.0f) << "growing";
    EXPECT_TRUE(b.IsGrowing(player.gameObject()));
    EXPECT_NEAR(body->velocity().x, 3.0f, 0.05f) << "the incoming speed along the exit";
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    Step(0.15);
    EXPECT_FLOAT_EQ(player.transform().localScale().x, 1.0f);
    EXPECT_NEAR(player.transform().position().x, 22.5f + 0.4f + 0.15f * 3, 0.2f)
        << "pushed out by its half-width beside the exit point";
    EXPECT_FALSE(b.IsGrowing(player.gameObject()));
    EXPECT_FALSE(a.Ignores(player.gameObject())) << "out of the sender's zone: free for it again";
    EXPECT_FALSE(stranger.Ignores(player.gameObject())) << "a portal with another key is not involved";
    EXPECT_NEAR(player.transform().position().y, 0.0f, 0.2f);
}

TEST_F(TeleportsTest, AReceivedBodyInsideTheExitZoneIsIgnoredThereUntilItLeavesTheZone) {
    // The exit point lies inside the receiver's own zone: the body must not bounce straight back.
    ObjectTeleport& a = Portal("portal-a", {0, 0}, "A", "B", {1, 0});
    ObjectTeleport& b = Portal("portal-b", {20, 0}, "B", "A", {0, 0.2f});
    Player& player = PlacePlayer({0, 5});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    Step(0.2);
    EXPECT_NEAR(player.transform().position().x, 20.0f, 0.3f);
    EXPECT_TRUE(b.Ignores(player.gameObject()));
    EXPECT_FALSE(a.Ignores(player.gameObject()));
    MoveTo(player.gameObject(), {30, 0});
    Frames(2);
    EXPECT_FALSE(b.Ignores(player.gameObject())) << "leaving the zone frees it";
}

TEST_F(TeleportsTest, MaskTeleportClosesTheBarsOnceAndReArmsOrGoes) {
    for (bool oneUse : {true, false}) {
        SCOPED_TRACE(oneUse ? "one use" : "re-arming");
        std::vector<std::pair<Vector3, float>> transitions;
        On(GameController::onMaskTransitionTeleportEvent, [&](Vector3 d, float t) { transitions.emplace_back(d, t); });
        auto& go = Zone("mask", {0, 0}, {1, 1});
        go.SetActive(false);
        auto* mask = go.AddComponent<ObjectTeleportMask>();
        mask->m_destination = {30, 4, 0};
        mask->m_duration = 0.5f;
        mask->m_hasDestroy = oneUse;
        go.SetActive(true);
        engine::Ref<engine::GameObject> alive(go);
        Player& player = PlacePlayer({0, 5});
        Frames(2);
        MoveTo(player.gameObject(), {0, 0});
        Frames(2);
        ASSERT_EQ(transitions.size(), 1u);
        EXPECT_EQ(transitions[0].first, Vector3(30, 4, 0));
        EXPECT_FLOAT_EQ(transitions[0].second, 0.5f);
        auto* trigger = go.GetComponent<engine::BoxCollider2D>();
        EXPECT_FALSE(trigger->enabled());
        GameController::MaskTeleClosed({30, 4, 0});
        Step(0.9);
        ASSERT_TRUE(alive);
        EXPECT_FALSE(trigger->enabled());
        Step(0.2);
        EXPECT_EQ(static_cast<bool>(alive), !oneUse);
        if (alive) {
            EXPECT_TRUE(trigger->enabled()) << "re-armed after twice the bars' time";
        }
        GameController::onMaskTransitionTeleportEvent.Clear();
        if (alive) engine::Destroy(alive.Get());
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
}

}  // namespace
