/*
 * Builds portals, mask teleports, wave ports and key gates by hand and checks who they move, when,
 * and how they avoid acting twice. Sender and receiver are paired by keys: the sender's public key
 * names the receiver's private key. The fixtures' helpers wire up zones, exit points and links; a
 * test then moves a body into a zone, steps time and reads positions, states or recorded events.
 * Most expected numbers follow from the layout in those helpers, so changing an offset there
 * changes the tests. Cases that run in a loop clean up their objects and listeners at the end of
 * each round.
 */
#include "KitEventLog.h"
#include "ObjectTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectTeleport.h"
#include "game/objects/ObjectTeleportChild.h"
#include "game/objects/ObjectTeleportGateWithKey.h"
#include "game/objects/ObjectTeleportMask.h"
#include "game/objects/ObjectTransferPort.h"
#include "game/objects/ObjectTransferPortChild.h"

using namespace game;
using namespace objects_test;

namespace {

// Adds a builder for linked portals to the plain object fixture; the port and gate fixtures
// further down derive from it.
class TeleportsTest : public ObjectTest {
public:
    /// A portal at `at` with its exit point one unit along `exit` from its start point.
    ObjectTeleport& Portal(const std::string& name, Vector2 at, const std::string& privateKey,
                           const std::string& publicKey, Vector2 exit) {
        // For an exit of {1, 0} at x = 20 the start point lies at 21.5 and the show point at 22.5.
        // The offsets scale with `exit`, so a short vector pulls both points in towards the
        // portal.
        auto& go = Zone(name, at, {1, 1});
        auto& start = engine::GameObject::Create(name + "-start", &go.transform());
        start.transform().SetPosition(at + exit * 1.5f);
        auto& show = engine::GameObject::Create(name + "-show", &go.transform());
        show.transform().SetPosition(at + exit * 2.5f);
        // The safe zone is twice as wide and high as the portal and has its own component, which
        // reports to the portal through `m_teleport`. That link must be set for the portal to
        // learn that a body has left.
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

// Portal a's public key "B" matches b's private key, so b receives. The third portal also has "B"
// as its public key but "C" as its private one, and must stay out of it. The two exits point in
// different directions, which shows that the velocity is turned along the receiver's exit and not
// merely kept.
TEST_F(TeleportsTest, PortalSendsThePlayerToItsPairScaledInWithItsSpeedAlongTheExit) {
    ObjectTeleport& a = Portal("portal-a", {0, 0}, "A", "B", {0, 1});
    ObjectTeleport& b = Portal("portal-b", {20, 0}, "B", "A", {1, 0});
    ObjectTeleport& stranger = Portal("portal-c", {40, 0}, "C", "B", {1, 0});
    Player& player = PlacePlayer({0, 5});
    auto& box = PlaceBody("crate", "object-box", {-10, 0});
    auto* body = player.GetComponent<engine::Rigidbody2D>();
    Frames(2);
    // The crate has the box tag but no `ObjectBox`, so the portal does not count it as a
    // traveller.
    MoveTo(box, {0, 0});
    Frames(2);
    EXPECT_FALSE(a.Ignores(box)) << "only travellers use portals";

    MoveTo(player.gameObject(), {0, 0.2f});
    // A speed of 3 straight down goes in; 3 along b's exit {1, 0} has to come out, with nothing
    // left on y.
    body->SetVelocity({0, -3});
    Frames(2);
    const Vector3 at = player.transform().position();
    EXPECT_NEAR(at.y, 0.0f, 0.2f) << "at the exit point of the pair";
    EXPECT_GT(at.x, 22.0f);
    EXPECT_LT(player.transform().localScale().x, 1.0f) << "growing";
    EXPECT_TRUE(b.IsGrowing(player.gameObject()));
    EXPECT_NEAR(body->velocity().x, 3.0f, 0.05f) << "the incoming speed along the exit";
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    // Long enough for the growth to finish. The expected x is the show point 22.5, plus the
    // half-width 0.4, plus 0.15 s at speed 3, which makes 23.35.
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
    // The short exit vector puts the show point only 2.5 * 0.2 = 0.5 above the centre, well inside
    // the 2 x 2 safe zone. Without the ignore rule the arriving body would be sent back to a,
    // which is why x is checked to stay near 20.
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

// Runs the same sequence for both settings of `m_hasDestroy`. The trigger switches itself off as
// it fires, so the player standing in it cannot start a second transition; what happens after the
// wait is the only difference between the rounds.
TEST_F(TeleportsTest, MaskTeleportClosesTheBarsOnceAndReArmsOrGoes) {
    for (bool oneUse : {true, false}) {
        SCOPED_TRACE(oneUse ? "one use" : "re-arming");
        std::vector<std::pair<Vector3, float>> transitions;
        On(GameController::onMaskTransitionTeleportEvent, [&](Vector3 d, float t) { transitions.emplace_back(d, t); });
        auto& go = Zone("mask", {0, 0}, {1, 1});
        // The zone is inactive while the component is added and filled in, so the component
        // becomes active with its destination and duration already set.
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
        // Plays the part of the bars, reporting them closed for this destination.
        GameController::MaskTeleClosed({30, 4, 0});
        // The wait is twice the duration, 2 * 0.5 = 1 s. At 0.9 s nothing may have changed yet;
        // the later 0.2 s go past the limit.
        Step(0.9);
        ASSERT_TRUE(alive);
        EXPECT_FALSE(trigger->enabled());
        Step(0.2);
        EXPECT_EQ(static_cast<bool>(alive), !oneUse);
        if (alive) {
            EXPECT_TRUE(trigger->enabled()) << "re-armed after twice the bars' time";
        }
        // The listener holds a reference to `transitions`, which ends with this round. Left
        // subscribed, it would write to a dead vector in the next one.
        GameController::onMaskTransitionTeleportEvent.Clear();
        if (alive) engine::Destroy(alive.Get());
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
}

}  // namespace

namespace {

// A matching tag is not enough to travel: the follower and the jumping monster share one tag, as
// do the two boxes, and only those with the fitting component go through. Each row therefore
// varies tag and component separately.
TEST_F(TeleportsTest, BoxesAndWalkingFollowersTravelLikeThePlayerOtherBodiesDoNot) {
    struct Case {
        const char* what;
        const char* tag;
        bool follower, box, travels;
    };
    for (const Case& c : {Case{"a box", "object-box", false, true, true},
                          Case{"a walking follower", "monster-move-ground", true, false, true},
                          Case{"a jumping monster", "monster-move-ground", false, false, false},
                          Case{"a box without its component", "object-box", false, false, false},
                          Case{"a bullet", "player-bullet", false, false, false}}) {
        SCOPED_TRACE(c.what);
        ObjectTeleport& a = Portal("portal-a", {0, 0}, "A", "B", {1, 0});
        Portal("portal-b", {20, 0}, "B", "A", {1, 0});
        engine::GameObject& body = PlaceBody("traveller", c.tag, {-10, 0}, {0.6f, 0.6f});
        if (c.follower) body.AddComponent<ObjectMonsterFollow>();
        if (c.box) body.AddComponent<ObjectBox>();
        // The slow drift serves both outcomes. A traveller must keep this speed of 2 at the far
        // side, while a body that stays covers only about 2 * 0.3 = 0.6 units and remains far
        // below the limit of 5.
        body.GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 0});
        Frames(2);
        MoveTo(body, {0, 0});
        Step(0.3);
        const float x = body.transform().position().x;
        if (c.travels) {
            EXPECT_GT(x, 20.0f) << "out at the pair";
            EXPECT_FLOAT_EQ(body.transform().localScale().x, 1.0f);
            EXPECT_NEAR(body.GetComponent<engine::Rigidbody2D>()->velocity().x, 2.0f, 0.1f);
        } else {
            EXPECT_LT(x, 5.0f) << "it stays";
            EXPECT_FALSE(a.Ignores(body));
        }
        // The next round builds portals with the same names and keys, so the old ones must go or
        // the pairing would find two candidates.
        for (auto* portal : engine::GameObject::FindObjectsOfType<ObjectTeleport>())
            engine::Destroy(&portal->gameObject());
        engine::Destroy(&body);
        Frames(1);
    }
}

// Brings a builder for wave ports and a log of the sent events, from which the test reads single
// parameters by event name.
class TransferPortTest : public TeleportsTest {
public:
    // Laid out like a portal, but with the exit fixed along +x: the start point 1.5 and the show
    // point 2.5 units to the right of the port.
    ObjectTransferPort& Port(const std::string& name, Vector2 at, const std::string& privateKey,
                             const std::string& publicKey) {
        auto& go = Zone(name, at, {1, 1});
        auto& start = engine::GameObject::Create(name + "-start", &go.transform());
        start.transform().SetPosition(at + Vector2{1.5f, 0});
        auto& show = engine::GameObject::Create(name + "-show", &go.transform());
        show.transform().SetPosition(at + Vector2{2.5f, 0});
        auto& safe = Zone(name + "-safe", at, {2, 2}, &go.transform());
        auto* port = go.AddComponent<ObjectTransferPort>();
        port->m_privateKey = privateKey;
        port->m_publicKey = publicKey;
        port->m_showPoint = &show.transform();
        port->m_startShowPoint = &start.transform();
        port->m_safeZone = safe.GetComponent<engine::BoxCollider2D>();
        safe.AddComponent<ObjectTransferPortChild>()->m_teleport = port;
        return *port;
    }

    KitEventLog kit;
};

// Follows one hand-over along its timeline, measured from the receive: image in at 0 s, player
// placed at 1 s, image out at 1.5 s, wave advanced at 2.5 s. The listeners store the time with
// each event, so delays are checked on the events themselves and not just on the steps between
// them.
TEST_F(TransferPortTest, WavePortalHandsOverBehindThePortalImageAndStartsTheNextWaveOnce) {
    MainModel::waveChallenge = 2;
    MainModel::challengeLevel = 7;
    MainModel::levelNameChallenge = "challenge-city";
    MainModel::remainPoint = 5;
    std::vector<std::pair<double, bool>> images;
    std::vector<double> resumes;
    std::vector<std::pair<double, int>> waves;
    On(ChallengeController::onActiveTransferPortEvent,
       [&](bool shown) { images.emplace_back(engine::Time::time, shown); });
    On(GameController::resumePlayerEvent, [&] { resumes.push_back(engine::Time::time); });
    On(ChallengeController::onUpdateWaveEvent, [&](int wave) { waves.emplace_back(engine::Time::time, wave); });

    ObjectTransferPort& first = Port("port-1", {0, 0}, "P1", "P2");
    ObjectTransferPort& second = Port("port-2", {20, 0}, "P2", "P1");
    Player& player = PlacePlayer({-10, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    // Read after the two frames in which the hand-over began, so it lies slightly behind the true
    // start; the tolerance of 0.05 s covers that.
    const double start = engine::Time::time;
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0].second) << "the portal image fades in";
    // Only the receiving port becomes open. This state is what later blocks both a second receive
    // and a send from it.
    EXPECT_TRUE(second.m_opened);
    EXPECT_FALSE(first.m_opened);
    Step(0.9);
    EXPECT_LT(player.transform().position().x, 5.0f) << "still at the sending port behind the image";
    Step(0.15);
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_NEAR(resumes[0] - start, 1.0, 0.05);
    // The show point of the second port: 20 + 2.5.
    EXPECT_NEAR(player.transform().position().x, 22.5f, 0.05f) << "placed at the receiving port";
    EXPECT_FLOAT_EQ(player.transform().localScale().x, 0.0f) << "growing only after a 0.1 s delay";
    Step(0.2);
    EXPECT_FLOAT_EQ(player.transform().localScale().x, 1.0f);
    Step(0.25);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_FALSE(images[1].second);
    EXPECT_NEAR(images[1].first - start, 1.5, 0.05) << "the image fades out from 1.5 s";
    // The event is already out when the image fades, before the wave advances, so it still carries
    // wave 2.
    EXPECT_EQ(kit.Params("CHALLENGE_NEXT_WAVE", "game_level"), std::vector<std::string>{"7"});
    EXPECT_EQ(kit.Params("CHALLENGE_NEXT_WAVE", "challenge_level"), std::vector<std::string>{"challenge-city"});
    EXPECT_EQ(kit.Params("CHALLENGE_NEXT_WAVE", "wave_game"), std::vector<std::string>{"2"});
    EXPECT_TRUE(waves.empty());
    // Completes the 2.5 s: 0.9 + 0.15 + 0.2 + 0.25 + 1.0.
    Step(1.0);
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_NEAR(waves[0].first - start, 2.5, 0.05) << "the wave advances 2.5 s after the receive";
    // The event passes the old number while the model already holds the new one, so a listener
    // must not take its argument for the current wave.
    EXPECT_EQ(waves[0].second, 2) << "the wave just left";
    EXPECT_EQ(MainModel::waveChallenge, 3);
    EXPECT_EQ(MainModel::remainPoint, 4) << "one wave fewer to go";

    // The player walks back into the port he came from, then into the open port itself: the
    // open port neither receives nor sends, so the wave advances once.
    for (Vector2 at : {Vector2{-10, 0}, Vector2{0, 0}, Vector2{-10, 0}, Vector2{20, 0}}) {
        MoveTo(player.gameObject(), at);
        Step(0.5);
    }
    // Longer than the 2.5 s a full hand-over takes, so a second one started by the last moves
    // would have advanced the wave by now.
    Step(3.0);
    EXPECT_EQ(images.size(), 2u);
    EXPECT_EQ(waves.size(), 1u);
    EXPECT_EQ(MainModel::waveChallenge, 3);
    EXPECT_EQ(MainModel::remainPoint, 4);
    // The player was put at x = 20; being sent on would have placed him 2.5 units to the right of
    // a port, at 22.5 for this one.
    EXPECT_LT(player.transform().position().x, 21.0f) << "not sent anywhere";
}

// Adds a builder for a gate that opens on the "room-clear" key.
class KeyGateTest : public TeleportsTest {
public:
    ObjectTeleportGateWithKey& Gate() {
        auto& go = Zone("gate", {0, 0}, {1, 2});
        // Kept inactive until all fields are assigned, so the gate does not become active with
        // empty references.
        go.SetActive(false);
        auto& open = engine::GameObject::Create("gate-open", &go.transform());
        auto& closed = engine::GameObject::Create("gate-closed", &go.transform());
        auto& light = engine::GameObject::Create("gate-light", &go.transform());
        auto& finish = engine::GameObject::Create("gate-finish", &go.transform());
        // Placed away from the gate's centre on purpose, so a test can tell whether the finish
        // point or the gate's own position is reported.
        finish.transform().SetPosition({0.5f, -0.5f});
        auto* gate = go.AddComponent<ObjectTeleportGateWithKey>();
        gate->m_key = "room-clear";
        gate->m_spine = &Spine(go, "object-teleport-gate");
        gate->m_onCollider = &open;
        gate->m_offCollider = &closed;
        // The exit collider is the zone's own box. The gate keeps it disabled while closed, so a
        // player standing there makes no contact with it.
        gate->m_exitCollider = go.GetComponent<engine::BoxCollider2D>();
        gate->m_light = light.AddComponent<engine::SpriteRenderer>();
        gate->m_finishPoint = &finish.transform();
        go.SetActive(true);
        return *gate;
    }
};

// Covers the player who never moves: he is already inside when the exit collider is switched on,
// and a sleeping body might not report a new contact on its own. He must be taken without stepping
// out and in again.
TEST_F(KeyGateTest, APlayerRestingInTheGateIsTakenOnceItIsFullyOpen) {
    ObjectTeleportGateWithKey& gate = Gate();
    PlacePlayer({0, 0});
    Step(3.0);  // long enough at rest for his body to fall asleep
    GameController::DoTrigger("room-clear", true);
    Step(1.0);
    ASSERT_EQ(gate.m_gateState, ObjectTeleportGateWithKey::GateState::OnLoop);
    EXPECT_EQ(hub.doorWins.size(), 1u) << "the player standing in it when it opens is taken too";
}

// Takes the gate through `Off`, `On` and `OnLoop` with the player present in each state. He is
// taken only in the last one, although he stands in the gate from the beginning.
TEST_F(KeyGateTest, KeyOpensTheGateOnceAndTheOpenGateTakesThePlayerOnlyWhenFullyOpen) {
    using GateState = ObjectTeleportGateWithKey::GateState;
    std::vector<bool> banners;
    std::vector<CameraSmoothTimeState> cameras;
    On(AutoFireController::OnShowRoomClear, [&](bool boss) { banners.push_back(boss); });
    On(GameController::onChangeCameraSmoothTimeEvent, [&](CameraSmoothTimeState s) { cameras.push_back(s); });
    ObjectTeleportGateWithKey& gate = Gate();
    Player& player = PlacePlayer({0, 0});
    Frames(2);
    EXPECT_EQ(hub.targets, std::vector<TargetType>{TargetType::Star});
    Step(0.6);
    EXPECT_FALSE(gate.m_light->gameObject().activeSelf()) << "no glow while closed";
    EXPECT_EQ(gate.m_gateState, GateState::Off);
    EXPECT_TRUE(gate.m_offCollider->activeSelf());
    EXPECT_FALSE(gate.m_onCollider->activeSelf());
    EXPECT_FALSE(gate.m_exitCollider->enabled());
    EXPECT_TRUE(hub.doorWins.empty()) << "closed: standing in it does nothing";

    GameController::DoTrigger("room-clear", false);
    GameController::DoTrigger("other-key", true);
    Frames(2);
    EXPECT_EQ(gate.m_gateState, GateState::Off) << "only its key with true opens it";

    // The second identical trigger must be swallowed, which the single banner and single camera
    // change prove. No frame runs before the checks, so the gate has to react within the call.
    GameController::DoTrigger("room-clear", true);
    GameController::DoTrigger("room-clear", true);
    EXPECT_EQ(gate.m_gateState, GateState::On);
    EXPECT_EQ(banners, std::vector<bool>{false}) << "one room-clear banner";
    EXPECT_EQ(cameras, std::vector<CameraSmoothTimeState>{CameraSmoothTimeState::ChangeRoom});
    EXPECT_TRUE(gate.m_onCollider->activeSelf());
    EXPECT_FALSE(gate.m_offCollider->activeSelf());
    Step(0.5);
    // Steps out and back in while the gate is still opening, so a fresh entry is tried as well as
    // resting inside. Neither may count yet.
    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Step(0.4);
    EXPECT_TRUE(hub.doorWins.empty()) << "not while its opening animation plays";
    EXPECT_FALSE(gate.m_light->gameObject().activeSelf());
    // Carries the time since the trigger past the end of the opening animation, which was still
    // playing after 0.5 + 0.4 s and a few frames.
    Step(0.2);
    EXPECT_EQ(gate.m_gateState, GateState::OnLoop);
    EXPECT_TRUE(gate.m_light->gameObject().activeSelf()) << "it glows";
    ASSERT_EQ(hub.doorWins.size(), 1u) << "the player in it is taken once it is fully open";
    // Both halves of the pair are the finish point {0.5, -0.5}, not the gate's centre or the
    // player's position.
    EXPECT_EQ(hub.doorWins[0], (std::pair<Vector2, Vector2>{{0.5f, -0.5f}, {0.5f, -0.5f}}));
    EXPECT_TRUE(gate.m_isDone);
    // The glow started during the previous 0.2 s step, so after this one it has had almost a full
    // second to rise.
    Step(0.75);
    EXPECT_NEAR(gate.m_light->color().a, 0.5f, 0.05f) << "up to half in 1 s";
    Step(1.0);
    EXPECT_NEAR(gate.m_light->color().a, 1.0f, 0.05f) << "then pulsing";
    // A new entry into an open gate: `m_isDone` is set by now, so no second win may be reported.
    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    EXPECT_EQ(hub.doorWins.size(), 1u) << "taken once";
}

}  // namespace
