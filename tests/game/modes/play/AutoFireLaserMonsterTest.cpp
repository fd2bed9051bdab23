/*
 * Runs a laser gunner through its cycle of idle wait, aiming and attack, and checks the lines it
 * makes along the way. Each attack event gets an entry in the laser control; a sight line appears
 * for it during aiming and later turns into a beam that hurts the player once at its peak. The
 * tests rely on one timeline counted from the gunner's activation: aiming from 2 s, attack from 3
 * s, beams near 3.1, 3.3 and 3.5 s. Make must come first in every test, since it sets up the room,
 * the player and the gunner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "AutoFireMonsterFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/modes/play/MonsterLaserControl.h"
#include "game/modes/play/MonsterLaserLine.h"
#include "game/modes/play/ObjectMonsterFireLazerWithAiming.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

/// The shipped laser gunner in the frozen world's third room, its attack given three "attack"
/// events (at 0.1, 0.3 and 0.5 s of a 0.7-s attack), the player on its left.
class AutoFireLaserMonsterTest : public AutoFireMonsterFixture {
public:
    // Both pointers refer to components of the placed gunner; they are null until Make runs and
    // are not owned here.
    ObjectMonsterFireLazerWithAiming* laser = nullptr;
    MonsterLaserControl* control = nullptr;

    void Make(Vector2 playerAt, float fadeIn, bool aiming = true) {
        AtRoom(1, 2);
        Target(playerAt);
        engine::GameObject& go = Place("auto-fire-monster-laser", {0, 0});
        // The gunner is switched off while its fade-in, aiming name and skeleton are replaced, so
        // that activation starts the cycle with the new values.
        go.SetActive(false);
        laser = go.GetComponent<ObjectMonsterFireLazerWithAiming>();
        control = laser->m_monsterLaserControl.Get();
        control->m_laserFadeInTime = fadeIn;
        // An empty aiming name makes the gunner skip the aiming second and attack straight after
        // idling.
        if (!aiming) laser->m_aimingAnim.clear();
        laser->spine->Initialize(ThreeShotSkeleton());
        go.SetActive(true);
    }

    // The "other" event at 0.2 s is a decoy: four events are in the attack, but just the three
    // named "attack" may become laser entries.
    static std::shared_ptr<const engine::SkeletonData> ThreeShotSkeleton() {
        const nlohmann::json json = {{"bones",
                                      {{{"name", "root"}},
                                       {{"name", "aim"}, {"parent", "root"}, {"x", -1.5}, {"y", 0.3}},
                                       {{"name", "bone_fire_L"}, {"parent", "root"}, {"x", -0.55}, {"y", 0.6}}}},
                                     {"animations",
                                      {{"idle", {{"duration", 1.0}}},
                                       {"aim", {{"duration", 0.5}}},
                                       {"hit", {{"duration", 0.3}}},
                                       {"dead", {{"duration", 0.9}}},
                                       {"attack",
                                        {{"duration", 0.7},
                                         {"events",
                                          {{{"name", "attack"}, {"time", 0.1}},
                                           {{"name", "other"}, {"time", 0.2}},
                                           {{"name", "attack"}, {"time", 0.3}},
                                           {{"name", "attack"}, {"time", 0.5}}}}}}}}};
        return engine::SkeletonData::FromJson(json, "laser-three-shots");
    }

    // Counts sights that have not fired yet: 3 before the attack, 2 after the first beam, 0 after
    // the third.
    int Sights() const {
        int n = 0;
        for (const auto& entry : control->laserLineInfos()) n += entry.laserLine ? 1 : 0;
        return n;
    }
    // Searches the scene and not the control's list, so it also finds a line the control has
    // already dropped from its list.
    static int ShownLines() {
        int n = 0;
        for (MonsterLaserLine* line : engine::GameObject::FindObjectsOfType<MonsterLaserLine>())
            n += line->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
    // A waiting sight is a line too, but it is left out until it is beaming.
    static std::vector<MonsterLaserLine*> Beams() {
        std::vector<MonsterLaserLine*> out;
        for (MonsterLaserLine* line : engine::GameObject::FindObjectsOfType<MonsterLaserLine>())
            if (line->beaming()) out.push_back(line);
        return out;
    }
};

// Idle 2 s, aiming 1 s, then the attack with its beams at 0.1, 0.3 and 0.5 s: the sights come
// ahead of their beams, the beams go out in event order, and the next cycle starts afresh.
TEST_F(AutoFireLaserMonsterTest, EachAttackEventFiresItsSightAsABeamInOrder) {
    Make({-6, 0}, 0.3f);
    // At 2.1 s the gunner has just begun aiming, about a second before the first beam is due.
    Step(2.1);
    EXPECT_EQ(control->laserLineInfos().size(), 3u) << "one entry per event named for the lasers";
    ASSERT_TRUE(RunUntil(1.0f, [&] { return Sights() == 3; })) << "every sight is made, whatever the fade-in";
    EXPECT_TRUE(Beams().empty());
    EXPECT_EQ(control->shootCount(), 0);
    ASSERT_TRUE(RunUntil(1.0f, [&] { return control->shootCount() == 1; }));
    EXPECT_EQ(Sights(), 2);
    // The second and third beams follow the first by 0.2 and 0.4 s, so half a second is enough for
    // both.
    ASSERT_TRUE(RunUntil(0.5f, [&] { return control->shootCount() == 3; }));
    EXPECT_EQ(Sights(), 0);
    // The attack ends near 3.7 s and the next aiming starts near 5.7 s, which this wait reaches.
    ASSERT_TRUE(RunUntil(3.0f, [&] { return control->shootCount() == 0; })) << "the next attack starts its count again";
}

TEST_F(AutoFireLaserMonsterTest, ABeamHurtsThePlayerInItsBoxOnceAtItsPeakWithTheScaledDamage) {
    Make({-6, 0}, 0.3f);
    // Stops at the step where the first beam is fired, which is still before its damage.
    ASSERT_TRUE(RunUntil(4.0f, [&] { return control->shootCount() >= 1; }));
    EXPECT_TRUE(Hurts().empty()) << "no damage before the core's peak";
    ASSERT_TRUE(RunUntil(1.0f, [] { return !Hurts().empty(); }));
    EXPECT_EQ(Hurts().front().source, "3-object-monster-laser-line");
    EXPECT_EQ(Hurts().front().hp, -16);
    // Each hit puts the player on his hurt-immune layer; back on his own layer at once, every beam
    // finds him, once.
    ASSERT_TRUE(RunUntil(2.0f, [&] {
        MainModel::currentPlayer->gameObject().layer = PLAYER_LAYER;
        // The wait ends at the first step without a beam, so it covers all three shots because
        // each beam lasts until the next one has started.
        return Beams().empty();
    }));
    EXPECT_EQ(Hurts().size(), 3u) << "one hurt per beam";
}

TEST_F(AutoFireLaserMonsterTest, APlayerWhoLeavesTheBeamBeforeItsPeakIsNotHurt) {
    Make({-6, 0}, 0.3f);
    ASSERT_TRUE(RunUntil(4.0f, [&] { return control->shootCount() >= 1; }));
    MoveTo(MainModel::currentPlayer->gameObject(), {-30, 0});
    // Two seconds also take in the second and third beams, which must miss him as well.
    Step(2.0);
    EXPECT_TRUE(Hurts().empty());
}

TEST_F(AutoFireLaserMonsterTest, WithoutAnAimingPoseTheAttackFollowsTheIdleWait) {
    Make({-6, 0}, 0.3f, false);
    // Without aiming, the events fall at 2.1, 2.3 and 2.5 s, so exactly one has fired by 2.2 s.
    // With aiming the count would still be 0.
    Step(2.2);
    EXPECT_EQ(control->shootCount(), 1) << "the attack started right after the idle wait";
}

TEST_F(AutoFireLaserMonsterTest, AKillRemovesTheWaitingSightsAndNoFurtherSightIsMade) {
    Make({-6, 0}, 0.3f);
    Step(2.1);
    ASSERT_TRUE(RunUntil(1.0f, [&] { return Sights() >= 1; }));
    laser->Hurt(100000);
    // The list is emptied within the Hurt call itself, while the line objects are given one more
    // frame to disappear.
    EXPECT_TRUE(control->laserLineInfos().empty());
    Frames(1);
    EXPECT_EQ(ShownLines(), 0) << "the waiting sights went with the gunner's death";
    // This runs past the rest of the aiming second, when the remaining sights would have been
    // made.
    Step(1.0);
    EXPECT_EQ(ShownLines(), 0) << "no sight scheduled before the death is made after it";
    EXPECT_TRUE(Hurts().empty());
}

TEST_F(AutoFireLaserMonsterTest, TheGunnerFacesThePlayerOnEitherSide) {
    Make({-6, 0}, 0.3f);
    Frames(2);
    // A positive x scale faces left, where the player starts; facing right mirrors the gunner with
    // a negative one.
    EXPECT_GT(laser->transform().localScale().x, 0.0f);
    MoveTo(MainModel::currentPlayer->gameObject(), {6, 0});
    Frames(2);
    EXPECT_LT(laser->transform().localScale().x, 0.0f);
    ASSERT_TRUE(RunUntil(5.0f, [] { return !Hurts().empty(); })) << "its beams reach him on the right too";
}

}  // namespace
