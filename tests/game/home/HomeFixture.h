#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameController.h"
#include "game/frame/FrameFixture.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameComponents.h"
#include "game/frame/MainController.h"
#include "game/frame/SceneQueries.h"
#include "game/frame/SoundManager.h"
#include "game/frame/SystemController.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/home/MainScene.h"
#include "game/home/PopupManager.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"
#include "sdk/ads/RecordingMediationSdk.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"

namespace game_tests {

/// The shipped home scene in a headless engine, with the saved model loaded, the sound service,
/// a recording analytics sink and a scriptable mediation service.
class HomeFixture : public FrameFixture {
protected:
    static constexpr const char* UNIT = "rewarded-unit";

    void SetUp() override {
        FrameFixture::SetUp();
        const std::string root = std::getenv("GAME_SOURCE_DIR");
        engine::UiModule::Install();
        engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
        RegisterGameComponents();
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(root + "/content/audio.json"));
        // As the executable does: levels name their physics layers.
        ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(root + "/content/config/layers.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
        sdk::FirebaseAnalytics::Set(firebase);
        sdk::MediationSdk::Set(mediation);
        // Most tests look at a later arrival of the run: the daily reward was requested already.
        game::MainScene::SetDailyShown(true);
        LoadShippedConfig();
        // Kept across the scene switch, as the loading scene keeps them.
        engine::Engine::DontDestroyOnLoad(MakeConfigLoader().gameObject());
        engine::Engine::DontDestroyOnLoad(MakeLevelConfig({"forest-1", "forest-2", "boss-1", "forest-3"}).gameObject());
        auto& sound = engine::GameObject::Create("sound-manager");
        sound.AddComponent<game::SoundManager>();
        engine::Engine::DontDestroyOnLoad(sound);
    }

    // Tests' owner-less callbacks on the home hub go before the engine's shutdown, which raises
    // its events (popups closing).
    void TearDown() override {
        game::MainController::ClearEvents();
        game::GameAssetManager::completeEvent.Clear();
        game::ChallengeController::onPlayChallengeEvent.Clear();
        FrameFixture::TearDown();
    }

    /// Loads the shipped home scene and runs its first frame.
    void OpenHome() {
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Home"));
        m_harness->Frames(1);
        home = engine::GameObject::Find("home")->GetComponent<game::MainScene>();
        popups = engine::GameObject::Find("popup-manager")->GetComponent<game::PopupManager>();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(popups, nullptr);
    }
    /// Opens home and lets the iris open fully.
    void OpenHomeAndWait() {
        OpenHome();
        m_harness->Step(2.0);
    }

    /// The ad service started, with a rewarded video loaded.
    void ReadyAds() {
        auto* ads = engine::GameObject::Create("ads").AddComponent<game::AdsManager>();
        ads->m_rewardedId = UNIT;
        game::SystemController::InitAds();
        m_harness->Step(game::AdsManager::USER_ID_WAIT_TIMEOUT + 0.1);
        mediation->FinishInitialize();
        m_harness->Frames(1);
        mediation->LoadSucceeds(UNIT);
    }
    /// The video on screen closes with its reward; a new one loads.
    void WatchVideo() {
        mediation->Displayed(UNIT);
        mediation->Rewards(UNIT);
        mediation->Hidden(UNIT);
        m_harness->Frames(game::AdsManager::RESUME_WAIT_FRAMES + 2);
        mediation->LoadSucceeds(UNIT);
    }

    /// The analytics event names sent so far (the queues drained).
    std::vector<std::string> Sent() {
        for (int i = 0; i < 200 && game::TrackingManager::FirebaseQueueSize() > 0; ++i) m_harness->Frames(1);
        std::vector<std::string> names;
        for (const auto& event : firebase->events) names.push_back(event.name);
        return names;
    }
    /// The sent event names that start with `prefix`, in order.
    std::vector<std::string> SentWith(const std::string& prefix) {
        std::vector<std::string> names;
        for (const std::string& name : Sent())
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }

    static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find(path); }
    static bool Active(const std::string& path) { return ShownAt(path); }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Object(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    static engine::PressResult Press(const std::string& path) { return engine::EventSystem::Press(path); }

    static constexpr const char* MAIN = "canvas/main-panel/";
    static constexpr const char* POPUPS = "canvas/popups/";

    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingMediationSdk> mediation = std::make_shared<sdk::RecordingMediationSdk>();
    game::MainScene* home = nullptr;
    game::PopupManager* popups = nullptr;
};

}  // namespace game_tests
