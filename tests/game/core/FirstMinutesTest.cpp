#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/ModalPanel.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "tests/game/core/LevelSceneFixture.h"

using namespace game;
using engine::Input;
using engine::KeyCode;

namespace {

// The loudness every sound started with, by clip.
class GainLog final : public engine::AudioBackend {
public:
    VoiceId Play(const engine::AudioClip& clip, const engine::AudioVoice& voice) override {
        gains[clip.name].push_back(voice.gain);
        return ++m_next;
    }
    void SetVoice(VoiceId, const engine::AudioVoice&) override {}
    void Stop(VoiceId) override {}
    std::map<std::string, std::vector<float>> gains;

private:
    VoiceId m_next = 0;
};

// The first minutes of a new player in the shipped level scene, played through keys and clicks
// as in the window.
class FirstMinutesTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        PlayAsTheGameDoes();
    }

    Player& ThePlayer() const { return *engine::GameObject::FindObjectOfType<Player>(); }
    float PlayerX() const { return ThePlayer().transform().position().x; }
    void Hold(KeyCode key, bool down) { Input::InjectKey(key, down); }
    void Press(const std::string& path) {
        EXPECT_EQ(engine::EventSystem::Press(path), engine::PressResult::Clicked) << path;
        harness.Frames(1);
    }
    // Counts the frames each action is raised pressed.
    void CountActions() {
        InputController::fightAction.AddCallback(m_keep, [this](bool on) { fired += on ? 1 : 0; });
        InputController::jumpAction.AddCallback(m_keep, [this](bool on) { jumped += on ? 1 : 0; });
    }

    int fired = 0;
    int jumped = 0;
};

}  // namespace

// The player's own shot and hurt sounds are heard: positional sound is measured in the plane of
// the level, so the listener on the camera in front of it does not fade what stands at the
// player to nothing.
TEST_F(FirstMinutesTest, ThePlayersShotAndHurtSoundsAreHeard) {
    auto gains = std::make_shared<GainLog>();
    engine::AudioModule::Install(gains);
    ASSERT_TRUE(engine::AudioClipTable::Main().Load(SourceDir() + "/content/audio.json"));
    m_keep->AddComponent<SoundManager>();
    ASSERT_TRUE(OpenLevel());
    harness.Step(1.0);
    Hold(KeyCode::S, true);
    harness.Step(0.5);
    Hold(KeyCode::S, false);
    GameController::UpdateHealth(-10, "test", "test");
    harness.Step(0.5);
    for (const char* clip : {"pistol_shot", "character_male_hurt_1"}) {
        SCOPED_TRACE(clip);
        ASSERT_FALSE(gains->gains[clip].empty()) << "never played";
        for (float gain : gains->gains[clip]) EXPECT_GT(gain, 0.5f);
    }
}

// A panel that stops play takes what is held when it opens, and nothing pressed behind it
// reaches the level, after it closes either: the fire key held through the pause fires no shot,
// a walk key held through it does not walk, and a click on a swap button does not swap.
TEST_F(FirstMinutesTest, InputUnderAPanelThatStopsPlayIsIgnored) {
    MainModel::SaveMapLevel(0);  // the second level: the pause button and the swap buttons show
    ASSERT_TRUE(OpenLevel());
    harness.Step(1.0);
    CountActions();
    const int skin = MainModel::defaultSkin;
    Hold(KeyCode::S, true);
    harness.Step(0.3);
    EXPECT_GT(fired, 0) << "the fire key fires in play";

    Press(Hud() + "button-pause");
    ASSERT_TRUE(ModalPanel::AnyOpen());
    fired = 0;
    const float standing = PlayerX();
    Hold(KeyCode::S, false);  // let go and pressed again behind the panel
    harness.Frames(1);
    Hold(KeyCode::S, true);
    Hold(KeyCode::RightArrow, true);
    harness.Step(0.5);
    // The panel covers the swap button: a tap there reaches the panel, not the button.
    EXPECT_EQ(engine::EventSystem::Press("input/panel/team/p2"), engine::PressResult::Blocked);
    harness.Step(0.5);
    EXPECT_EQ(fired, 0) << "shots fired behind the pause";
    EXPECT_EQ(MainModel::defaultSkin, skin) << "a swap behind the pause";

    Press(Hud() + "panel-pause/button-close");
    EXPECT_FALSE(ModalPanel::AnyOpen());
    harness.Step(1.0);  // both keys are still down
    EXPECT_EQ(fired, 0) << "the fire key held through the pause fired after it";
    EXPECT_NEAR(PlayerX(), standing, 0.05f) << "the walk key held through the pause walked after it";
    EXPECT_EQ(MainModel::defaultSkin, skin);

    // Pressed anew, the keys act again.
    Hold(KeyCode::S, false);
    Hold(KeyCode::RightArrow, false);
    harness.Frames(1);
    Hold(KeyCode::S, true);
    Hold(KeyCode::RightArrow, true);
    harness.Step(0.5);
    EXPECT_GT(fired, 0);
    EXPECT_GT(PlayerX(), standing + 1.0f);
}

// A key tapped faster than a frame (pressed and released between two frames) counts as pressed
// for one frame: the jump and fire actions each hear it once, the player leaves the ground and
// the gun fires one volley.
TEST_F(FirstMinutesTest, ATapShorterThanAFrameIsCountedOnce) {
    ASSERT_TRUE(OpenLevel());
    harness.Step(1.0);
    CountActions();
    const float ground = ThePlayer().transform().position().y;
    const int shotsBefore = ThePlayer().bulletsFired();
    Hold(KeyCode::Space, true);
    Hold(KeyCode::Space, false);
    Hold(KeyCode::S, true);
    Hold(KeyCode::S, false);
    harness.Frames(1);
    float highest = ground;
    for (int frame = 0; frame < 30; ++frame) {
        harness.Frames(1);
        highest = std::max(highest, ThePlayer().transform().position().y);
    }
    EXPECT_EQ(jumped, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(highest, ground + 1.0f) << "the tap did not jump";
    harness.Step(1.0);
    EXPECT_GT(ThePlayer().bulletsFired(), shotsBefore) << "the tap did not shoot";
}

// The first level's shooting target can be hit from where a new player stands near it: on the
// ground before it, under the one-way ledge, on the ledge, and from the step behind it.
TEST_F(FirstMinutesTest, TheFirstTargetIsHitFromEveryPlaceNearIt) {
    struct Place {
        const char* what;
        engine::Vector2 at;
        bool facingLeft;
    };
    const Place places[] = {
        {"on the ground before it", {2.0f, -0.84f}, false},
        {"under the ledge", {5.5f, -0.84f}, false},
        {"on the ledge", {5.5f, 0.96f}, false},
        {"on the step behind it", {11.0f, 0.16f}, true},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        ASSERT_TRUE(OpenLevel());  // a fresh target each time
        harness.Step(1.0);
        auto* target = engine::GameObject::Find("level-manager/level-forest-1/target")->GetComponent<ObjectBase>();
        ASSERT_NE(target, nullptr);
        Player& player = ThePlayer();
        player.transform().SetPosition({place.at.x, place.at.y, 0});
        if (auto* body = player.GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
        const KeyCode turn = place.facingLeft ? KeyCode::LeftArrow : KeyCode::RightArrow;
        Hold(turn, true);
        Hold(turn, false);
        harness.Step(0.5);
        const int before = target->currentHp();
        Hold(KeyCode::S, true);
        harness.Step(1.5);
        Hold(KeyCode::S, false);
        harness.Step(0.5);
        EXPECT_LT(target->currentHp(), before) << "no shot hit the target from " << place.at.x << ", " << place.at.y;
    }
}
