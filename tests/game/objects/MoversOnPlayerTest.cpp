/*
 * Puts the shipped player on shipped moving objects and checks that he is carried, handed on and
 * let go. The first test runs one script over a table of movers: a row knows how to place its
 * mover and how to start it, and the shared loop stands the player on it, compares both
 * displacements and then takes him away. The second test leads a single player through a pair of
 * ports and then a keyed gate, reading the outcome from his position and from the door wins in the
 * hub log.
 */
#include "ShippedPlayerSupport.h"
#include "game/objects/MovingPlatform.h"
#include "game/objects/ObjectElevatorPath.h"
#include "game/objects/ObjectIsland.h"
#include "game/objects/ObjectTeleportGateWithKey.h"
#include "game/objects/ObjectTransferPort.h"
#include "game/objects/PlatformCatcher.h"

using namespace game;
using namespace objects_test;

namespace {

/// The shipped movers under the shipped player, on real physics with gravity.
class MoversOnPlayerTest : public ShippedPlayerTest {};

TEST_F(MoversOnPlayerTest, ThePlayerStandingOnAShippedMoverRidesItAndIsPutBackWhenHeLeaves) {
    struct Case {
        const char* what;
        std::function<engine::GameObject&()> place;
        std::function<void(engine::GameObject&)> start;
        Vector2 travel;
    };
    const std::vector<Case> cases = {
        {"island",
         [] {
             engine::GameObject& go = Place("island", {0, 3});
             // A point holds its place, the time of its leg and the pause before that leg. The 1.2
             // s pause outlasts the 0.5 s in which the player settles, and the 2 s leg then ends
             // at x = 6 about when the loop's 0.5 s and 2.6 s have passed.
             go.GetComponent<ObjectIsland>()->paths = {{{0, 3}, 2.0f, 1.2f}, {{6, 3}, 2.0f, 0.5f}};
             // A plain return of go would make the lambda's result a GameObject by value; the
             // wrapper converts to the reference that the field's signature asks for.
             return std::ref(go);
         },
         [](engine::GameObject&) {},
         {6, 0}},
        {"path platform",
         [] {
             engine::GameObject& go = Place("elevator-path", {0, 3});
             auto* path = go.GetComponent<ObjectElevatorPath>();
             path->m_key = "ride";
             path->m_moveTime = 2;
             path->m_path = {{0, 3, 0}, {6, 3, 0}};
             return std::ref(go);
         },
         [](engine::GameObject&) { GameController::DoTrigger("ride", true); },
         {6, 0}},
        {"platform with a catcher",
         [] {
             // Its nodes are taken where it wakes: it wakes in place, as in a level.
             auto& holder = engine::GameObject::Create("holder");
             holder.transform().SetPosition({0, 3});
             engine::GameObject& go =
                 *engine::AssetCatalog::Main().Instantiate("platform-catcher", &holder.transform());
             auto* platform = go.GetComponent<MovingPlatform>();
             platform->platformType = MovingPlatform::MovingPlatformType::Elevator;
             // Without autoplay the platform waits for the MoveForward call in the row's start
             // function, after the starting positions are taken.
             platform->autoPlay = false;
             return std::ref(go);
         },
         [](engine::GameObject& go) { go.GetComponent<MovingPlatform>()->MoveForward(); },
         {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& mover = c.place();
        Player& player = SpawnPlayer(-10);
        // The movers stand at y = 3, so he is set down 1.2 above their centre and gravity does the
        // landing.
        Put(player, {mover.transform().position().x, 4.2f});
        Step(0.5);
        ASSERT_EQ(player.transform().parent(), &mover.transform()) << "standing on it";
        const Vector3 from = player.transform().position();
        const Vector3 moverFrom = mover.transform().position();
        c.start(mover);
        Step(2.6);
        const Vector3 moved = mover.transform().position() - moverFrom;
        // Each row travels along one axis, so the sum of both parts is the distance: 6 for {6, 0},
        // 3 for {0, 3}.
        EXPECT_NEAR(std::abs(moved.x) + std::abs(moved.y), std::abs(c.travel.x) + std::abs(c.travel.y), 0.3f)
            << "the mover went its way";
        // Compared with what the mover really did, not with the table, so the tolerance of the
        // check above is not added to this one.
        EXPECT_NEAR(player.transform().position().x - from.x, moved.x, 0.3f) << "the rider with it";
        EXPECT_NEAR(player.transform().position().y - from.y, moved.y, 0.3f);
        Put(player, {-20, GROUND_TOP + 0.7f});
        Step(0.2);
        EXPECT_EQ(player.transform().parent(), player.parent.Get()) << "put back when he leaves";
        EXPECT_EQ(player.transform().localScale().y, 1.0f);
        engine::Destroy(&mover);
        engine::Destroy(&player.gameObject());
        // The next row uses the same spot around x = 0, so the destroyed pair must be gone before
        // it is set up.
        Frames(1);
    }
}

}  // namespace

namespace {

TEST_F(MoversOnPlayerTest, ShippedWavePortalsAndKeyGateHandTheShippedPlayerOn) {
    engine::GameObject& from = Place("transfer-port", {0, 1});
    engine::GameObject& to = Place("transfer-port", {20, 1});
    // The ports are paired by equal keys: the public key of the sender names the private key of
    // the receiver.
    from.GetComponent<ObjectTransferPort>()->m_publicKey = "wave-2";
    to.GetComponent<ObjectTransferPort>()->m_privateKey = "wave-2";
    engine::GameObject& gate = Place("teleport-gate-key", {30, 1.3f});
    gate.GetComponent<ObjectTeleportGateWithKey>()->m_key = "room-1";
    Player& player = SpawnPlayer(-10);

    Put(player, {0, GROUND_TOP + 0.7f});
    Step(1.3);
    // He must appear at about x = 21.7, which is 1.7 to the right of the receiving port at 20.
    EXPECT_NEAR(player.transform().position().x, 21.3f + 0.4f, 0.3f) << "out beside the receiving port";
    EXPECT_FLOAT_EQ(player.transform().localScale().y, 1.0f);
    EXPECT_TRUE(to.GetComponent<ObjectTransferPort>()->m_opened);

    GameController::DoTrigger("room-1", true);
    // The gate gets 1.2 s after its key is raised before he is put into it.
    Step(1.2);
    Put(player, {30, GROUND_TOP + 0.7f});
    Frames(3);
    ASSERT_EQ(hub.doorWins.size(), 1u) << "the open gate sends him to its finish point";
    EXPECT_NEAR(hub.doorWins[0].first.x, 30.0f, 0.01f);
    EXPECT_NEAR(hub.doorWins[0].first.y, 0.7f, 0.01f);
}

}  // namespace
