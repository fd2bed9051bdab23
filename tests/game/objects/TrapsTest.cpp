/*
 * Checks who gets hurt by the traps, by how much and under which source name, and how a saw blade
 * travels. Objects are built by hand from bare zones; where a trap has separate parts, the damage
 * is set on the trap and the part is what the player touches. MoveTo jumps a body in or out, and
 * the frames after it let the contact register.
 */
#include "KitEventLog.h"
#include "ObjectTestSupport.h"
#include "engine/anim/Tweens.h"
#include "game/objects/ObjecPillar.h"
#include "game/objects/ObjectFlax.h"
#include "game/objects/ObjectFlaxChild.h"
#include "game/objects/ObjectSaw.h"
#include "game/objects/ObjectSawChild.h"

using namespace game;
using namespace objects_test;

namespace {

/// The traps' hits as the analytics kit receives them.
class TrapsTest : public ObjectTest {
public:
    TrapsTest() { MainModel::health = 100; }

    std::vector<Hurt> Hurts() const { return m_hurts.Hurts(); }

private:
    KitEventLog m_hurts;
};

TEST_F(TrapsTest, EachTrapHurtsOnEveryEntryWithItsSourceIdentifier) {
    Player& player = PlacePlayer({50, 0});

    auto& saw = engine::GameObject::Create("saw");
    auto& blade = Zone("22-saw-blade", {0, 0}, {1, 1}, &saw.transform());
    auto* sawTrap = saw.AddComponent<ObjectSaw>();
    sawTrap->m_healthReduce = 15;
    blade.AddComponent<ObjectSawChild>()->m_object = sawTrap;

    auto& pillar = Zone("pillar-a", {10, 0}, {1, 1});
    pillar.AddComponent<ObjecPillar>()->m_healthReduce = 30;

    auto& flax = engine::GameObject::Create("flax");
    flax.transform().SetPosition({20, 0});
    flax.AddComponent<ObjectFlax>()->m_healthReduce = 10;
    // This part gets no pointer to its trap, unlike the saw blade above; as its child it still
    // deals the trap's 10.
    Zone("spikes-left", {20, 0}, {1, 1}, &flax.transform()).AddComponent<ObjectFlaxChild>();

    auto& stranger = PlaceBody("crate", "object-box", {40, 0});
    Frames(2);
    MoveTo(stranger, {0, 0});
    Frames(2);
    EXPECT_TRUE(Hurts().empty()) << "only the player is hurt";

    // The trip to x 50 and back takes him out of the blade, which makes the second visit a new
    // entry and a second hurt.
    for (Vector2 at : {Vector2{0, 0}, Vector2{50, 0}, Vector2{0, 0}, Vector2{10, 0}, Vector2{20, 0}}) {
        MoveTo(player.gameObject(), at);
        Step(1.0);  // past the player's hurt protection
    }
    EXPECT_EQ(Hurts(), (std::vector<Hurt>{{"22-saw-blade", "", -15},
                                          {"22-saw-blade", "", -15},
                                          {"32-object-pillar", "pillar-a", -30},
                                          {"16-object-flax", "spikes-left", -10}}));
    EXPECT_EQ(MainModel::health, 100 - 15 - 15 - 30 - 10);
}

TEST_F(TrapsTest, SawHurtsABodyWhoseParentIsThePlayer) {
    Player& player = PlacePlayer({50, 0});
    auto& part = Zone("player-part", {50, 0}, {0.5f, 0.5f}, &player.transform());
    // With a body of its own the part is not a collider of the player's body, so he has to be
    // found through the parent.
    part.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& saw = engine::GameObject::Create("saw");
    auto& blade = Zone("blade", {0, 5}, {1, 1}, &saw.transform());
    auto* sawTrap = saw.AddComponent<ObjectSaw>();
    blade.AddComponent<ObjectSawChild>()->m_object = sawTrap;
    Frames(2);
    MoveTo(part, {0, 5});
    Frames(2);
    ASSERT_EQ(Hurts().size(), 1u);
    EXPECT_EQ(std::get<0>(Hurts()[0]), "blade");
}

TEST_F(TrapsTest, SawBladeRunsItsPathBackAndForthOrAroundAClosedLoop) {
    struct Case {
        bool loop;
        float xAfterHalfARun;
        float xAfterOneAndAHalfRuns;
    };
    // Open: 0 -> 4, then back. Closed: 0 -> 4 -> 0 in one run.
    for (const Case c : {Case{false, 2.0f, 2.0f}, Case{true, 4.0f, 4.0f}}) {
        SCOPED_TRACE(c.loop ? "closed" : "back and forth");
        auto& saw = engine::GameObject::Create("saw");
        auto& blade = engine::GameObject::Create("blade", &saw.transform());
        auto* trap = saw.AddComponent<ObjectSaw>();
        trap->m_saw = &blade.transform();
        trap->m_isLoop = c.loop;
        trap->m_moveTime = 2;
        trap->m_path = {{0, 0, 0}, {4, 0, 0}};
        Frames(1);
        EXPECT_NEAR(blade.transform().position().x, 0.0f, 1e-3f);
        // At a steady speed the open path covers 4 in 2 s and the closed one 8. After 1 s that
        // gives x 2 and 4; after 1.5 s it gives 3 and, on the way back, 2. After 3 s the open
        // blade has gone 6 and is back at 2, the closed one 12, a lap plus 4.
        Step(1.0);
        EXPECT_NEAR(blade.transform().position().x, c.xAfterHalfARun, 0.1f);
        Step(0.5);
        const float quarter = blade.transform().position().x;
        EXPECT_NEAR(quarter, c.loop ? 2.0f : 3.0f, 0.1f);
        Step(1.5);
        EXPECT_NEAR(blade.transform().position().x, c.xAfterOneAndAHalfRuns, 0.2f);
        engine::Destroy(&saw);
        Frames(1);
        // The blade's run must end with the saw; a tween left behind would still be counted here.
        EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
    }
}

}  // namespace
