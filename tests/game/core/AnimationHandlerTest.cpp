/*
 * Checks how a character component turns state names into skeleton animations. The fixture builds
 * one object carrying the skeleton and the character, and each test fills the character's two
 * lists, enters states by hash and reads back what the skeleton's track holds. One list maps
 * states to animations, the other names the clip to play between two animations. The last test
 * leaves state entry to an Animator instead, so the calls come through the registered state
 * behaviour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/core/AnimationHandler.h"
#include "game/core/PlatformerCore.h"

using namespace game;

namespace {

// A character on the bridge: AnimationHandler is the base of the played characters.
class Character final : public AnimationHandler {
    ENGINE_COMPONENT(Character)
    bool Immortal() const override { return false; }
    bool isDead() const override { return false; }
};

// The skeleton has to be initialised before the character is given it, since the tests read its
// animation state straight away; a failed load of "player" stops the test in SetUp.
class AnimationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformerCore::RegisterComponents();  // the state behaviour by name
        auto& object = engine::GameObject::Create("character");
        spine = object.AddComponent<engine::SkeletonAnimation>();
        spine->m_skeletonDataName = "player";
        ASSERT_TRUE(spine->Initialize(true));
        handler = object.AddComponent<Character>();
        handler->m_spine = spine;
    }
    void Play(const std::string& state, int layer = 0) {
        handler->PlayAnimationForState(AnimationHandler::StringToHash(state), layer);
    }
    // Gives an empty string when nothing plays on the layer, so a cleared track differs from one
    // that is fading out, which reads "<empty>".
    std::string Track(int layer = 0) const {
        const engine::TrackEntry* entry = spine->state()->GetCurrent(layer);
        return entry ? entry->animationName() : "";
    }

    engine::Harness harness;
    engine::LogCapture log;
    engine::SkeletonAnimation* spine = nullptr;
    Character* handler = nullptr;
};

}  // namespace

TEST_F(AnimationHandlerTest, AStatePlaysItsAnimationOnTheLayersTrackAndAnUnlistedOneChangesNothing) {
    handler->m_statesAndAnimations = {{"run", {"run"}, true}, {"fire", {"fight_1_mix"}, true}};
    Play("run");
    EXPECT_EQ(Track(), "run");
    EXPECT_TRUE(spine->state()->GetCurrent(0)->loop);
    Play("fire", 1);
    EXPECT_EQ(Track(1), "fight_1_mix");
    Play("nowhere");
    EXPECT_EQ(Track(), "run");
    EXPECT_EQ(handler->GetAnimationForState(AnimationHandler::StringToHash("nowhere")), nullptr);

    // Entering the same state again replays it from the start.
    harness.Step(0.3);
    EXPECT_GT(spine->state()->GetCurrent(0)->trackTime, 0.2f);
    Play("run");
    EXPECT_FLOAT_EQ(spine->state()->GetCurrent(0)->trackTime, 0.0f);
}

TEST_F(AnimationHandlerTest, AnEmptyListFadesTheTrackOutAndSeveralArePickedAtRandomEachTime) {
    handler->m_statesAndAnimations = {
        {"run", {"run"}, true}, {"empty", {}, false}, {"mixed", {"idle", "air_off"}, true}};
    // Queued behind the running loop (0.6 s): the 0.2 s fade ends with the loop's pass.
    Play("run");
    Play("empty");
    harness.Step(0.3);
    EXPECT_EQ(Track(), "run");
    // The fade takes the last 0.2 s of the 0.6 s pass, from 0.4 s to 0.6 s: at 0.3 s the run still
    // shows, at 0.5 s the fade does, and at 0.7 s the track is clear.
    harness.Step(0.2);
    EXPECT_EQ(Track(), "<empty>") << "fading out";
    harness.Step(0.2);
    EXPECT_EQ(spine->state()->GetCurrent(0), nullptr) << "gone";

    std::set<std::string> picked;
    // With an even pick between two names, 40 draws miss one of them about twice in 2^40 runs, so
    // the random choice doesn't make the test flaky.
    for (int i = 0; i < 40; ++i) {
        Play("mixed");
        picked.insert(Track());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"idle", "air_off"}));
}

TEST_F(AnimationHandlerTest, ATransitionPlaysOnceOnlyFromItsOwnAnimationAndTheFirstPairWins) {
    handler->m_statesAndAnimations = {{"idle", {"idle"}, true}, {"run", {"run"}, true}, {"jump", {"jump_up"}, false}};
    // The pairs hold animation names, not state names: the third is keyed by "jump_up", which the
    // state "jump" plays.
    handler->m_stateTransitions = {{"run", "idle", "hit"}, {"run", "idle", "push_2"}, {"jump_up", "idle", "air_off"}};
    Play("run");
    Play("idle");
    EXPECT_EQ(Track(), "hit") << "the first pair of the list";
    EXPECT_FALSE(spine->state()->GetCurrent(0)->loop) << "whatever the entry's loop";
    harness.Step(0.5);
    EXPECT_EQ(Track(), "idle");
    EXPECT_TRUE(spine->state()->GetCurrent(0)->loop);
    Play("jump");
    EXPECT_EQ(Track(), "jump_up") << "no pair from idle to jump_up";
    Play("idle");
    EXPECT_EQ(Track(), "air_off");
    // A pair works in one direction only: run to idle is listed, idle to run is not.
    EXPECT_EQ(handler->TryGetTransition("idle", "run"), std::nullopt);
}

TEST_F(AnimationHandlerTest, TheStateBehaviourForwardsEachStateEntryOfTheAnimator) {
    handler->m_statesAndAnimations = {{"idle", {"idle"}, true}, {"hit", {"hit"}, false}, {"empty", {}, false}};
    // The Animator sits on the same object as the character, and from here no test code calls
    // Play.
    auto* animator = handler->gameObject().AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->SetController("player"));
    harness.Frames(2);
    EXPECT_EQ(Track(), "idle") << "the default state entered";
    animator->SetTrigger("Hit");
    harness.Frames(2);
    EXPECT_EQ(Track(), "hit");
    harness.Step(0.6);
    EXPECT_EQ(Track(), "idle") << "back through the hit state's exit";
}
