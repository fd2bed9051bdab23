/*
 * Checks how a wave follows the deaths of its members, what it asks of the hubs once it is
 * cleared, and how the progress bar repaints its markers. The waves are built by hand, without a
 * level: a group object holds the wave, its exit and its members, and a frame has to run before
 * the wave has counted them. A death matters only to the wave whose number is in
 * MainModel::waveChallenge, so tests set that number before they kill. Requests to the hubs end up
 * in the fixture's vectors, where the tests compare them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/frame/FrameFixture.h"
#include "game/frame/MainModel.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/play/ProgressBar.h"
#include "game/modes/play/WaveChallenge.h"

using namespace game;
using engine::GameObject;

namespace {

/// Waves of plain damageable members, with what the waves ask of the hubs recorded.
class WaveChallengeTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Wave 1 is current from the start; a test that kills in another wave has to change this
        // first.
        MainModel::waveChallenge = 1;
        ChallengeController::onSlowMotionEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                           std::function<void(float, GameConstant::GameCallback)>(
                                                               [this](float seconds, GameConstant::GameCallback cb) {
                                                                   slowMotions.push_back(seconds);
                                                                   // The callback is kept, not run, so a test can look
                                                                   // at the state before the slow motion ends and then
                                                                   // end it by calling afterSlowMotion itself.
                                                                   afterSlowMotion = std::move(cb);
                                                               }));
        ChallengeController::updateCameraEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(engine::Vector3)>([this](engine::Vector3 at) { lookedAt.push_back(at); }));
        GameController::updatePointEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(int, std::optional<engine::Vector3>, int)>(
                [this](int remain, std::optional<engine::Vector3>, int) { remains.push_back(remain); }));
        GameController::triggerEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(const std::string&, bool)>([this](const std::string& key, bool on) {
                // Only keys being raised are recorded; a key that is lowered leaves no trace.
                if (on) keys.push_back(key);
            }));
    }
    void TearDown() override {
        ChallengeController::onSlowMotionEvent.Clear();
        ChallengeController::updateCameraEvent.Clear();
        GameController::updatePointEvent.Clear();
        GameController::triggerEvent.Clear();
        FrameFixture::TearDown();
    }

    // Builds a group whose first child is the exit and whose later children are the members. The
    // exit carries no ObjectBase and is not counted, so Wave(1, 3) has a member count of 3.
    WaveChallenge& Wave(int number, int members, bool end = false) {
        GameObject& group = GameObject::Create("wave-" + std::to_string(number));
        auto* wave = group.AddComponent<WaveChallenge>();
        wave->m_wave = number;
        wave->m_isEndWave = end;
        wave->m_keyDoorHome = "home";
        GameObject& exit = GameObject::Create("exit", &group.transform());
        // Each wave number gets its own x, so a recorded camera target tells whose exit it was:
        // wave 1 has 12 + 1 = 13.
        exit.transform().SetPosition({12.0f + number, 1.0f, 0.0f});
        wave->m_outDoorNextWave = exit.transform();
        for (int i = 0; i < members; ++i) Member(group, "monster-" + std::to_string(i));
        return *wave;
    }
    static ObjectBase& Member(GameObject& parent, const std::string& name) {
        GameObject& monster = GameObject::Create(name, &parent.transform());
        auto* base = monster.AddComponent<ObjectBase>();
        base->health = 10;
        return *base;
    }
    // Child 0 is the exit, hence the + 1. The index is a position among the children, so it holds
    // only while dead members stay under the group.
    static ObjectBase& MemberOf(WaveChallenge& wave, int index) {
        return *wave.transform().GetChild(index + 1)->GetComponent<ObjectBase>();
    }
    /// The member loses all its health and runs the death step of the damageable base.
    static void Kill(ObjectBase& member) {
        // The health goes first, so a recount during the death step already finds this member
        // dead.
        member.Hurt(member.health);
        member.Dead();
    }

    std::vector<float> slowMotions;
    GameConstant::GameCallback afterSlowMotion;
    std::vector<engine::Vector3> lookedAt;
    std::vector<int> remains;
    std::vector<std::string> keys;
};

// Kills announced while another wave is current leave this one alone, and the next kill of its
// own counts every member that died meanwhile: the wave is cleared, never stuck.
TEST_F(WaveChallengeTest, EveryRecountDropsEveryDeadMember) {
    WaveChallenge& first = Wave(1, 3);
    m_harness->Frames(1);
    ASSERT_EQ(first.memberCount(), 3u);

    MainModel::waveChallenge = 2;
    Kill(MemberOf(first, 0));
    Kill(MemberOf(first, 1));
    EXPECT_EQ(first.memberCount(), 3u) << "deaths announced for another wave change nothing";

    MainModel::waveChallenge = 1;
    Kill(MemberOf(first, 2));
    // The count goes from 3 straight to 0. Taking off only the member just killed would leave 2
    // that can never die again, and the wave would not clear.
    EXPECT_EQ(first.memberCount(), 0u);
    EXPECT_TRUE(first.cleared());
    // Three deaths, but one clearing: the list holds a single slow motion.
    EXPECT_EQ(slowMotions, std::vector<float>{WaveChallenge::SLOW_MOTION_SECONDS});
}

TEST_F(WaveChallengeTest, AClearedWaveSlowsTheGameThenLooksAtItsWayOut) {
    WaveChallenge& first = Wave(1, 1);
    m_harness->Frames(1);
    Kill(MemberOf(first, 0));
    ASSERT_TRUE(afterSlowMotion);
    EXPECT_TRUE(lookedAt.empty()) << "the camera waits for the end of the slow motion";
    afterSlowMotion();
    ASSERT_EQ(lookedAt.size(), 1u);
    // The exit of wave 1, at 12 + 1.
    EXPECT_EQ(lookedAt[0].x, 13.0f);
    EXPECT_TRUE(remains.empty()) << "only the last wave clears the points";
    EXPECT_TRUE(keys.empty());
}

TEST_F(WaveChallengeTest, TheEndWaveClearsThePointsAndOpensTheWayHome) {
    WaveChallenge& last = Wave(3, 1, true);
    m_harness->Frames(1);
    // Without this wave 1 would still be current and the kill would not count for wave 3.
    MainModel::waveChallenge = 3;
    MainModel::remainPoint = 1;
    Kill(MemberOf(last, 0));
    // The points and the key for the way home come at once, before the slow motion's callback has
    // run; looking at the exit is the step that waits for it.
    EXPECT_EQ(remains, std::vector<int>{0});
    EXPECT_EQ(keys, std::vector<std::string>{"home"});
    ASSERT_TRUE(afterSlowMotion);
    afterSlowMotion();
    EXPECT_TRUE(lookedAt.empty()) << "there is no way on after the end wave";
}

// A member not switched on yet has no health yet, and is not dead; one that is gone is.
TEST_F(WaveChallengeTest, AMemberWaitingToAppearIsAliveAndAGoneOneIsDead) {
    // Built with no members of its own, because the three below each need a different state.
    WaveChallenge& first = Wave(1, 0);
    GameObject& waiting = GameObject::Create("later", &first.transform());
    // Switched off before the component is added, so the base is never active until the test turns
    // it on.
    waiting.SetActive(false);
    ObjectBase& later = *waiting.AddComponent<ObjectBase>();
    later.health = 10;
    ObjectBase& gone = Member(first.gameObject(), "gone");
    ObjectBase& killed = Member(first.gameObject(), "killed");
    m_harness->Frames(1);
    ASSERT_EQ(first.memberCount(), 3u);
    // Destroyed without a death step, so nothing announces it. The next kill brings the recount
    // that drops both: 3 - 1 gone - 1 killed = 1.
    engine::DestroyImmediate(&gone.gameObject());
    Kill(killed);
    EXPECT_EQ(first.memberCount(), 1u) << "only the waiting member is left";
    EXPECT_FALSE(first.cleared());
    // Switched on before the kill, so that this time it dies as a member that has appeared.
    later.gameObject().SetActive(true);
    Kill(later);
    EXPECT_TRUE(first.cleared());
}

TEST_F(WaveChallengeTest, OffspringJoinTheWaveOfTheMonsterThatSplit) {
    WaveChallenge& first = Wave(1, 1);
    WaveChallenge& second = Wave(2, 1);
    m_harness->Frames(1);
    // Created outside the group: offspring join through the hub call, not by being children of the
    // wave.
    GameObject& baby = GameObject::Create("baby");
    baby.AddComponent<ObjectBase>()->health = 10;
    GameObject& plain = GameObject::Create("no-base");

    // Wave 1 is still current here, yet wave 2 takes the baby: the monster that split decides the
    // wave, not the current number.
    ChallengeController::AddMonsterToWave(&MemberOf(second, 0).gameObject(), {&baby, &plain});
    EXPECT_EQ(first.memberCount(), 1u) << "a splitting monster of wave 2 adds nothing to wave 1";
    EXPECT_EQ(second.memberCount(), 2u) << "only offspring that can die join";
    // An empty list and a missing parent are both accepted and change nothing.
    ChallengeController::AddMonsterToWave(&MemberOf(second, 0).gameObject(), {});
    ChallengeController::AddMonsterToWave(nullptr, {&baby});
    EXPECT_EQ(second.memberCount(), 2u);

    MainModel::waveChallenge = 2;
    Kill(MemberOf(second, 0));
    // Wave 2 had its first member and the baby; one is left after this kill.
    EXPECT_FALSE(second.cleared()) << "the wave waits for the offspring";
    Kill(*baby.GetComponent<ObjectBase>());
    EXPECT_TRUE(second.cleared());
}

TEST_F(WaveChallengeTest, EveryWaveShowsItsOwnCameraForTwoSecondsOfGameTime) {
    WaveChallenge& first = Wave(1, 1);
    WaveChallenge& second = Wave(2, 1);
    GameObject& camera = GameObject::Create("wave-camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.SetActive(false);
    first.m_virtualCamera = camera;
    m_harness->Frames(1);
    ChallengeController::UpdateTargetCamera({20.0f, 3.0f, 0.0f});
    EXPECT_TRUE(camera.activeSelf());
    // The camera takes x and y from the target and keeps its own z of -10; taking the target's z
    // as well would put it in the plane of the scene.
    EXPECT_EQ(camera.transform().position(), (engine::Vector3{20.0f, 3.0f, -10.0f}));
    EXPECT_FALSE(second.m_virtualCamera.Get()) << "a wave without a camera ignores the request";
    // 1.9 s and then 2.1 s in total bracket the two seconds from both sides.
    m_harness->Step(1.9);
    EXPECT_TRUE(camera.activeSelf());
    m_harness->Step(0.2);
    EXPECT_FALSE(camera.activeSelf());
}

TEST_F(WaveChallengeTest, TheBarMarksTheWaveJustLeftHalfARealSecondLater) {
    GameObject& row = GameObject::Create("progress-bar");
    row.AddComponent<engine::RectTransform>();
    GameObject& item = GameObject::Create("item-wave", &row.transform());
    item.AddComponent<engine::RectTransform>();
    item.AddComponent<engine::Image>();
    // The item is the pattern for the markers and stays switched off; it is not one of the three
    // counted below.
    item.SetActive(false);
    auto* bar = row.AddComponent<ProgressBar>();
    bar->m_itemWave = item;
    bar->m_content = row.transform();
    // The order matters: waves to come, waves cleared, and the last wave while it is still ahead.
    bar->m_sprites = {"coming", "cleared", "boss"};
    bar->OnInitProgressWave(3);
    bar->OnInitProgressWave(3);  // drawn again: the old markers go
    m_harness->Frames(1);
    // Six here would mean the first drawing was still there.
    ASSERT_EQ(bar->markers().size(), 3u);
    auto sprites = [&] {
        std::vector<std::string> names;
        for (const auto& marker : bar->markers()) names.push_back(marker->sprite());
        return names;
    };
    EXPECT_EQ(sprites(), (std::vector<std::string>{"coming", "coming", "boss"}));

    // A panel holds the game: the bar runs on real time.
    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Panel, true);
    MainModel::waveChallenge = 1;
    // Wave 2 begins, so wave 1 is the one just left, and that is marker 0.
    ChallengeController::UpdateWaveChallenge(2);
    // 0.4 s is still before the half second, and 0.4 + 0.15 = 0.55 s is past it.
    m_harness->Step(0.4);
    EXPECT_EQ(sprites()[0], "coming");
    m_harness->Step(0.15);
    EXPECT_EQ(sprites(), (std::vector<std::string>{"cleared", "coming", "boss"}));
    // The bar has three markers, so 9 has to be held to the last one, index 2, instead of reaching
    // past the end.
    bar->OnUpdateProgressWave(9);
    m_harness->Step(0.6);
    EXPECT_EQ(sprites()[2], "cleared") << "a wave past the last marks the last";
}

}  // namespace
