#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/File.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/SystemController.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/play/ChallengeScene.h"
#include "game/modes/play/PanelGachaChallenge.h"
#include "game/services/AdsManager.h"
#include "sdk/ads/RecordingMediationSdk.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"
#include "tests/game/core/LevelSceneFixture.h"

/// A shipped challenge level played headless in the shipped level scene: the challenge mode's
/// template (its scene, HUD, gacha and revive offer), the shipped challenge and game
/// configuration, the level hub hooked to the challenge hub as the executable does, and the ad
/// and analytics stand-ins recording (a rewarded video loaded).
class ChallengeLevelFixture : public LevelSceneFixture {
protected:
    static constexpr const char* UNIT = "rewarded-unit";

    void SetUp() override {
        LevelSceneFixture::SetUp();
        sdk::FirebaseAnalytics::Set(firebase);
        sdk::MediationSdk::Set(mediation);
        auto* config = m_keep->AddComponent<game::ConfigLoader>();
        ReadConfig("game-config.json", config->games);
        ReadConfig("challenge.json", config->challenges);
        game::PlatformerCore::ConnectModes();
        game::MainModel::modePlaying = game::ModeType::Challenge;
        game::MainModel::challengeLevel = 0;
        game::MainModel::totalHeart = 0;
        engine::Random::InitState(7);
    }

    template <class T>
    void ReadConfig(const std::string& file, T& record) {
        std::string text;
        ASSERT_TRUE(engine::File::ReadAll(SourceDir() + "/content/config/" + file, text));
        ASSERT_TRUE(engine::JsonRecord::FromText(text, record, file));
    }

    /// The ad service started, with a rewarded video loaded (kept across scenes).
    /// The ad service is up, with no video loaded yet.
    void StartAds() {
        auto* ads = m_keep->AddComponent<game::AdsManager>();
        ads->m_rewardedId = UNIT;
        game::SystemController::InitAds();
        harness.Step(game::AdsManager::USER_ID_WAIT_TIMEOUT + 0.1);
        mediation->FinishInitialize();
        harness.Frames(1);
    }
    /// The ad service is up with a video ready.
    void ReadyAds() {
        StartAds();
        mediation->LoadSucceeds(UNIT);
    }
    /// The video on screen closes, with or without its reward.
    void EndVideo(bool rewarded) {
        mediation->Displayed(UNIT);
        if (rewarded) mediation->Rewards(UNIT);
        mediation->Hidden(UNIT);
    }

public:
    static std::string LevelName() { return "level-challenge-1-easy"; }
    static std::string Level() { return "level-manager/" + LevelName() + "/"; }
    static std::string Hud() { return "level-root/mode-challenge/canvas/"; }

    game::ChallengeScene* challenge() const { return engine::GameObject::FindObjectOfType<game::ChallengeScene>(); }
    engine::GameObject* Find(const std::string& path) const { return engine::GameObject::Find(path); }
    template <class T>
    T* At(const std::string& path) const {
        engine::GameObject* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    game::Player* player() const { return engine::GameObject::FindObjectOfType<game::Player>(); }

    /// Kills every member of wave `wave` now active, as shots would.
    void KillActiveMembersOf(int wave) {
        engine::GameObject* group = Find(Level() + "wave-" + std::to_string(wave));
        ASSERT_NE(group, nullptr);
        for (game::ObjectBase* member : group->GetComponentsInChildren<game::ObjectBase>()) {
            if (!member->isDead()) member->Hurt(100000);
        }
    }
    /// Kills the members of `wave` one after another (each reveals the next) until none is left.
    void ClearWave(int wave) {
        for (int round = 0; round < 20; ++round) {
            KillActiveMembersOf(wave);
            harness.Step(1.5);
            engine::GameObject* group = Find(Level() + "wave-" + std::to_string(wave));
            if (!group || group->GetComponentsInChildren<game::ObjectBase>(true).empty()) return;
        }
        ADD_FAILURE() << "wave " << wave << " kept members";
    }
    /// Puts the player into a portal (or any trigger) of the level.
    void Enter(const std::string& path) { EnterAt(Level() + path); }
    /// Puts the player into the object at a full path of the scene.
    void EnterAt(const std::string& path) {
        engine::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        game::Player* hero = player();
        ASSERT_NE(hero, nullptr);
        hero->transform().SetPosition(target->transform().position());
        engine::Physics2D::SyncTransforms();
        harness.Frames(3);
    }

    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingMediationSdk> mediation = std::make_shared<sdk::RecordingMediationSdk>();
};
