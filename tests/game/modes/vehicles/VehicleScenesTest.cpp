#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/InputController.h"
#include "game/core/LevelSceneFixture.h"
#include "game/core/Player.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/vehicles/HelicopterPlayer.h"
#include "game/modes/vehicles/HelicopterScene.h"
#include "game/modes/vehicles/MotoScene.h"
#include "game/modes/vehicles/PlayerMoto.h"

using namespace game;

namespace {

/// The shipped level scene opening the shipped vehicle levels, with the audio service.
class VehicleSceneTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(SourceDir() + "/content/audio.json"));
        engine::GameObject::Create("sound-manager").AddComponent<SoundManager>();
        engine::InputModule::Install();
        GameController::quitEvent.AddCallback(
            m_keep, std::function<void(QuitGameReason)>([this](QuitGameReason r) { quits.push_back(r); }));
    }
    void TearDown() override {
        engine::Input::Reset();
        LevelSceneFixture::TearDown();
    }
    /// Opens the level scene on `level`, the first of the list.
    bool Open(const std::string& level) {
        m_keep->GetComponent<LevelConfig>()->levels = {level};
        return OpenLevel();
    }
    static std::string MusicPlaying() {
        const engine::AudioSource* music = SoundManager::Music();
        return music && music->isPlaying() && music->clip ? music->clip->name : std::string();
    }
    std::vector<QuitGameReason> quits;
};

}  // namespace

// A vehicle level opens in its mode's scene, around its vehicle's character, with its music
// (again once the opening's level music has started); a hit does not shake the player bar.
// Closing the motorbike scene leaves the rider riding; the helicopter scene stops the player.
TEST_F(VehicleSceneTest, EachVehicleLevelOpensInItsModesSceneAroundItsCharacter) {
    struct Case {
        const char* level;
        ModeType mode;
        const char* music;
        bool stopsOnClose;
    };
    for (const Case c : {Case{"desert-moto-1", ModeType::Moto, MotoScene::MUSIC, false},
                         Case{"snow-helicopter-2", ModeType::Helicopter, HelicopterScene::MUSIC, true}}) {
        SCOPED_TRACE(c.level);
        quits.clear();
        log.Clear();
        ASSERT_TRUE(Open(c.level));
        GamePlayScene* played = scene();
        EXPECT_EQ(MainModel::modePlaying, c.mode);
        const bool moto = c.mode == ModeType::Moto;
        EXPECT_EQ(dynamic_cast<MotoScene*>(played) != nullptr, moto);
        EXPECT_EQ(dynamic_cast<HelicopterScene*>(played) != nullptr, !moto);
        ASSERT_NE(played->player(), nullptr);
        EXPECT_EQ(played->player()->GetComponent<PlayerMoto>() != nullptr, moto);
        EXPECT_EQ(played->player()->GetComponent<Player>() != nullptr, !moto);
        harness.Frames(2);
        EXPECT_EQ(MusicPlaying(), c.music);

        InGamePlayerBar* bar = played->m_playerBar.Get();
        ASSERT_NE(bar, nullptr);
        MainModel::health = MainModel::maxHealth;
        GameController::UpdateHealth(-10, "test", "");
        EXPECT_EQ(bar->shakeSequence(), nullptr);

        EXPECT_NO_ERRORS();
        GameController::Quit(QuitGameReason::Back);
        EXPECT_EQ(played->ready(), !c.stopsOnClose);
    }
}

// Key pick-ups and spins raised in a motorbike level change nothing on its HUD.
TEST_F(VehicleSceneTest, AMotorbikeLevelsHudShowsNoKeysOrSpins) {
    ASSERT_TRUE(Open("desert-moto-1"));
    GameController::PickupKey("gate");
    GameController::UpdateSpinQuantityIngame(1, std::nullopt);
    harness.Frames(2);
    EXPECT_EQ(scene()->keyQuantity(), 0);
    EXPECT_FALSE(scene()->spinShown());
}

// Only a motorbike level shows the wheelie button, among the on-screen controls and uncovered:
// a finger (or the held mouse button) on it holds the wheelie every frame, and leaving it lets
// go, as the J key does.
TEST_F(VehicleSceneTest, TheWheelieButtonHoldsTheWheelieInAMotorbikeLevel) {
    std::vector<bool> wheelie;
    InputController::wheelieAction.AddCallback(
        listener(), std::function<void(bool)>([&wheelie](bool held) { wheelie.push_back(held); }));
    ASSERT_TRUE(Open("snow-helicopter-2"));
    engine::Transform* hidden = scene()->transform().Find("canvas/button-wheelie");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().activeInHierarchy());

    ASSERT_TRUE(Open("desert-moto-1"));
    EXPECT_EQ(scene()->transform().Find("canvas/button-wheelie"), nullptr);
    const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
    ASSERT_NE(input, nullptr);
    engine::Transform* button = input->m_panel->transform().Find("button-wheelie");
    ASSERT_NE(button, nullptr) << "among the controls";
    GameController::ReadyPlay();
    harness.Frames(1);
    EXPECT_EQ(engine::EventSystem::PressObject(&button->gameObject()), engine::PressResult::Clicked);
    auto* trigger = button->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    engine::Input::InjectMouseButton(engine::Input::LEFT_BUTTON, true, {0, 0});
    harness.Frames(1);
    wheelie.clear();
    harness.Frames(1);
    EXPECT_EQ(wheelie, std::vector<bool>{false}) << "a press elsewhere";
    trigger->OnPointerEnter(engine::PointerEventData{});
    wheelie.clear();
    harness.Frames(2);
    EXPECT_EQ(wheelie, (std::vector<bool>{true, true}));
    trigger->OnPointerExit(engine::PointerEventData{});
    wheelie.clear();
    harness.Frames(1);
    EXPECT_EQ(wheelie, std::vector<bool>{false});
}

// The player of a flight rides in the helicopter's door and fires where the pointer aims: of the
// on-screen controls only the fire button shows, while a motorbike ride keeps walk, jump and fire.
TEST_F(VehicleSceneTest, AFlightShowsOnlyTheFireButton) {
    struct Case {
        const char* level;
        bool groundControls;
    };
    for (const Case& c : {Case{"snow-helicopter-2", false}, Case{"desert-moto-1", true}}) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(Open(c.level));
        GameController::ReadyPlay();
        harness.Frames(1);
        const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->m_buttonShoot->activeInHierarchy());
        for (const engine::GameObject* button :
             {input->m_buttonLeft.Get(), input->m_buttonRight.Get(), input->m_buttonJump.Get()}) {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->activeInHierarchy(), c.groundControls) << button->name;
        }
        EXPECT_FALSE(input->m_buttonAuto->activeInHierarchy());
    }
}

// The team swap buttons stand among the controls of every level, but a vehicle carries only the
// player's own character: a flight and a motorbike ride hide them and leave both swap flags off,
// so a team tried during the ride brings nothing back; a normal level keeps them.
TEST_F(VehicleSceneTest, VehicleLevelsShowNoTeamSwap) {
    PlayAsTheGameDoes();  // the teams of the shipped configuration
    struct Case {
        const char* level;
        bool teamSwap;
    };
    for (const Case& c : {Case{"snow-helicopter-2", false}, Case{"desert-moto-1", false}, Case{"forest-2", true}}) {
        SCOPED_TRACE(c.level);
        MainModel::SaveMapLevel(4);  // the first level hides the team swap until a team is tried
        MainModel::m_currentTeam = 1;
        ASSERT_TRUE(Open(c.level));
        GameController::ReadyPlay();
        harness.Frames(3);
        const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
        ASSERT_NE(input, nullptr);
        engine::Transform* team = input->m_panel->transform().Find("team");
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->gameObject().activeInHierarchy(), c.teamSwap);
        EXPECT_EQ(team->Find("p1")->gameObject().activeInHierarchy(), c.teamSwap);
        EXPECT_EQ(MainModel::buttonSwap1 || MainModel::buttonSwap2, c.teamSwap);
        MainController::TryTeam(2);
        harness.Frames(1);
        EXPECT_EQ(team->gameObject().activeInHierarchy(), c.teamSwap) << "after a team is tried";
    }
}

// A motorbike level without its rider is left at once.
TEST_F(VehicleSceneTest, AMotorbikeLevelWithoutItsRiderIsLeft) {
    ASSERT_TRUE(Open("desert-moto-1"));
    for (PlayerMoto* rider : engine::GameObject::FindObjectsOfType<PlayerMoto>())
        engine::DestroyImmediate(&rider->gameObject());
    scene()->OnLevelLoaded();
    EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Back});
}

// The flight time reads in total seconds and hundredths ("75.00", not "15.00").
TEST(HelicopterTimeTextTest, ShowsTotalSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case c : {Case{75.0f, "Time: 75.00s"}, Case{9.5f, "Time: 09.50s"}, Case{125.256f, "Time: 125.25s"},
                         Case{0.0f, "Time: 00.00s"}, Case{-1.0f, "Time: 00.00s"}}) {
        EXPECT_EQ(HelicopterScene::TimeText(c.seconds), c.text) << c.seconds;
    }
}

// The countdown starts when the helicopter is ready, holds while the tap hint shows (a tap on
// the hint lets it go on), turns red once at 10 s and ends at "Time: 00.00s" without anything
// else happening.
TEST_F(VehicleSceneTest, TheFlightCountdownHoldsForTheTapHintAndEndsAtZero) {
    ASSERT_TRUE(Open("cave-helicopter-1"));
    auto* helicopterScene = dynamic_cast<HelicopterScene*>(scene());
    ASSERT_NE(helicopterScene, nullptr);
    // The hub is driven by hand here: the level's own helicopter goes.
    for (HelicopterPlayer* helicopter : engine::GameObject::FindObjectsOfType<HelicopterPlayer>())
        engine::DestroyImmediate(&helicopter->gameObject());
    engine::Text* time = helicopterScene->m_textTimeCountDown.Get();
    ASSERT_NE(time, nullptr);
    HelicopterController::UpdateTimeUI(10.5f);
    EXPECT_EQ(time->text(), "Time: 10.50s");
    HelicopterController::Ready();
    harness.Step(0.3);
    EXPECT_EQ(time->text().substr(0, 8), "Time: 10");
    EXPECT_NE(time->color(), engine::Color(1, 0, 0, 1));
    HelicopterController::HandTutorialUI(true);
    engine::GameObject* hint = helicopterScene->m_handTutorialUI.Get();
    ASSERT_TRUE(hint->activeSelf());
    harness.Frames(1);
    const std::string held = time->text();
    harness.Step(1.0);
    EXPECT_EQ(time->text(), held);
    EXPECT_EQ(engine::EventSystem::Press("level-root/mode-helicopter/hand-tutorial"), engine::PressResult::Clicked);
    EXPECT_FALSE(hint->activeSelf());
    harness.Step(0.4);
    EXPECT_EQ(time->color(), engine::Color(1, 0, 0, 1)) << "10 s or less left";
    harness.Step(10.0);
    EXPECT_EQ(time->text(), "Time: 00.00s");
    EXPECT_TRUE(quits.empty()) << "the level goes on";
}
