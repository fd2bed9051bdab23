// The home scene's showing of the last level's result and its reward buttons (the class is in
// MainScene.h).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/home/MainScene.h"
#include "game/services/AdsManager.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* SOUND_GAME_OVER = "gameover";
constexpr const char* SOUND_VICTORY = "victory";
constexpr const char* PLACEMENT_X2 = "X2_LEVEL_REWARD";
constexpr const char* PLACEMENT_SKIP = "FAIL_SKIP_LEVEL";
constexpr float FAIL_MUSIC_DELAY = 3.5f;
constexpr float WIN_MUSIC_DELAY = 4.0f;

}  // namespace

// ---- Level result ----------------------------------------------------------------------------

void MainScene::OnUpdateLevelResult(const std::optional<LevelResult>& obj) {
    // The copy is kept even when the branch below ignores it: after a mode level
    // RequestArrivalPopups still reads it to pick the popup, then clears it.
    m_levelResult = obj;
    const int ml = MainModel::GetMapLevel();
    InitBossInfo(ml);
    if (engine::Text* label = m_textLevel.Get())
        if (engine::Transform* board = label->transform().parent()) board->gameObject().SetActive(true);
    auto setLabel = [this](int level) {
        if (engine::Text* label = m_textLevel.Get())
            label->SetText(level == 0 ? "Tutorial" : "Level " + std::to_string(level));
    };
    // With no result, or when coming from a mode with popups of its own, the home screen shows its
    // ordinary state: both result panels hidden, Play offered and the full coin total.
    if (!obj || MainModel::IsChallenge() || MainModel::IsAutoFire()) {
        SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
        setLabel(ml);
        GameExtension::SetActive(m_objComplete.Get(), false);
        GameExtension::SetActive(m_objFail.Get(), false);
        GameExtension::SetActive(m_buttonPlay.Get(), true);
        m_currentCoins = MainModel::totalCoin;
        OnUpdateCoin(MainModel::totalCoin);
        // This has to follow the change to the Play button, whose active state decides whether the
        // carousel shows.
        ShowSkinCarousel();
        return;
    }
    GameExtension::SetActive(m_buttonPlay.Get(), false);
    // The counter starts from the balance before the level, not from the current total.
    m_currentCoins = obj->oldCoin;
    OnUpdateCoin(obj->oldCoin);
    ShowSkinCarousel();
    if (obj->isComplete) {
        // A win carries the level reached, so the one just beaten is one lower: mapLevel 8 reads
        // "Level 7", and 1 reads "Tutorial". A loss shows mapLevel unchanged.
        setLabel(obj->mapLevel - 1);
        GameExtension::SetActive(m_objComplete.Get(), true);
        GameExtension::SetActive(m_objFail.Get(), false);
    } else {
        setLabel(obj->mapLevel);
        GameExtension::SetActive(m_objComplete.Get(), false);
        GameExtension::SetActive(m_objFail.Get(), true);
    }
}

void MainScene::ShowLevelComplete(const LevelResult& result) {
    SoundManager::PlaySound(SOUND_VICTORY);
    // An exact match, so the unlock happens on one level only: with an unlock level of 10 it fires
    // when mapLevel is 11, not on later wins.
    if (result.mapLevel == MainModel::GetUnlockLevelChallenge() + 1) {
        MainModel::UpdateUnlockLevelChallenge(true);
        GameExtension::SetActive(ChildOf(m_buttonChallenge.Get(), "noti"), true);
    }
    if (LevelConfig::IsLevelAfter(result.mapLevel, RemoteConfig::levelShowPopupRateUs)) {
        // The in-app review does not raise m_hasPopup, so the win effect can still play at once;
        // the game's own rating popup does hold it back.
        if (RemoteConfig::showInAppReview) {
            if (InAppReviewManager* review = InAppReviewManager::instance.Get()) {
                review->Rate();
            } else {
                engine::Log::Error("MainScene: no in-app review service for the rating request");
            }
        } else {
            m_hasPopup = true;
            StartCoroutine(ScheduleShowPopup(PopupType::RateUs));
        }
    }
    if (LevelConfig::IsLevelAfter(result.mapLevel, RemoteConfig::homeFeatureUnlockRemoteConfig.luckySpin.levelUnlock) &&
        MainModel::spinQuatity > 0) {
        m_hasPopup = true;
        StartCoroutine(ScheduleShowPopup(PopupType::LuckySpin));
    }
    // The model's result is preferred where it exists; the parameter is the fallback.
    if (IsSpecialShopLevel(MainModel::levelResult ? MainModel::levelResult->realMapLevel : result.realMapLevel)) {
        m_hasPopup = true;
        StartCoroutine(ScheduleShowPopup(PopupType::Shop));
    }
    StartCoroutine(SchedulePlaySoundBG(WIN_MUSIC_DELAY));
    // The flag covers both the arrival popups and the ones scheduled above. If it is set, the
    // effect is held back and m_levelResult stays in place. This call must stay last, because it
    // clears the member that `result` may refer to.
    if (!m_hasPopup) ShowEffectWin(result);
}

// The skin carousel stands under the character while Play is offered; a level's result takes
// its place until it is taken.
void MainScene::ShowSkinCarousel() {
    // activeSelf looks at the button's own switch, so a hidden parent does not count. A missing
    // button hides the carousel.
    const engine::GameObject* play = m_buttonPlay.Get();
    GameExtension::SetActive(m_trySkinUi.Get(), play && play->activeSelf());
}

void MainScene::ShowLevelFail() {
    SoundManager::PlaySound(SOUND_GAME_OVER);
    StartCoroutine(SchedulePlaySoundBG(FAIL_MUSIC_DELAY));
}

// Waits so that the win or fail sound is heard first, then starts the home music.
engine::Routine MainScene::SchedulePlaySoundBG(float time) {
    co_await engine::WaitSeconds(time);
    // Tested after the wait, since RequestArrivalPopups or something else may have started the
    // music in the meantime.
    if (!m_soundBG) m_soundBG = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
    ShowSkinCarousel();
}

void MainScene::ShowEffectWin(const LevelResult& result) {
    const LevelResult shown = result;  // `result` may be the member cleared below
    m_levelResult.reset();
    // Only notes that skin news may be due; OnResetUi asks for it once the player has taken the
    // result.
    m_skinNewsDue = MainModel::IsNormal();
    if (!LevelConfig::IsLevelAfter(shown.mapLevel, RemoteConfig::homeFeatureUnlockRemoteConfig.challenge.levelUnlock))
        GameExtension::SetActive(m_effectWin.Get(), true);
    engine::GameObject* complete = m_objComplete.Get();
    const bool free = LevelConfig::IsLevelAfter(shown.mapLevel, RemoteConfig::levelShowX2Reward);
    // Exactly one doubling button shows: the free one when `free` holds, otherwise the one paid
    // for with an ad.
    GameExtension::SetActive(ChildOf(complete, "button-x2-reward-ads"), !free);
    GameExtension::SetActive(ChildOf(complete, "button-x2-reward"), free);
    // On a free doubling at mapLevel 1 or lower the way to decline is not offered, so the doubling
    // button stands alone.
    if (!free || shown.mapLevel >= 2) StartCoroutine(ScheduleShowNoThanks());
    // The cast comes before the multiplication, so a large coin count does not overflow 32 bits.
    const int64_t reward = static_cast<int64_t>(shown.coin) * GameConstant::COIN_RATIO;
    SetChildText(complete, "level-reward/text-level-value", std::to_string(reward));
    StartCoroutine(CreateCompleteCoin(shown.coin));
}

// Brings in the decline text after a configured delay given in milliseconds: 1500 waits 1.5 s.
engine::Routine MainScene::ScheduleShowNoThanks() {
    co_await engine::WaitSeconds(RemoteConfig::timeDelayNothanks / 1000.0);
    engine::GameObject* noThanks = ChildOf(m_objComplete.Get(), "text-nothanks");
    const LevelConfig* levels = LevelConfig::instance.Get();
    const bool boss = levels && levels->IsBossLevel(MainModel::GetMapLevel());
    engine::GameObject* board = ChildOf(noThanks, "board-avatar-boss");
    // The board is switched both ways, so one left on by an earlier boss level does not stay up.
    GameExtension::SetActive(board, boss);
    if (boss) {
        const ConfigLoader* loader = ConfigLoader::instance.Get();
        if (engine::GameObject* avatar = ChildOf(board, "boder/avatar"))
            if (auto* image = avatar->GetComponent<engine::Image>(); image && loader) {
                // `boss` is true only when `levels` is set, so the loader is the only other thing
                // that needs a test here. The native size is applied after the sprite because it
                // is taken from it.
                image->SetSprite(loader->games.GetBossChallengeAvatar(levels->GetNextBossName()));
                image->SetNativeSize();
            }
    }
    // Shown last, once the boss board has its final content.
    GameExtension::SetActive(noThanks, true);
}

void MainScene::X2FreeLevelRewardOnclick() {
    SoundManager::PlayClick();
    // m_rewardPaid is shared by the free doubling, the ad doubling and the level skip, so one
    // result pays out through only one of them.
    if (m_rewardPaid) return;
    m_rewardPaid = true;
    TrackingManager::ButtonImpression("X2_LEVEL_REWARD_FREE");
    MainController::X2LevelReward();
    ShowDoubledReward();
}

// The result panel reads what the level paid in the end.
void MainScene::ShowDoubledReward() {
    // Reads the model's result and not m_levelResult, which ShowEffectWin has already cleared by
    // the time the doubling buttons show.
    if (!MainModel::levelResult) return;
    const int64_t reward = static_cast<int64_t>(MainModel::levelResult->coin) * GameConstant::COIN_RATIO * 2;
    SetChildText(m_objComplete.Get(), "level-reward/text-level-value", std::to_string(reward));
}

// The reward is not marked as paid here but in the ad's callback, so an ad that never calls back
// leaves the button usable.
void MainScene::X2LevelRewardOnclick() {
    SoundManager::PlayClick();
    if (m_rewardPaid) return;
    TrackingManager::ButtonImpression(PLACEMENT_X2);
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("MainScene: no ad service for the doubling");
        return;
    }
    ads->ShowVideoReward(PLACEMENT_X2, Guarded([this] {
                             // Tested again because another reward may have been paid while the ad
                             // was up, or a second request may have called back first.
                             if (m_rewardPaid) return;
                             m_rewardPaid = true;
                             MainController::X2LevelReward();
                             ShowDoubledReward();
                             TrackingManager::WatchAd(PLACEMENT_X2);
                         }));
}

void MainScene::SkipLevelOnclick() {
    SoundManager::PlayClick();
    // m_stop counts here as well, since a skip leaves the home scene just as a start button does.
    if (m_rewardPaid || m_stop) return;
    TrackingManager::ButtonImpression(PLACEMENT_SKIP);
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("MainScene: no ad service for the skip");
        return;
    }
    ads->ShowVideoReward(PLACEMENT_SKIP, Guarded([this] {
                             // Both flags are checked again after the ad: by then a level may
                             // already be starting, and a second SceneOut would load it twice.
                             if (m_rewardPaid || m_stop) return;
                             m_rewardPaid = true;
                             TrackingManager::WatchAd(PLACEMENT_SKIP);
                             // The skip is applied before SceneOut, so the level scene starts
                             // loading with the new level in place.
                             MainController::SkipLevel();
                             m_stop = true;
                             SceneOut();
                         }));
}

void MainScene::NoThanksOnclick() {
    SoundManager::PlayClick();
    OnResetUi();
}

// Puts the panel back to offering Play: the decline text and both doubling buttons go, and the
// carousel returns because Play is active before it is asked for.
void MainScene::OnResetUi() {
    engine::GameObject* complete = m_objComplete.Get();
    GameExtension::SetActive(ChildOf(complete, "text-nothanks"), false);
    GameExtension::SetActive(ChildOf(complete, "button-x2-reward"), false);
    GameExtension::SetActive(ChildOf(complete, "button-x2-reward-ads"), false);
    GameExtension::SetActive(m_buttonPlay.Get(), true);
    ShowSkinCarousel();
    // The skin news of a win wait until its result has been taken.
    if (m_skinNewsDue) {
        // Lowered before the request, so a second reset does not announce the same skins again.
        m_skinNewsDue = false;
        RequestSkinNews();
    }
}

}  // namespace game
