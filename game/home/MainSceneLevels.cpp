// The home scene's way into a level or a mode: the opening iris and the popups asked for on
// arrival, the start buttons, and the closing iris with the switch to the level scene (the class
// is in MainScene.h).
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/home/MainScene.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// Pause before a popup that ScheduleShowPopup brings up, in seconds.
constexpr float POPUP_AFTER_WIN_DELAY = 0.5f;

}  // namespace

// ---- The iris --------------------------------------------------------------------------------

engine::Routine MainScene::SceneIn() {
    // The iris is hidden for one frame while the scene settles, then shown and set to its closed
    // size before the tween starts.
    SetIrisShown(false);
    co_await engine::WaitEndOfFrame();
    SetIrisShown(true);
    GameExtension::SetActive(ChildOf(m_maskObject.Get(), "fade"), false);
    // The flag must be cleared before RequestArrivalPopups, which may raise it. ShowLevelComplete
    // reads it later to decide whether the win effect can play at once.
    m_hasPopup = false;
    RequestArrivalPopups();
    GameExtension::SetActive(m_blockInput.Get(), true);
    SetIrisSize(IRIS_CLOSED);
    // Opening runs on unscaled time, so a changed or zero time scale does not hold it up. Input
    // stays blocked until the callback, and the result is shown only then, with the iris out of
    // the way.
    TweenIris(IRIS_SMALL, IN_FIRST, IRIS_OPEN, IN_LAST, true, false, [this] {
        TrackingManager::MaskOpen(FEATURE_HOME);
        GameExtension::SetActive(m_blockInput.Get(), false);
        SetIrisShown(false);
        m_readyToCheckInternet = true;
        // RequestArrivalPopups clears the result after a challenge or auto-fire level, so normally
        // only a main-map result is still here.
        if (m_levelResult && !MainModel::IsChallenge()) {
            if (m_levelResult->isComplete) {
                ShowLevelComplete(*m_levelResult);
            } else {
                ShowLevelFail();
            }
        }
    });
}

void MainScene::RequestArrivalPopups() {
    const HomeFeatureUnlockRemoteConfig& features = RemoteConfig::homeFeatureUnlockRemoteConfig;
    // The new-mode and treasure popups are asked for only after a won level of the normal mode; a
    // plain return to the home scene or a loss skips both.
    if (m_levelResult && m_levelResult->isComplete && MainModel::IsNormal()) {
        if (LevelConfig::IsLevelAfter(MainModel::mapLevel, features.challenge.levelUnlock)) {
            m_hasPopup = true;
            MainController::OpenPopup(PopupType::UnlockNewMode);
        }
        if (MainModel::keyQuantity >= 3) {
            m_hasPopup = true;
            MainController::OpenPopup(PopupType::Treasure);
        }
    }
    // The flag is raised together with the request, so later arrivals do not ask for the daily
    // reward again while it stays set.
    if (!s_showDaily && MainModel::HasDailyReward()) {
        s_showDaily = true;
        m_hasPopup = true;
        MainController::OpenPopup(PopupType::DailyReward);
    }
    // With a popup on the way the music starts now. SchedulePlaySoundBG tests the same handle, so
    // it does not start a second copy after its delay.
    if (m_hasPopup && !m_soundBG) m_soundBG = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
    // A mode's result is shown by its own popup, never by the home result panel.
    const bool modeResult = m_levelResult && (m_levelResult->isComplete || MainModel::levelCoin != 0);
    // A lost mode level still gets the result popup if it earned coins: a loss with levelCoin 5
    // shows the result, one with 0 goes back to level selection. Clearing m_levelResult afterwards
    // keeps SceneIn from showing the home panel's win or fail for it.
    if (MainModel::IsChallenge()) {
        MainController::OpenPopup(modeResult ? PopupType::ResultChallenge : PopupType::SelectLevelChallenge);
        m_levelResult.reset();
    }
    if (MainModel::IsAutoFire()) {
        MainController::OpenPopup(modeResult ? PopupType::ResultAutoFire : PopupType::SelectLevelAutoFire);
        m_levelResult.reset();
    }
}

// The skin news of the level just won: a skin now on sale, and the rescued character's skin
// unless it is owned already. Nothing else asks for these two popups.
void MainScene::RequestSkinNews() {
    // A negative index means there is no skin to announce; 0 is a valid skin.
    if (MainModel::GetUnlockCoinSkin() >= 0) {
        m_hasPopup = true;
        MainController::OpenPopup(PopupType::UnlockNewSkin);
    }
    const int rescued = MainModel::GetUnlockRescueSkin();
    const std::vector<int>& owned = MainModel::unlockSkins;
    if (rescued >= 0 && std::find(owned.begin(), owned.end(), rescued) == owned.end()) {
        m_hasPopup = true;
        MainController::OpenPopup(PopupType::UnlockSkin);
    }
}

// The remote list holds text, so the level is turned into a string and must match an entry
// exactly: level 7 matches "7" but not "07".
bool MainScene::IsSpecialShopLevel(int realMapLevel) {
    const std::string text = std::to_string(realMapLevel);
    const std::vector<std::string>& levels = RemoteConfig::levelsSpecialShop;
    return std::find(levels.begin(), levels.end(), text) != levels.end();
}

// Callers raise m_hasPopup themselves before starting this, because the popup is asked for only
// after the wait and the flag is tested earlier.
engine::Routine MainScene::ScheduleShowPopup(PopupType type) {
    co_await engine::WaitSeconds(POPUP_AFTER_WIN_DELAY);
    MainController::OpenPopup(type);
}

void MainScene::PlayOnclick() {
    SoundManager::PlayClick();
    // m_stop lets only the first start request through; a second tap still clicks but cannot begin
    // another load. IWaitSceneLoad releases it if the load times out.
    if (m_stop) return;
    m_stop = true;
    MainModel::modePlaying = ModeType::Normal;
    SceneOut();
}

// Same start as PlayOnclick, but the iris closes around the given point, which is used as the
// mask's anchored position.
void MainScene::PlayOnClick(engine::Vector2 position) {
    SoundManager::PlayClick();
    if (m_stop) return;
    m_stop = true;
    MainModel::modePlaying = ModeType::Normal;
    SceneOut(position);
}

void MainScene::OnPlayLevelChallenge() {
    SoundManager::PlayClick();
    if (m_stop) return;
    m_stop = true;
    // The mode is set before SceneOut because the level scene starts loading inside that call.
    MainModel::modePlaying = ModeType::Challenge;
    SceneOut();
}

void MainScene::OnPlayAutoFireMode() {
    SoundManager::PlayClick();
    if (m_stop) return;
    m_stop = true;
    // Entering the mode takes away its button's notification mark, and the next line records the
    // visit in the model.
    GameExtension::SetActive(ChildOf(m_buttonAutoFire.Get(), "noti"), false);
    AutoFireModel::UpdateEnteredAutoFire(true);
    MainModel::modePlaying = ModeType::AutoFire;
    SceneOut();
}

void MainScene::SceneOut() { StartSceneOut(std::nullopt); }
void MainScene::SceneOut(engine::Vector2 position) { StartSceneOut(position); }

void MainScene::StartSceneOut(std::optional<engine::Vector2> position) {
    GameExtension::SetActive(m_blockInput.Get(), true);
    // The size is set while the mask may still be hidden, so its first visible frame is fully open
    // and not whatever size the last tween left.
    SetIrisSize(IRIS_OPEN);
    SetIrisShown(true);
    if (position)
        if (engine::RectTransform* mask = m_mask.Get()) mask->SetAnchoredPosition(*position);
    // This must come before LoadScene: OnSceneLoaded raises the flag, and clearing it after the
    // request could wipe out an early report.
    m_sceneLoaded = false;
    if (GameAssetManager* assets = GameAssetManager::api.Get()) {
        // Loading runs while the iris closes. Without an asset manager the closing still plays,
        // and IWaitSceneLoad then times out and gives the home screen back.
        assets->LoadScene(SceneState::Game);
    } else {
        engine::Log::Error("MainScene: no asset manager to load the level scene");
    }
    // Closing at a point uses its own intermediate size. The wait for the scene starts only when
    // the iris is shut, so the switch cannot happen in view of the player.
    TweenIris(position ? IRIS_SMALL_POINT : IRIS_SMALL, OUT_FIRST, IRIS_CLOSED, OUT_LAST, false, true, [this] {
        TrackingManager::MaskClose(FEATURE_HOME);
        StartCoroutine(IWaitSceneLoad());
    });
}

engine::Routine MainScene::IWaitSceneLoad() {
    // The deadline uses real time, so a paused or slowed game clock cannot stretch it.
    const float deadline = engine::Time::realtimeSinceStartup + SCENE_LOAD_TIMEOUT_SECONDS;
    while (!m_sceneLoaded) {
        if (engine::Time::realtimeSinceStartup >= deadline) {
            // The level scene is not coming: give the player the home screen back.
            engine::Log::Error("MainScene: the level scene did not load within " +
                               std::to_string(static_cast<int>(SCENE_LOAD_TIMEOUT_SECONDS)) + " s; staying home");
            GameExtension::SetActive(m_blockInput.Get(), false);
            SetIrisShown(false);
            // Releasing m_stop makes the start buttons work again; without it they would only
            // click after a timeout.
            m_stop = false;
            co_return;
        }
        co_await engine::WaitEndOfFrame();
    }
    // Reached only with the iris closed and the load reported, which is when the loaded scene may
    // take over.
    if (GameAssetManager* assets = GameAssetManager::api.Get()) assets->ActiveScene();
}

// Ends the loop in IWaitSceneLoad; the reported state itself is not looked at.
void MainScene::OnSceneLoaded(SceneState) {
    m_sceneLoaded = true;
    TrackingManager::IngameAction("_home");
}

// Plays the iris in two steps, to `first`, a short hold, then to `last`, and calls `done` at the
// end.
void MainScene::TweenIris(float first, float firstSeconds, float last, float lastSeconds, bool unscaled, bool closing,
                          std::function<void()> done) {
    engine::RectTransform* mask = m_mask.Get();
    // Without a mask there is nothing to animate, but `done` still runs, since it unblocks input
    // on opening and starts the scene wait on closing.
    if (!mask) {
        Guarded(std::move(done))();
        return;
    }
    const engine::Ease ease = closing ? engine::Ease::OutQuart : engine::Ease::InQuad;
    const float hold = closing ? OUT_HOLD : IN_HOLD;
    auto size = [mask](float target, float seconds, engine::Ease e) -> engine::Tween& {
        return engine::Tweens::ToProperty(*mask, &engine::RectTransform::sizeDelta,
                                          &engine::RectTransform::SetSizeDelta, engine::Vector2{target, target},
                                          seconds)
            .SetEase(e);
    };
    // A running iris tween would fight this one over the size. SetTarget below ties the new
    // sequence to the mask, the same object this call kills by.
    engine::Tweens::Kill(*mask);
    engine::Tweens::NewSequence()
        .Append(size(first, firstSeconds, ease))
        .AppendInterval(hold)
        .Append(size(last, lastSeconds, ease))
        .SetUpdate(unscaled)
        .SetTarget(*mask)
        .OnComplete(Guarded(std::move(done)));
}

void MainScene::SetIrisSize(float size) {
    if (engine::RectTransform* mask = m_mask.Get()) mask->SetSizeDelta({size, size});
}

void MainScene::SetIrisShown(bool shown) {
    if (engine::RectTransform* mask = m_mask.Get()) mask->gameObject().SetActive(shown);
}

}  // namespace game
