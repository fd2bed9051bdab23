/*
 * Plays the traps against the spawned player in a running scene and checks timing, damage, sound
 * and clean-up. A test places a trap, spawns the player off to the left when it needs him, and
 * moves him in with Put, so the contact begins at a known moment. Frames and Step advance time by
 * a set amount, and RunUntil covers waits that end with an event. Hurts and camera shakes pile up
 * for the whole test, so looped cases that count hurts note the count first.
 */
#include "KitEventLog.h"
#include "ShippedPlayerSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EffectDead.h"
#include "game/objects/ObjectFan.h"
#include "game/objects/ObjectFlax.h"
#include "game/objects/ObjectFlaxFall.h"
#include "game/objects/ObjectLaser.h"
#include "game/objects/ObjectMace.h"
#include "game/objects/ObjectSaw.h"
#include "game/objects/ObjectSprings.h"

using namespace game;
using namespace objects_test;

namespace {

/// The shipped traps and the shipped player, with his hurts as the analytics kit gets them.
class TrapsOnPlayerTest : public ShippedPlayerTest {
public:
    TrapsOnPlayerTest() {
        On(GameController::shakeCameraEvent, [this] { shakes.push_back(engine::Time::time); });
    }

    std::vector<Hurt> Hurts() const { return m_hurts.Hurts(); }
    /// Runs frames until `done` or `seconds` pass; the time it took.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each frame, so one that already holds runs no frames and
        // returns 0. Running out of time is no failure here; a caller that cares must check the
        // condition again or look at the returned time.
        const double start = engine::Time::time;
        while (!done() && engine::Time::time - start < seconds) Frames(1);
        return engine::Time::time - start;
    }

    std::vector<double> shakes;

private:
    KitEventLog m_hurts;
};

// Reads track 0. A null spine, a missing state or an empty track all give an empty string, so a
// check against a name fails with a message instead of a crash.
std::string TrackName(engine::SkeletonAnimation* spine) {
    engine::TrackEntry* entry = spine && spine->state() ? spine->state()->GetCurrent(0) : nullptr;
    return entry ? entry->animation().name() : "";
}

// One full cycle takes 8 s: 2 s of warning at rest height, 2 s of drop, 2 s on the ground and 2 s
// of rising. The checks sit close to these borders, at 1.9 and 2.1 s, on landing near 4 s, at
// about 5.9 s and at 8 s.
TEST_F(TrapsOnPlayerTest, MaceWarnsDropsShakesWaitsRisesAndGoesAgainWhileThePlayerStaysUnderIt) {
    engine::GameObject& object = Place("mace", {0, 6});
    auto* mace = object.GetComponent<ObjectMace>();
    Player& player = SpawnPlayer(-10);
    ASSERT_NEAR(mace->m_endPos.y, GROUND_TOP, 0.01f) << "it lands where its ray meets the ground";
    EXPECT_TRUE(mace->m_stop);
    EXPECT_EQ(TrackName(mace->m_spine.Get()), "idle");

    Put(player, {0, GROUND_TOP + 0.7f});
    // The clock starts after these two frames, which let the mace notice the player; the 0.1 s
    // tolerances below absorb the difference.
    Frames(2);
    const double start = engine::Time::time;
    EXPECT_EQ(TrackName(mace->m_spine.Get()), "rung");
    Step(1.9);
    EXPECT_NEAR(mace->m_body->position().y, 5.5f, 1e-3f) << "the warning lasts 2 s";
    EXPECT_TRUE(Hurts().empty());
    Step(0.2);
    EXPECT_EQ(TrackName(mace->m_spine.Get()), "idle");
    EXPECT_NE(Playing("object-door-switch"), nullptr) << "the chain runs";

    RunUntil([&] { return !shakes.empty(); }, 3.0);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_NEAR(shakes[0] - start, 4.0, 0.1) << "2 s warning, 2 s drop, a shake on landing";
    EXPECT_NEAR(mace->m_body->position().y, GROUND_TOP, 0.01f);
    EXPECT_NE(Playing("object-mace"), nullptr);
    EXPECT_EQ(Playing("object-door-switch"), nullptr);
    ASSERT_EQ(Hurts().size(), 1u);
    EXPECT_EQ(Hurts()[0], (Hurt{"mace-head", "", -20})) << "the head's own name, the mace's amount";

    Step(1.9);
    EXPECT_NEAR(mace->m_body->position().y, GROUND_TOP, 0.01f) << "2 s on the ground";
    // He is set under the mace again, wherever the hit has left him, because the new warning at
    // the end of the rise needs him inside.
    Put(player, {0, GROUND_TOP + 0.7f});
    const double rising = RunUntil([&] { return !mace->m_stop && TrackName(mace->m_spine.Get()) == "rung"; }, 3.0);
    EXPECT_NEAR(engine::Time::time - start, 8.0, 0.1) << "a new warning as soon as it is back, the player inside";
    EXPECT_GT(rising, 1.5);
    EXPECT_NEAR(mace->m_body->position().y, 5.5f, 0.01f);
}

TEST_F(TrapsOnPlayerTest, MaceLeftDuringItsDropLandsWithoutAShakeAndRestsAfterRising) {
    engine::GameObject& object = Place("mace", {0, 6});
    auto* mace = object.GetComponent<ObjectMace>();
    Player& player = SpawnPlayer(-10);
    Put(player, {0, GROUND_TOP + 0.7f});
    Frames(2);
    // At 2.5 s the mace is past its warning and a quarter of the way through the drop time, so the
    // player's leaving no longer holds it back.
    Step(2.5);
    Put(player, {-10, GROUND_TOP + 0.7f});
    Step(2.0);
    EXPECT_NEAR(mace->m_body->position().y, GROUND_TOP, 0.01f);
    EXPECT_TRUE(shakes.empty()) << "nobody under it when it lands";
    // Now 8.7 s in, past the 8 s at which a new warning would have begun; with nobody below, the
    // mace stops instead.
    Step(4.2);
    EXPECT_TRUE(mace->m_stop);
    EXPECT_EQ(TrackName(mace->m_spine.Get()), "idle");
    EXPECT_NEAR(mace->m_body->position().y, 5.5f, 0.01f);
    EXPECT_TRUE(Hurts().empty());
}

TEST_F(TrapsOnPlayerTest, LaserBeamTakesAllRemainingHealthOnceAndStopsAtWhatItHits) {
    engine::GameObject& object = Place("laser", {0, 1});
    object.name = "laser-7";
    auto* laser = object.GetComponent<ObjectLaser>();
    // Rotation and switching are both shut off, so the beam keeps pointing along x and stays on.
    laser->m_lockRotate = true;
    laser->m_switchState = ObjectLaser::SwitchTime::None;
    Player& player = SpawnPlayer(-10);
    auto* beam = laser->m_lines[0].Get();
    EXPECT_FLOAT_EQ(beam->size().x, ObjectLaser::NO_HIT_LENGTH) << "nothing in its way";

    MainModel::health = 70;
    Put(player, {6, GROUND_TOP + 0.7f});
    RunUntil([&] { return !Hurts().empty(); }, 0.5);
    // The beam meets the player's left edge and starts 0.5 to the right of the laser's origin at x
    // 0, so an edge at 5.7 would mean a length of 5.2.
    const float surface = player.GetComponent<engine::Collider2D>()->bounds().min().x;
    EXPECT_NEAR(beam->size().x, surface - 0.5f, 0.05f) << "from its muzzle to the player";
    engine::GameObject* spark = laser->m_listEff[0].Get();
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_NEAR(spark->transform().position().x, surface, 0.05f);
    Step(0.5);
    EXPECT_EQ(Hurts(), (std::vector<Hurt>{{"70-object-laser", "laser-7", -70}}))
        << "all of it at once, under the laser's name; later frames find nothing left to take";
    EXPECT_EQ(MainModel::health, 0);
}

TEST_F(TrapsOnPlayerTest, LaserSwitchesOnlyWhenItsTimesAllowAndItsKeyTogglesIt) {
    using S = ObjectLaser::SwitchTime;
    using State = ObjectLaser::State;
    // One laser setup with the states expected of it; a time of -1 or 0 stands for one that is not
    // given.
    struct Case {
        const char* what;
        S mode;
        float every, on, off;
        // The mode left after the first frame. A mode that lacks a time it needs turns into None,
        // and the laser then simply stays on.
        S kept;
        std::vector<std::pair<double, State>> timeline;  // seconds after the first frame
    };
    // In the cases that switch, the samples lie 0.1 s either side of a change. With 1 s on and 0.5
    // s off the laser goes off at 1.0, on at 1.5 and off at 2.5 s; with 0.7 s for auto it changes
    // at 0.7 and 1.4 s.
    const std::vector<Case> cases = {
        {"time with only the on time", S::Time, -1, 1, -1, S::None, {{0.5, State::On}, {3.0, State::On}}},
        {"time with both",
         S::Time,
         -1,
         1,
         0.5f,
         S::Time,
         {{0.9, State::On},
          {1.1, State::Off},
          {1.4, State::Off},
          {1.6, State::On},
          {2.4, State::On},
          {2.6, State::Off}}},
        {"auto", S::Auto, 0.7f, -1, -1, S::Auto, {{0.6, State::On}, {0.8, State::Off}, {1.5, State::On}}},
        {"auto without its time", S::Auto, 0, 5, 5, S::None, {{6.0, State::On}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = Place("laser", {0, 20});
        auto* laser = object.GetComponent<ObjectLaser>();
        laser->m_switchState = c.mode;
        laser->m_timeSwitchState = c.every;
        laser->m_timeStateOn = c.on;
        laser->m_timeStateOff = c.off;
        Frames(1);
        const double start = engine::Time::time;
        EXPECT_EQ(laser->m_switchState, c.kept);
        for (const auto& [at, state] : c.timeline) {
            // Steps only the time still missing up to the sample, so frame rounding does not add
            // up along the timeline.
            Step(at - (engine::Time::time - start));
            EXPECT_EQ(laser->m_currentState, state) << "at " << at << " s";
        }
        engine::Destroy(&object);
        Frames(1);
    }

    engine::GameObject& object = Place("laser", {0, 20});
    auto* laser = object.GetComponent<ObjectLaser>();
    laser->m_switchState = S::None;
    laser->m_lockRotate = true;
    laser->m_keyTrigger = "laser-key";
    Frames(1);
    auto* beam = laser->m_lines[0].Get();
    GameController::DoTrigger("laser-key", true);
    EXPECT_FALSE(laser->m_isActiveLaser());
    Step(0.3);
    EXPECT_FLOAT_EQ(beam->color().a, 0.0f) << "faded out in 0.2 s";
    EXPECT_FALSE(beam->enabled()) << "no beam is drawn";
    EXPECT_FALSE(laser->m_listEff[0]->activeSelf());
    // Had the foreign key counted too, the two calls would cancel out and leave the laser off.
    GameController::DoTrigger("other-key", true);
    GameController::DoTrigger("laser-key", false);
    EXPECT_TRUE(laser->m_isActiveLaser()) << "toggled back whatever the state";
    Step(0.3);
    EXPECT_FLOAT_EQ(beam->color().a, 1.0f);
    EXPECT_TRUE(beam->enabled());
    EXPECT_FLOAT_EQ(beam->size().x, ObjectLaser::NO_HIT_LENGTH);
}

// Touching the column under the spike arms it; it then waits about 0.3 s, turns from kinematic to
// dynamic and falls. Leaving after the touch does not call the drop off, it only changes what the
// spike hits.
TEST_F(TrapsOnPlayerTest, FallingSpikeDropsAfterItsDelayAndShattersOnWhatItTouchesFirst) {
    struct Case {
        const char* what;
        bool stays;
    };
    for (const Case c : {Case{"the player stays under it", true}, Case{"the player runs on", false}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = Place("flax-fall", {0, 5});
        engine::Ref<engine::GameObject> alive(object);
        auto* spike = object.GetComponent<ObjectFlaxFall>();
        Player& player = SpawnPlayer(-10);
        // The log keeps the hurts of the earlier case, so only those past this count belong to
        // this one.
        const size_t hurtsBefore = Hurts().size();
        auto* column = spike->m_bodyBox.Get();
        EXPECT_NEAR(column->size().y, 5.0f, 0.01f) << "the column reaches the ground";
        // An offset of minus half the length hangs the 5 long box from the spike at y 5 down to y
        // 0.
        EXPECT_NEAR(column->offset().y, -2.5f, 0.01f);
        EXPECT_FALSE(spike->IsFall());

        Put(player, {0, GROUND_TOP + 0.7f});
        Frames(2);
        EXPECT_TRUE(spike->IsFall());
        EXPECT_FALSE(column->enabled());
        if (!c.stays) Put(player, {-10, GROUND_TOP + 0.7f});
        Step(0.25);
        EXPECT_EQ(spike->m_bodyRigid->bodyType(), engine::RigidbodyType2D::Kinematic) << "still waiting";
        Step(0.1);
        EXPECT_EQ(spike->m_bodyRigid->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_NE(Playing("flax_fall"), nullptr);
        RunUntil([&] { return !alive; }, 3.0);
        EXPECT_FALSE(alive) << "shattered";
        EXPECT_NE(Playing("flax_impact"), nullptr);
        const std::vector<Hurt> expected =
            c.stays ? std::vector<Hurt>{{"flax-fall-tip", "", -20}} : std::vector<Hurt>{};
        // Hurts returns a new vector by value, so both iterators must come from this one copy.
        const std::vector<Hurt> all = Hurts();
        EXPECT_EQ(std::vector<Hurt>(all.begin() + static_cast<long>(hurtsBefore), all.end()), expected);
        int shatters = 0;
        for (auto* effect : engine::GameObject::FindObjectsOfType<EffectDead>()) {
            shatters += effect->transform().parent() == nullptr;
        }
        EXPECT_EQ(shatters, 1) << "one shatter effect, at the scene root";
        engine::Destroy(&player.gameObject());
        MainModel::health = 100;
        Step(3.0);  // the shatter effect plays out
    }
}

// Touching one spring marks both as in use, which keeps the neighbour from adding a second
// impulse. In the second case the player is put at 0.6, halfway between the springs at 0 and 1.2.
TEST_F(TrapsOnPlayerTest, SpringsThrowThePlayerOnceUntilHeLeavesOne) {
    struct Case {
        const char* what;
        float x;
    };
    std::vector<float> launches;
    for (const Case c : {Case{"on one spring", 0.0f}, Case{"straddling two springs", 0.6f}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject& a = Place("springs", {0, GROUND_TOP});
        engine::GameObject& b = Place("springs", {1.2f, GROUND_TOP});
        Player& player = SpawnPlayer(-10);
        auto* body = player.GetComponent<engine::Rigidbody2D>();
        int sounds = 0;
        bool bothInUse = false;
        Put(player, {c.x, GROUND_TOP + 0.7f});
        float fastest = 0.0f;
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            fastest = std::max(fastest, body->velocity().y);
            const std::vector<std::string> clips = PlayingClips();
            // Keeps the highest number of clips playing at the same time, so both springs sounding
            // together would give 2.
            sounds = std::max<int>(sounds, static_cast<int>(std::count(clips.begin(), clips.end(), "object-loxo")));
            // Sampled in the second frame, while he is still on the spring; once he is off, the
            // flags are cleared again.
            if (sounds > 0 && i == 1) {
                bothInUse = a.GetComponent<ObjectSprings>()->m_collid && b.GetComponent<ObjectSprings>()->m_collid;
            }
        }
        launches.push_back(fastest);
        EXPECT_GT(fastest, 5.0f) << "thrown up";
        EXPECT_EQ(sounds, 1) << "one spring sounds";
        EXPECT_TRUE(bothInUse) << "every spring is in use while he is on one";
        EXPECT_GT(player.transform().position().y, GROUND_TOP + 2.0f);
        EXPECT_FALSE(a.GetComponent<ObjectSprings>()->m_collid) << "leaving re-arms them all";
        EXPECT_FALSE(b.GetComponent<ObjectSprings>()->m_collid);
        engine::Destroy(&a);
        engine::Destroy(&b);
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
    EXPECT_NEAR(launches[1], launches[0], 0.5f) << "a second spring gives no second impulse";
}

TEST_F(TrapsOnPlayerTest, FanLiftsTheGroundedPlayerThroughItsWind) {
    engine::GameObject& fan = Place("fan", {0, GROUND_TOP});
    auto* device = fan.GetComponent<ObjectFan>();
    Player& player = SpawnPlayer(-5);
    Step(0.5);
    ASSERT_TRUE(player.controller()->isGrounded);
    const float standing = player.transform().position().y;
    int jumps = 0;
    On(player.controller()->jumpEvent, [&jumps](int) { ++jumps; });
    // He enters the wind at standing height, still grounded, so the jump counted below comes from
    // the wind.
    Put(player, {0, standing});
    Frames(2);
    EXPECT_EQ(jumps, 1) << "the wind makes the grounded player airborne";
    Step(1.5);
    EXPECT_GT(player.transform().position().y, standing + 2.0f) << "lifted by the wind";
    EXPECT_LT(player.transform().position().y, device->m_height + 2.0f) << "floating at the wind's top";

    // With height 10 the collider is 10 tall and centred at 5, so it spans 0 to 10 from the fan's
    // base, and the effector's surface lies 1 above its top.
    device->m_height = 10;
    device->UpdateHeight();
    EXPECT_EQ(device->m_collider->size().y, 10.0f);
    EXPECT_EQ(device->m_collider->offset(), Vector2(0, 5));
    EXPECT_FLOAT_EQ(device->m_wind->localScale().y, 1.2f);
    EXPECT_FLOAT_EQ(device->m_effector->surfaceLevel(), 11.0f);
}

TEST_F(TrapsOnPlayerTest, SpikeBedHurtsAndPushesThePlayerOffTowardTheSideHeStandsOn) {
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "left half" : "right half");
        engine::GameObject& bed = Place("flax", {0, GROUND_TOP + 0.3f});
        const float halfWidth = bed.GetComponent<ObjectFlax>()->m_width / 2.0f;
        Player& player = SpawnPlayer(-10);
        const size_t before = Hurts().size();
        Put(player, {side * 1.25f, GROUND_TOP + 0.7f});
        Step(1.5);
        EXPECT_EQ(Hurts().size(), before + 1) << "one hit on the way off";
        // Multiplying by side mirrors the left case, so x -4 becomes 4 and one pair of bounds
        // serves both directions.
        EXPECT_GT(player.transform().position().x * side, halfWidth + 0.4f) << "clear of the bed on his side";
        EXPECT_LT(player.transform().position().x * side, halfWidth + 6.0f) << "pushed off, not flung away";
        engine::Destroy(&bed);
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
}

TEST_F(TrapsOnPlayerTest, SpikeBedFitsItsHalvesPictureAndPushToItsFields) {
    for (const char* address : {"flax", "flax-short"}) {
        SCOPED_TRACE(address);
        auto* bed = Place(address, {0, 10}).GetComponent<ObjectFlax>();
        ASSERT_TRUE(bed && bed->m_left && bed->m_right && bed->m_item);
        struct Half {
            engine::BoxCollider2D* box;
            float sign;
            float angle;
        };
        const Half halves[] = {{bed->m_left.Get(), -1.0f, 180.0f}, {bed->m_right.Get(), 1.0f, 0.0f}};
        // For width 8 each box is 4 wide with its centre at -2 or 2, so the halves meet in the
        // middle and cover -4 to 4.
        auto expectFitted = [&](float width, float force) {
            for (const Half& half : halves) {
                EXPECT_FLOAT_EQ(half.box->size().x, width / 2.0f);
                EXPECT_FLOAT_EQ(half.box->transform().localPosition().x, half.sign * width / 4.0f);
                const auto* push = half.box->GetComponent<engine::AreaEffector2D>();
                // A failing ASSERT returns from the lambda only, which is enough to avoid the null
                // dereference below; the test body goes on.
                ASSERT_NE(push, nullptr);
                EXPECT_TRUE(half.box->usedByEffector());
                EXPECT_FLOAT_EQ(push->forceMagnitude(), force);
                EXPECT_FLOAT_EQ(push->forceAngle(), half.angle) << "each half pushes toward its own side";
            }
            EXPECT_FLOAT_EQ(bed->m_item->size().x, width);
        };
        SCOPED_TRACE("as shipped");
        expectFitted(bed->m_width, static_cast<float>(bed->m_forceMagnitude));
        bed->m_width = 8;
        bed->m_forceMagnitude = 500;
        bed->ResizeWidth();
        bed->UpdateForce();
        SCOPED_TRACE("refitted");
        expectFitted(8, 500);
    }
}

TEST_F(TrapsOnPlayerTest, SawBuzzesOnItsBladeUntilItIsDestroyed) {
    engine::GameObject& saw = Place("saw", {3, 2});
    Frames(1);
    engine::AudioSource* buzz = Playing("object-saw");
    ASSERT_NE(buzz, nullptr);
    EXPECT_TRUE(buzz->loop);
    // Parented to the blade with no offset, the sound moves along with it and ends when the saw is
    // destroyed.
    EXPECT_EQ(buzz->transform().parent(), saw.GetComponent<ObjectSaw>()->m_saw.Get()) << "it rides the blade";
    EXPECT_EQ(buzz->transform().localPosition(), Vector3::zero());
    engine::Destroy(&saw);
    Frames(1);
    EXPECT_EQ(Playing("object-saw"), nullptr);
}

}  // namespace
