#include "game/home/MainScene.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/home/HomeCountdown.h"
#include "game/home/LevelUI.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/AdsManager.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* SOUND_RAIN_COIN = "rain-coin";
constexpr const char* SOUND_COLLECT_COIN = "collect-coin";
constexpr const char* SOUND_BONUS_HEART = "bonus-heart";
constexpr const char* SOUND_GAME_OVER = "gameover";
constexpr const char* SOUND_VICTORY = "victory";
constexpr const char* PLACEMENT_X2 = "X2_LEVEL_REWARD";
constexpr const char* PLACEMENT_SKIP = "FAIL_SKIP_LEVEL";
constexpr float FAIL_MUSIC_DELAY = 3.5f;
constexpr float WIN_MUSIC_DELAY = 4.0f;
constexpr float RAIN_INTERVAL = 0.05f;
constexpr float RAIN_MOVE = 0.1f;
constexpr float FLY_INTERVAL = 0.1f;
constexpr float FLY_SECONDS = 0.8f;
constexpr float POP_SECONDS = 0.2f;
constexpr float VANISH_SECONDS = 0.5f;
constexpr float BONUS_HIDE_DELAY = 1.0f;
constexpr float POPUP_AFTER_WIN_DELAY = 0.5f;
constexpr float TUTORIAL_DIM = 0.5f;
constexpr float TUTORIAL_DIM_SECONDS = 0.2f;
constexpr const char* CHEST_READY_TEXT = "Chest";
constexpr const char* SPIN_READY_TEXT = "Lucky";
constexpr float NOTICE_SLIDE = 400.0f;
constexpr float NOTICE_SLIDE_SECONDS = 0.5f;
constexpr float NOTICE_HOLD_SECONDS = 2.0f;
constexpr float FADE_NOTICE_IN = 0.5f;
constexpr float FADE_NOTICE_HOLD = 1.5f;
constexpr float FADE_NOTICE_OUT = 0.25f;

/// Plays an animation looping on track 0 of an object's skeleton, when it has one.
void PlayLooping(engine::GameObject* object, const char* animation) {
    auto* skeleton = object ? object->GetComponent<engine::SkeletonComponent>() : nullptr;
    if (engine::AnimationState* state = skeleton ? skeleton->state() : nullptr) state->SetAnimation(0, animation, true);
}

const HomeCountdown& ChestCountdown() {
    static const HomeCountdown countdown(GameConstant::PLAYER_PREF_CHEST_START_TIME,
                                         GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME);
    return countdown;
}

const HomeCountdown& LuckySpinCountdown() {
    static const HomeCountdown countdown(GameConstant::PLAYER_PREF_LUCKY_SPIN_START_TIME,
                                         GameConstant::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME);
    return countdown;
}

void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK); }

float Alpha(const engine::Image& image) { return image.color().a; }
void SetAlpha(engine::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

void FadeImage(engine::GameObject& object, float alpha, float seconds, engine::Tween::Callback done = nullptr) {
    auto* image = object.GetComponent<engine::Image>();
    if (!image) {
        if (done) done();
        return;
    }
    auto& tween = engine::Tweens::ToProperty(*image, &Alpha, &SetAlpha, alpha, seconds);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void MainScene::Fields(engine::FieldVisitor& v) {
    v.Field("m_maskObject", m_maskObject);
    v.Field("m_mask", m_mask);
    v.Field("m_blockInput", m_blockInput);
    v.Field("m_mainPanel", m_mainPanel);
    v.Field("m_noInternet", m_noInternet);
    v.Field("m_objComplete", m_objComplete);
    v.Field("m_objFail", m_objFail);
    v.Field("m_buttonPlay", m_buttonPlay);
    v.Field("m_coinCompletePos", m_coinCompletePos);
    v.Field("m_coinCompleteFinishPos", m_coinCompleteFinishPos);
    v.Field("m_coinCompleteHolder", m_coinCompleteHolder);
    v.Field("m_effectWin", m_effectWin);
    v.Field("m_trySkinUi", m_trySkinUi);
    v.Field("m_textLevel", m_textLevel);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_textHeart", m_textHeart);
    v.Field("m_bonusHeart", m_bonusHeart);
    v.Field("m_bonusCoin", m_bonusCoin);
    v.Field("m_bonusSkin", m_bonusSkin);
    v.Field("m_bonusWeaponPuzzle", m_bonusWeaponPuzzle);
    v.Field("m_layerEffect", m_layerEffect);
    v.Field("m_noVideoAds", m_noVideoAds);
    v.Field("m_buttonDecor", m_buttonDecor);
    v.Field("m_buttonChest", m_buttonChest);
    v.Field("m_buttonShop", m_buttonShop);
    v.Field("m_buttonWeapon", m_buttonWeapon);
    v.Field("m_buttonChallenge", m_buttonChallenge);
    v.Field("m_buttonAutoFire", m_buttonAutoFire);
    v.Field("m_grayMaterial", m_grayMaterial);
    v.Field("m_textTimeLuckySpin", m_textTimeLuckySpin);
    v.Field("m_objectKeys", m_objectKeys);
    v.Field("m_spriteKeys", m_spriteKeys);
    v.Field("m_iconNoticeStore", m_iconNoticeStore);
    v.Field("m_noVideoAds", m_noVideoAds);
    v.Field("m_fadeableNoticeText", m_fadeableNoticeText);
    v.Field("m_fadeableNoticeCG", m_fadeableNoticeCG);
    v.Field("m_iconChallenge", m_iconChallenge);
    v.Field("m_bgTutorial", m_bgTutorial);
    v.Field("m_handTutorial", m_handTutorial);
    v.Field("m_handTutorialPos", m_handTutorialPos);
    v.Field("m_avatar", m_avatar);
    v.Field("m_player", m_player);
    v.Field("m_character1", m_character1);
    v.Field("m_character2", m_character2);
    v.Field("m_playerName", m_playerName);
    v.Field("m_charName1", m_charName1);
    v.Field("m_charName2", m_charName2);
    v.Field("m_levelProgress", m_levelProgress);
    v.Field("m_bossAvatar", m_bossAvatar);
    v.Field("m_spriteLevels", m_spriteLevels);
    v.Field("m_levelUI", m_levelUI);
}

// ---- Life cycle ------------------------------------------------------------------------------

void MainScene::Awake() {
    Messages("PlayOnclick", &MainScene::PlayOnclick);
    Messages("X2LevelRewardOnclick", &MainScene::X2LevelRewardOnclick);
    Messages("X2FreeLevelRewardOnclick", &MainScene::X2FreeLevelRewardOnclick);
    Messages("SkipLevelOnclick", &MainScene::SkipLevelOnclick);
    Messages("NoThanksOnclick", &MainScene::NoThanksOnclick);
    Messages("WorldMapOnclick", &MainScene::WorldMapOnclick);
    Messages("ShopOnclick", &MainScene::ShopOnclick);
    Messages("WeaponOnclick", &MainScene::WeaponOnclick);
    Messages("DailyRewardOnclick", &MainScene::DailyRewardOnclick);
    Messages("LuckySpinOnclick", &MainScene::LuckySpinOnclick);
    Messages("PetOnclick", &MainScene::PetOnclick);
    Messages("ChestOnclick", &MainScene::ChestOnclick);
    Messages("HeartAdsOnclick", &MainScene::HeartAdsOnclick);
    Messages("CoinAdsOnclick", &MainScene::CoinAdsOnclick);
    Messages("OpenSelectChallengeLevel", &MainScene::OpenSelectChallengeLevel);
    Messages("OpenSelectAutoFireLevel", &MainScene::OpenSelectAutoFireLevel);
    Messages("EditThemeOnclick", &MainScene::EditThemeOnclick);
    Messages("CloseTutorialOnclick", &MainScene::CloseTutorialOnclick);
    if (!MainController::ConfigLoaded()) return;
    m_configured = true;
    m_stop = false;
    if (engine::GameObject* notice = m_noVideoAds.Get()) m_startPosNoVideo = notice->transform().localPosition();
    GameAssetManager::completeEvent.Add(this, &MainScene::OnSceneLoaded);
    MainController::openPopupEvent.Add(this, &MainScene::OnOpenPopup);
    MainController::showMainUIEvent.Add(this, &MainScene::OnShow);
    MainController::updateCoinEvent.Add(this, &MainScene::OnUpdateCoin);
    MainController::updateHeartEvent.Add(this, &MainScene::OnUpdateHeart);
    MainController::updateLevelResultEvent.Add(this, &MainScene::OnUpdateLevelResult);
    MainController::bonusHeartEvent.Add(this, &MainScene::OnBonusHeart);
    MainController::bonusCoinEvent.Add(this, &MainScene::OnBonusCoin);
    MainController::bonusSkinEvent.Add(this, &MainScene::OnBonusSkin);
    MainController::bonusWeaponEvent.Add(this, &MainScene::OnBonusPuzzle);
    MainController::resetUiEvent.Add(this, &MainScene::OnResetUi);
    ChallengeController::onPlayChallengeEvent.Add(this, &MainScene::OnPlayLevelChallenge);
    MainController::sceneOutFromHomeEvent.Add(this, &MainScene::PlayOnClick);
    MainController::claimChestEvent.Add(this, &MainScene::OnClaimChest);
    MainController::updateSpinEvent.Add(this, &MainScene::OnUpdateSpin);
    MainController::updateKeyTreasureEvent.Add(this, &MainScene::OnUpdateKey);
    MainController::onNotiStoreEvent.Add(this, &MainScene::OnNoticeStore);
    MainController::noticeEvent.Add(this, &MainScene::OnNotice);
    MainController::fadeableNoticeEvent.Add(this, &MainScene::OnFadeableNotice);
    MainController::onTutorialNewModeEvent.Add(this, &MainScene::OnTutorialChallengeMode);
    MainController::changeSkinEvent.Add(this, &MainScene::OnChangeSkin);
    MainController::changeWeaponEvent.Add(this, &MainScene::OnChangeWeapon);
    MainController::trySkinUIEvent.Add(this, &MainScene::OnTrySkin);
    MainController::updateTeamEvent.Add(this, &MainScene::OnUpdateTeam);
}

void MainScene::OnEnable() {
    if (m_configured) StartCoroutine(ScheduleShowInfoLevel());
}

void MainScene::Start() {
    if (!m_configured) return;
    InitUI();
    MainController::UpdateUI();
    StartCoroutine(SceneIn());
    MainModel::fromHome = true;
}

void MainScene::OnDestroy() {
    GameAssetManager::completeEvent.Remove(this, &MainScene::OnSceneLoaded);
    MainController::openPopupEvent.Remove(this, &MainScene::OnOpenPopup);
    MainController::showMainUIEvent.Remove(this, &MainScene::OnShow);
    MainController::updateCoinEvent.Remove(this, &MainScene::OnUpdateCoin);
    MainController::updateHeartEvent.Remove(this, &MainScene::OnUpdateHeart);
    MainController::updateLevelResultEvent.Remove(this, &MainScene::OnUpdateLevelResult);
    MainController::bonusHeartEvent.Remove(this, &MainScene::OnBonusHeart);
    MainController::bonusCoinEvent.Remove(this, &MainScene::OnBonusCoin);
    MainController::bonusSkinEvent.Remove(this, &MainScene::OnBonusSkin);
    MainController::bonusWeaponEvent.Remove(this, &MainScene::OnBonusPuzzle);
    MainController::resetUiEvent.Remove(this, &MainScene::OnResetUi);
    ChallengeController::onPlayChallengeEvent.Remove(this, &MainScene::OnPlayLevelChallenge);
    MainController::sceneOutFromHomeEvent.Remove(this, &MainScene::PlayOnClick);
    MainController::claimChestEvent.Remove(this, &MainScene::OnClaimChest);
    MainController::updateSpinEvent.Remove(this, &MainScene::OnUpdateSpin);
    MainController::updateKeyTreasureEvent.Remove(this, &MainScene::OnUpdateKey);
    MainController::onNotiStoreEvent.Remove(this, &MainScene::OnNoticeStore);
    MainController::noticeEvent.Remove(this, &MainScene::OnNotice);
    MainController::fadeableNoticeEvent.Remove(this, &MainScene::OnFadeableNotice);
    MainController::onTutorialNewModeEvent.Remove(this, &MainScene::OnTutorialChallengeMode);
    MainController::changeSkinEvent.Remove(this, &MainScene::OnChangeSkin);
    MainController::changeWeaponEvent.Remove(this, &MainScene::OnChangeWeapon);
    MainController::trySkinUIEvent.Remove(this, &MainScene::OnTrySkin);
    MainController::updateTeamEvent.Remove(this, &MainScene::OnUpdateTeam);
    if (engine::Image* backdrop = m_bgTutorial.Get()) engine::Tweens::Kill(*backdrop);
    if (engine::GameObject* notice = m_noVideoAds.Get()) engine::Tweens::Kill(notice->transform());
    if (engine::CanvasGroup* group = m_fadeableNoticeCG.Get()) engine::Tweens::Kill(*group);
    if (engine::RectTransform* mask = m_mask.Get()) engine::Tweens::Kill(*mask);
    if (engine::Text* coin = m_textCoin.Get()) engine::Tweens::Kill(*coin);
}

void MainScene::Update() {
    if (m_configured) UpdateOfflinePause();
}

void MainScene::UpdateOfflinePause() {
    if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet ||
        MainModel::mapLevel <= RemoteConfig::levelShowNoInternet)
        return;
    if (engine::Application::internetReachability == engine::NetworkReachability::NotReachable) {
        engine::Time::timeScale = 0.0f;
        SetActive(m_noInternet.Get(), true);
    } else {
        SetActive(m_noInternet.Get(), false);
        if (!MainModel::paused) engine::Time::timeScale = 1.0f;
    }
}

void MainScene::InitUI() {
    m_soundBG = nullptr;
    const HomeFeatureUnlockRemoteConfig& features = RemoteConfig::homeFeatureUnlockRemoteConfig;
    SetActive(m_buttonDecor.Get(), RemoteConfig::showDecor);
    SetActive(m_buttonShop.Get(), features.shop.unlocked());
    SetActive(m_buttonWeapon.Get(), features.weapon.unlocked());
    SetActive(m_buttonChest.Get(), features.chest.unlocked());
    const bool challenge = features.challenge.unlocked();
    const bool autoFire = features.autoFire.unlocked();
    ShowFeatureButton(m_buttonChallenge.Get(), challenge);
    ShowFeatureButton(m_buttonAutoFire.Get(), autoFire);
    SetActive(ChildOf(m_buttonChallenge.Get(), "hand"), challenge && !MainModel::modeChallengeEntered);
    SetActive(ChildOf(m_buttonAutoFire.Get(), "noti"), autoFire && !AutoFireModel::entered);
    StartChestTimer();
}

void MainScene::ShowFeatureButton(engine::GameObject* button, bool unlocked) const {
    if (engine::GameObject* icon = ChildOf(button, "icon"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetMaterial(unlocked ? "" : m_grayMaterial);
    SetActive(ChildOf(button, "icon-lock"), !unlocked);
}

// ---- The iris --------------------------------------------------------------------------------

engine::Routine MainScene::SceneIn() {
    SetIrisShown(false);
    co_await engine::WaitEndOfFrame();
    SetIrisShown(true);
    SetActive(ChildOf(m_maskObject.Get(), "fade"), false);
    m_hasPopup = false;
    RequestArrivalPopups();
    SetActive(m_blockInput.Get(), true);
    SetIrisSize(IRIS_CLOSED);
    TweenIris(IRIS_SMALL, IN_FIRST, IRIS_OPEN, IN_LAST, true, false, [this] {
        TrackingManager::MaskOpen(FEATURE_HOME);
        SetActive(m_blockInput.Get(), false);
        SetIrisShown(false);
        m_readyToCheckInternet = true;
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
    if (m_levelResult && m_levelResult->isComplete && MainModel::IsNormal()) {
        if (MainModel::mapLevel == features.challenge.levelUnlock + 1) {
            m_hasPopup = true;
            MainController::OpenPopup(PopupType::UnlockNewMode);
        }
        if (MainModel::keyQuantity >= 3) {
            m_hasPopup = true;
            MainController::OpenPopup(PopupType::Treasure);
        }
    }
    if (!s_showDaily && MainModel::HasDailyReward()) {
        s_showDaily = true;
        m_hasPopup = true;
        MainController::OpenPopup(PopupType::DailyReward);
    }
    if (m_hasPopup && !m_soundBG) m_soundBG = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
    // A mode's result is shown by its own popup, never by the home result panel.
    const bool modeResult = m_levelResult && (m_levelResult->isComplete || MainModel::levelCoin != 0);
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

bool MainScene::IsSpecialShopLevel(int realMapLevel) {
    const std::string text = std::to_string(realMapLevel);
    const std::vector<std::string>& levels = RemoteConfig::levelsSpecialShop;
    return std::find(levels.begin(), levels.end(), text) != levels.end();
}

engine::Routine MainScene::ScheduleShowPopup(PopupType type) {
    co_await engine::WaitSeconds(POPUP_AFTER_WIN_DELAY);
    MainController::OpenPopup(type);
}

void MainScene::PlayOnclick() {
    Click();
    if (m_stop) return;
    m_stop = true;
    MainModel::modePlaying = ModeType::Normal;
    SceneOut();
}

void MainScene::PlayOnClick(engine::Vector2 position) {
    Click();
    if (m_stop) return;
    m_stop = true;
    MainModel::modePlaying = ModeType::Normal;
    SceneOut(position);
}

void MainScene::OnPlayLevelChallenge() {
    Click();
    if (m_stop) return;
    m_stop = true;
    MainModel::modePlaying = ModeType::Challenge;
    SceneOut();
}

void MainScene::OnPlayAutoFireMode() {
    Click();
    if (m_stop) return;
    m_stop = true;
    SetActive(ChildOf(m_buttonAutoFire.Get(), "noti"), false);
    AutoFireModel::UpdateEnteredAutoFire(true);
    MainModel::modePlaying = ModeType::AutoFire;
    SceneOut();
}

void MainScene::SceneOut() { StartSceneOut(std::nullopt); }
void MainScene::SceneOut(engine::Vector2 position) { StartSceneOut(position); }

void MainScene::StartSceneOut(std::optional<engine::Vector2> position) {
    SetActive(m_blockInput.Get(), true);
    SetIrisSize(IRIS_OPEN);
    SetIrisShown(true);
    if (position)
        if (engine::RectTransform* mask = m_mask.Get()) mask->SetAnchoredPosition(*position);
    m_sceneLoaded = false;
    if (GameAssetManager* assets = GameAssetManager::api.Get()) {
        assets->LoadScene(SceneState::Game);
    } else {
        engine::Log::Error("MainScene: no asset manager to load the level scene");
    }
    TweenIris(position ? IRIS_SMALL_POINT : IRIS_SMALL, OUT_FIRST, IRIS_CLOSED, OUT_LAST, false, true, [this] {
        TrackingManager::MaskClose(FEATURE_HOME);
        StartCoroutine(IWaitSceneLoad());
    });
}

engine::Routine MainScene::IWaitSceneLoad() {
    const float deadline = engine::Time::realtimeSinceStartup + SCENE_LOAD_TIMEOUT_SECONDS;
    while (!m_sceneLoaded) {
        if (engine::Time::realtimeSinceStartup >= deadline) {
            // The level scene is not coming: give the player the home screen back.
            engine::Log::Error("MainScene: the level scene did not load within " +
                               std::to_string(static_cast<int>(SCENE_LOAD_TIMEOUT_SECONDS)) + " s; staying home");
            SetActive(m_blockInput.Get(), false);
            SetIrisShown(false);
            m_stop = false;
            co_return;
        }
        co_await engine::WaitEndOfFrame();
    }
    if (GameAssetManager* assets = GameAssetManager::api.Get()) assets->ActiveScene();
}

void MainScene::OnSceneLoaded(SceneState) {
    m_sceneLoaded = true;
    TrackingManager::IngameAction("_home");
}

void MainScene::TweenIris(float first, float firstSeconds, float last, float lastSeconds, bool unscaled, bool closing,
                          std::function<void()> done) {
    engine::RectTransform* mask = m_mask.Get();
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

// ---- Popups and the main panel ---------------------------------------------------------------

void MainScene::OnOpenPopup(PopupType, const std::any&) { SetActive(m_mainPanel.Get(), false); }

void MainScene::OnShow() {
    SetActive(m_mainPanel.Get(), true);
    UpdateNotiReward();
    if (m_levelResult && m_levelResult->isComplete) ShowEffectWin(*m_levelResult);
}

// ---- Level result ----------------------------------------------------------------------------

void MainScene::OnUpdateLevelResult(const std::optional<LevelResult>& obj) {
    m_levelResult = obj;
    const int ml = MainModel::GetMapLevel();
    InitBossInfo(ml);
    if (engine::Text* label = m_textLevel.Get())
        if (engine::Transform* board = label->transform().parent()) board->gameObject().SetActive(true);
    auto setLabel = [this](int level) {
        if (engine::Text* label = m_textLevel.Get())
            label->SetText(level == 0 ? "Tutorial" : "Level " + std::to_string(level));
    };
    if (!obj || MainModel::IsChallenge() || MainModel::IsAutoFire()) {
        SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
        setLabel(ml);
        SetActive(m_objComplete.Get(), false);
        SetActive(m_objFail.Get(), false);
        SetActive(m_buttonPlay.Get(), true);
        m_currentCoins = MainModel::totalCoin;
        OnUpdateCoin(MainModel::totalCoin);
        SetActive(m_trySkinUi.Get(), false);
        return;
    }
    SetActive(m_buttonPlay.Get(), false);
    m_currentCoins = obj->oldCoin;
    OnUpdateCoin(obj->oldCoin);
    SetActive(m_trySkinUi.Get(), false);
    if (obj->isComplete) {
        setLabel(obj->mapLevel - 1);
        SetActive(m_objComplete.Get(), true);
        SetActive(m_objFail.Get(), false);
    } else {
        setLabel(obj->mapLevel);
        SetActive(m_objComplete.Get(), false);
        SetActive(m_objFail.Get(), true);
    }
}

void MainScene::ShowLevelComplete(const LevelResult& result) {
    SoundManager::PlaySound(SOUND_VICTORY);
    if (result.mapLevel == MainModel::GetUnlockLevelChallenge() + 1) {
        MainModel::UpdateUnlockLevelChallenge(true);
        SetActive(ChildOf(m_buttonChallenge.Get(), "noti"), true);
    }
    if (result.mapLevel == RemoteConfig::levelShowPopupRateUs + 1) {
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
    if (result.mapLevel == RemoteConfig::homeFeatureUnlockRemoteConfig.luckySpin.levelUnlock + 1 &&
        MainModel::spinQuatity > 0) {
        m_hasPopup = true;
        StartCoroutine(ScheduleShowPopup(PopupType::LuckySpin));
    }
    if (IsSpecialShopLevel(MainModel::levelResult ? MainModel::levelResult->realMapLevel : result.realMapLevel)) {
        m_hasPopup = true;
        StartCoroutine(ScheduleShowPopup(PopupType::Shop));
    }
    StartCoroutine(SchedulePlaySoundBG(WIN_MUSIC_DELAY));
    if (!m_hasPopup) ShowEffectWin(result);
}

void MainScene::ShowLevelFail() {
    SoundManager::PlaySound(SOUND_GAME_OVER);
    StartCoroutine(SchedulePlaySoundBG(FAIL_MUSIC_DELAY));
}

engine::Routine MainScene::SchedulePlaySoundBG(float time) {
    co_await engine::WaitSeconds(time);
    if (!m_soundBG) m_soundBG = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
    SetActive(m_trySkinUi.Get(), false);
}

void MainScene::ShowEffectWin(const LevelResult& result) {
    const LevelResult shown = result;  // `result` may be the member cleared below
    m_levelResult.reset();
    m_skinNewsDue = MainModel::IsNormal();
    if (shown.mapLevel != RemoteConfig::homeFeatureUnlockRemoteConfig.challenge.levelUnlock + 1)
        SetActive(m_effectWin.Get(), true);
    engine::GameObject* complete = m_objComplete.Get();
    const bool free = shown.mapLevel == RemoteConfig::levelShowX2Reward + 1;
    SetActive(ChildOf(complete, "button-x2-reward-ads"), !free);
    SetActive(ChildOf(complete, "button-x2-reward"), free);
    if (!free || shown.mapLevel >= 2) StartCoroutine(ScheduleShowNoThanks());
    const int64_t reward = static_cast<int64_t>(shown.coin) * GameConstant::COIN_RATIO;
    SetChildText(complete, "level-reward/text-level-value", std::to_string(reward));
    StartCoroutine(CreateCompleteCoin(shown.coin));
}

engine::Routine MainScene::ScheduleShowNoThanks() {
    co_await engine::WaitSeconds(RemoteConfig::timeDelayNothanks / 1000.0);
    engine::GameObject* noThanks = ChildOf(m_objComplete.Get(), "text-nothanks");
    const LevelConfig* levels = LevelConfig::instance.Get();
    const bool boss = levels && levels->IsBossLevel(MainModel::GetMapLevel());
    engine::GameObject* board = ChildOf(noThanks, "board-avatar-boss");
    SetActive(board, boss);
    if (boss) {
        const ConfigLoader* loader = ConfigLoader::instance.Get();
        if (engine::GameObject* avatar = ChildOf(board, "boder/avatar"))
            if (auto* image = avatar->GetComponent<engine::Image>(); image && loader) {
                image->SetSprite(loader->games.GetBossChallengeAvatar(levels->GetNextBossName()));
                image->SetNativeSize();
            }
    }
    SetActive(noThanks, true);
}

void MainScene::X2FreeLevelRewardOnclick() {
    Click();
    if (m_rewardPaid) return;
    m_rewardPaid = true;
    TrackingManager::ButtonImpression("X2_LEVEL_REWARD_FREE");
    MainController::X2LevelReward();
}

void MainScene::X2LevelRewardOnclick() {
    Click();
    if (m_rewardPaid) return;
    TrackingManager::ButtonImpression(PLACEMENT_X2);
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("MainScene: no ad service for the doubling");
        return;
    }
    ads->ShowVideoReward(PLACEMENT_X2, Guarded([this] {
                             if (m_rewardPaid) return;
                             m_rewardPaid = true;
                             MainController::X2LevelReward();
                             TrackingManager::WatchAd(PLACEMENT_X2);
                         }));
}

void MainScene::SkipLevelOnclick() {
    Click();
    if (m_rewardPaid || m_stop) return;
    TrackingManager::ButtonImpression(PLACEMENT_SKIP);
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("MainScene: no ad service for the skip");
        return;
    }
    ads->ShowVideoReward(PLACEMENT_SKIP, Guarded([this] {
                             if (m_rewardPaid || m_stop) return;
                             m_rewardPaid = true;
                             TrackingManager::WatchAd(PLACEMENT_SKIP);
                             MainController::SkipLevel();
                             m_stop = true;
                             SceneOut();
                         }));
}

void MainScene::NoThanksOnclick() {
    Click();
    OnResetUi();
}

void MainScene::OnResetUi() {
    engine::GameObject* complete = m_objComplete.Get();
    SetActive(ChildOf(complete, "text-nothanks"), false);
    SetActive(ChildOf(complete, "button-x2-reward"), false);
    SetActive(ChildOf(complete, "button-x2-reward-ads"), false);
    SetActive(m_buttonPlay.Get(), true);
    // The skin news of a win wait until its result has been taken.
    if (m_skinNewsDue) {
        m_skinNewsDue = false;
        RequestSkinNews();
    }
}

// ---- Home buttons ----------------------------------------------------------------------------

void MainScene::OpenFromButton(const char* impression, PopupType type) {
    Click();
    if (impression) TrackingManager::ButtonImpression(impression);
    MainController::OpenPopup(type);
}

void MainScene::WorldMapOnclick() { OpenFromButton("WORLD_MAP", PopupType::WorldMap); }
void MainScene::ShopOnclick() { OpenFromButton("TEAM", PopupType::Team); }
void MainScene::WeaponOnclick() { OpenFromButton("WEAPON", PopupType::Weapon); }
void MainScene::DailyRewardOnclick() { OpenFromButton(nullptr, PopupType::DailyReward); }
void MainScene::LuckySpinOnclick() { OpenFromButton("LUCKY_SPIN", PopupType::LuckySpin); }
void MainScene::PetOnclick() { OpenFromButton(nullptr, PopupType::Pet); }
void MainScene::ChestOnclick() { OpenFromButton("CHEST", PopupType::Chest); }

void MainScene::HeartAdsOnclick() {
    Click();
    if (AdsManager* ads = AdsManager::api.Get())
        ads->ShowVideoReward("MENU_LIVE", [] {
            MainController::BonusHeart(1);
            TrackingManager::WatchAd("MENU_LIVE");
        });
}

void MainScene::CoinAdsOnclick() {
    Click();
    if (AdsManager* ads = AdsManager::api.Get())
        ads->ShowVideoReward("MENU_COIN", [] {
            MainController::BonusCoin(500);
            TrackingManager::WatchAd("MENU_COIN");
        });
}

void MainScene::OpenSelectChallengeLevel() {
    Click();
    TrackingManager::ButtonImpression("CHALLENGE");
    const UnlockLevelConfig& feature = RemoteConfig::homeFeatureUnlockRemoteConfig.challenge;
    if (!feature.unlocked()) {
        MainController::ShowFadeableNotice("UNLOCK AT LEVEL " + std::to_string(feature.levelUnlock));
        return;
    }
    engine::GameObject* noti = ChildOf(m_buttonChallenge.Get(), "noti");
    if (noti && noti->activeSelf()) {
        noti->SetActive(false);
        MainModel::UpdateUnlockLevelChallenge(false);
    }
    SetActive(ChildOf(m_buttonChallenge.Get(), "hand"), false);
    MainModel::EnterModeChallenge();
    MainController::OpenPopup(PopupType::SelectLevelChallenge);
}

void MainScene::OpenSelectAutoFireLevel() {
    Click();
    TrackingManager::ButtonImpression("AUTO_FIRE");
    const UnlockLevelConfig& feature = RemoteConfig::homeFeatureUnlockRemoteConfig.autoFire;
    if (!feature.unlocked()) {
        MainController::ShowFadeableNotice("UNLOCK AT LEVEL " + std::to_string(feature.levelUnlock));
        return;
    }
    MainController::OpenPopup(PopupType::SelectLevelAutoFire);
}

void MainScene::EditThemeOnclick() {
    Click();
    SetActive(m_mainPanel.Get(), false);
    MainController::EditTheme(true);
}

void MainScene::CloseTutorialOnclick() {
    Click();
    MainController::ShowTutorialUnlockNewMode(false);
}

// ---- Timers, keys, badges and notices ---------------------------------------------------------

void MainScene::StartChestTimer() {
    if (m_chestTimer.valid()) StopCoroutine(m_chestTimer);
    m_chestTimer = StartCoroutine(ScheduleChest());
}

void MainScene::StartLuckySpinTimer() {
    if (m_luckySpinTimer.valid()) StopCoroutine(m_luckySpinTimer);
    m_luckySpinTimer = StartCoroutine(ScheduleLuckySpin());
}

engine::Routine MainScene::ScheduleChest() {
    engine::GameObject* button = m_buttonChest.Get();
    SetActive(ChildOf(button, "noti"), false);
    PlayLooping(ChildOf(button, "icon"), "idle");
    double remaining = ChestCountdown().Restore(engine::Clock::UtcNowUnixSeconds(),
                                                static_cast<double>(RemoteConfig::chestCountDownTime));
    // The clock is read once: the countdown then runs on game time.
    while (remaining > 0.0) {
        SetChildText(button, "text", HomeCountdown::Remaining(remaining));
        co_await engine::WaitSeconds(1.0f);
        remaining -= 1.0;
    }
    SetChildText(button, "text", CHEST_READY_TEXT);
    SetActive(ChildOf(button, "noti"), true);
    PlayLooping(ChildOf(button, "icon"), "ready");
}

engine::Routine MainScene::ScheduleLuckySpin() {
    engine::Text* label = m_textTimeLuckySpin.Get();
    if (label) label->gameObject().SetActive(true);
    double remaining = LuckySpinCountdown().Restore(engine::Clock::UtcNowUnixSeconds(),
                                                    static_cast<double>(RemoteConfig::timeFreeSpin));
    while (remaining > 0.0) {
        if ((label = m_textTimeLuckySpin.Get())) label->SetText(HomeCountdown::HoursMinutesSeconds(remaining));
        co_await engine::WaitSeconds(1.0f);
        remaining -= 1.0;
    }
    LuckySpinCountdown().Clear();
    MainController::UpdateSpin(1);
}

void MainScene::OnClaimChest() {
    ChestCountdown().Clear();
    StartChestTimer();
}

void MainScene::OnUpdateSpin() {
    if (MainModel::spinQuatity > 0) {
        if (engine::Text* label = m_textTimeLuckySpin.Get()) label->SetText(SPIN_READY_TEXT);
        return;
    }
    StartLuckySpinTimer();
}

void MainScene::OnUpdateKey() {
    engine::GameObject* keys = m_objectKeys.Get();
    if (!keys || m_spriteKeys.size() < 2) return;
    engine::Transform& row = keys->transform();
    for (int i = 0; i < row.childCount(); ++i) {
        auto* image = row.GetChild(i)->gameObject().GetComponent<engine::Image>();
        if (!image) continue;
        image->SetSprite(m_spriteKeys[i < MainModel::keyQuantity ? 0 : 1]);
        image->SetNativeSize();
    }
}

void MainScene::UpdateNotiReward() {
    SetActive(ChildOf(m_buttonWeapon.Get(), "noti"), MainModel::IsCollectionPieceSkin());
    engine::GameObject* panel = m_mainPanel.Get();
    SetActive(ChildOf(panel, "button-lucky-spin/noti"), MainModel::spinQuatity > 0);
    SetActive(ChildOf(panel, "button-shop/noti"), MainModel::IsUnlockNewCoinSkin());
    SetActive(ChildOf(m_buttonChallenge.Get(), "noti"), MainModel::hasUnlockLevelChallenge);
}

void MainScene::OnNoticeStore() { SetActive(m_iconNoticeStore.Get(), MainModel::IsUnlockNewCoinSkin()); }

void MainScene::OnNotice(const std::string& message) {
    engine::GameObject* notice = m_noVideoAds.Get();
    if (!notice) return;
    SetChildText(notice, "text", message);
    engine::Transform& transform = notice->transform();
    engine::Tweens::Kill(transform);
    transform.SetLocalPosition(m_startPosNoVideo);
    notice->SetActive(true);
    const float y0 = transform.localPosition().y;
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::DOLocalMoveY(transform, y0 - NOTICE_SLIDE, NOTICE_SLIDE_SECONDS))
        .AppendInterval(NOTICE_HOLD_SECONDS)
        .Append(engine::TransformTweens::DOLocalMoveY(transform, y0, NOTICE_SLIDE_SECONDS))
        .SetTarget(transform)
        .OnComplete([notice = engine::Ref<engine::GameObject>(notice)] {
            if (engine::GameObject* object = notice.Get()) object->SetActive(false);
        });
}

void MainScene::OnFadeableNotice(const std::string& message) {
    if (engine::Text* text = m_fadeableNoticeText.Get()) text->SetText(message);
    engine::CanvasGroup* group = m_fadeableNoticeCG.Get();
    if (!group) return;
    engine::Tweens::Kill(*group);
    group->SetAlpha(0.0f);
    auto fade = [group](float alpha, float seconds) -> engine::Tween& {
        return engine::Tweens::ToProperty(*group, &engine::CanvasGroup::alpha, &engine::CanvasGroup::SetAlpha, alpha,
                                          seconds);
    };
    engine::Tweens::NewSequence()
        .Append(fade(1.0f, FADE_NOTICE_IN))
        .AppendInterval(FADE_NOTICE_HOLD)
        .Append(fade(0.0f, FADE_NOTICE_OUT))
        .SetTarget(*group);
}

void MainScene::OnTutorialChallengeMode(bool active) {
    SetActive(m_handTutorial.Get(), false);
    engine::Image* backdrop = m_bgTutorial.Get();
    if (backdrop) backdrop->SetRaycastTarget(active);
    engine::Transform* icon = m_iconChallenge.Get();
    if (active) {
        if (!icon || !backdrop) return;
        m_parentTutorial = icon->parent();
        if (engine::GameObject* hand = m_handTutorial.Get()) {
            hand->transform().SetParent(icon, false);
            if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(m_handTutorialPos);
        }
        engine::Tweens::Kill(*backdrop);
        engine::Tweens::ToProperty(*backdrop, &Alpha, &SetAlpha, TUTORIAL_DIM, TUTORIAL_DIM_SECONDS).OnComplete([this] {
            engine::Transform* shown = m_iconChallenge.Get();
            engine::Image* dim = m_bgTutorial.Get();
            if (!shown || !dim) return;
            // Above the dimming, at the same place on screen.
            shown->SetParent(&dim->transform(), true);
            SetActive(m_handTutorial.Get(), true);
        });
        return;
    }
    if (!m_parentTutorial) return;
    if (backdrop) engine::Tweens::Kill(*backdrop);
    // Back at its place on screen: the local values it has under the backdrop differ from its old ones.
    if (icon) icon->SetParent(m_parentTutorial.Get(), true);
    m_parentTutorial = nullptr;
    if (backdrop) backdrop->SetColor({0, 0, 0, 0});
}

// ---- Level coins -----------------------------------------------------------------------------

engine::Routine MainScene::CreateCompleteCoin(int count) {
    if (count <= 0) co_return;
    engine::RectTransform* holder = m_coinCompleteHolder.Get();
    engine::GameObject* coinTemplate = ChildOf(holder ? &holder->gameObject() : nullptr, "coin");
    if (!coinTemplate) {
        engine::Log::Warning("MainScene: no level coin template under the coin holder");
        co_return;
    }
    m_rainSound = SoundManager::PlaySound(SOUND_RAIN_COIN, true);
    m_coins.clear();
    m_rainLanded = 0;
    count = std::min(count, MAX_RAIN_COINS);
    for (int i = 0; i < count; ++i) {
        holder = m_coinCompleteHolder.Get();
        coinTemplate = ChildOf(holder ? &holder->gameObject() : nullptr, "coin");
        if (!holder || !coinTemplate) co_return;
        engine::GameObject* coin = engine::Instantiate(*coinTemplate, &holder->transform(), false);
        m_coins.emplace_back(coin);
        coin->SetActive(true);
        if (engine::Transform* start = m_coinCompletePos.Get()) coin->transform().SetPosition(start->position());
        const engine::Vector2 size = holder->sizeDelta();
        const engine::Vector3 target{engine::Random::Range(-size.x / 2, size.x / 2),
                                     engine::Random::Range(-size.y / 2, size.y / 2), 0.0f};
        engine::TransformTweens::DOLocalMove(coin->transform(), target, RAIN_MOVE).OnComplete(Guarded([this, count] {
            RainCoinLanded(count);
        }));
        co_await engine::WaitSeconds(RAIN_INTERVAL);
    }
}

void MainScene::RainCoinLanded(int count) {
    if (++m_rainLanded != count) return;
    if (engine::GameObject* sound = m_rainSound.Get()) engine::Destroy(sound);
    m_rainSound = nullptr;
    StartCoroutine(CoinMoveFinish(count * GameConstant::COIN_RATIO));
}

engine::Routine MainScene::CoinMoveFinish(int coin) {
    const int last = MainModel::totalCoin - coin;
    const std::vector<engine::Ref<engine::GameObject>> coins = m_coins;
    if (coins.empty()) co_return;
    const int ratio = coin / static_cast<int>(coins.size());
    for (size_t k = 0; k < coins.size(); ++k) {
        engine::GameObject* icon = coins[k].Get();
        engine::Transform* finish = m_coinCompleteFinishPos.Get();
        if (icon && finish) {
            const engine::Vector3 from = icon->transform().position();
            const std::vector<engine::Vector3> path{from, from + engine::Vector3{-1, 1, 0}, finish->position()};
            engine::Ref<engine::GameObject> ref(icon);
            const int value = last + std::min(ratio * static_cast<int>(k + 1), coin);
            engine::TransformTweens::DOPath(icon->transform(), path, FLY_SECONDS, engine::PathType::CatmullRom, 10)
                .SetEase(engine::Ease::InCubic)
                .OnComplete(Guarded([this, ref, value] {
                    engine::GameObject* arrived = ref.Get();
                    if (!arrived) return;
                    SoundManager::PlaySound(SOUND_COLLECT_COIN);
                    engine::TransformTweens::DOScale(arrived->transform(), engine::Vector3{3, 3, 1}, VANISH_SECONDS);
                    FadeImage(*arrived, 0.0f, VANISH_SECONDS, Guarded([this, ref, value] {
                        OnUpdateCoin(value);
                        if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
                    }));
                }));
        }
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
}

// ---- Counters --------------------------------------------------------------------------------

void MainScene::OnUpdateCoin(int coin) {
    UpdateNotiReward();
    engine::Text* text = m_textCoin.Get();
    if (text) engine::Tweens::Kill(*text);
    if (coin == m_currentCoins || !text) {
        m_currentCoins = coin;
        if (text) text->SetText(GameUtils::CoinToString(coin));
        return;
    }
    engine::Ref<engine::Text> ref(text);
    engine::Ref<MainScene> self(*this);
    engine::Tweens::VirtualInt(m_currentCoins, coin, 1.0f,
                               [self, ref](int value) {
                                   MainScene* scene = self.Get();
                                   if (!scene) return;
                                   scene->m_currentCoins = value;
                                   if (engine::Text* shown = ref.Get()) shown->SetText(GameUtils::CoinToString(value));
                               })
        .SetEase(engine::Tweens::defaultEase)
        .SetTarget(*text);
}

void MainScene::OnUpdateHeart(int heart, std::optional<engine::Vector3>) {
    if (engine::Text* text = m_textHeart.Get()) text->SetText(std::to_string(heart));
}

int MainScene::CoinRunValue(int last, float ratio, int landed, int amount) {
    const float share = std::min(ratio * static_cast<float>(landed), static_cast<float>(amount));
    return last + static_cast<int>(std::nearbyint(share));
}

int MainScene::BonusIconCount(int coin) {
    if (coin <= 0) return 0;
    return std::min((coin + GameConstant::COIN_RATIO - 1) / GameConstant::COIN_RATIO, MAX_BONUS_ICONS);
}

// ---- Grants flying in ------------------------------------------------------------------------

void MainScene::OnBonusCoin(int coin, std::optional<engine::Vector3> finishPos) {
    UpdateNotiReward();
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    SetActive(m_bonusCoin.Get(), true);
    SetChildText(m_bonusCoin.Get(), "text-coin-value", "+" + std::to_string(coin));
    engine::Vector3 end;
    if (finishPos) {
        end = *finishPos;
    } else if (engine::Transform* finish = m_coinCompleteFinishPos.Get()) {
        end = finish->position();
    }
    StartCoroutine(BonusCoin(coin, end));
}

engine::Routine MainScene::BonusCoin(int coin, engine::Vector3 position) {
    co_await engine::WaitSeconds(0.5);
    SoundManager::PlaySound(SOUND_RAIN_COIN);
    const int last = MainModel::totalCoin - coin;
    const int n = BonusIconCount(coin);
    const float ratio = n > 0 ? static_cast<float>(coin) / static_cast<float>(n) : 0.0f;
    for (int k = 0; k < n; ++k) {
        engine::GameObject* icon = ChildOf(m_bonusCoin.Get(), "icon");
        if (!icon) break;
        const engine::Vector3 from = icon->transform().position();
        const int value = CoinRunValue(last, ratio, k + 1, coin);
        FlyIcon(*icon, {from, from + engine::Vector3{-1, 1, 0}, position}, 3.0f, 3.0f, true, [this, value] {
            OnUpdateCoin(value);
            MainController::UpdateFakeCoin(value);
        });
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
    co_await engine::WaitSeconds(BONUS_HIDE_DELAY);
    SetActive(m_bonusCoin.Get(), false);
}

void MainScene::OnBonusHeart(int heart) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    SetActive(m_bonusHeart.Get(), true);
    SetChildText(m_bonusHeart.Get(), "text-heart-value", "+" + std::to_string(heart));
    StartCoroutine(BonusHeart(heart));
}

engine::Routine MainScene::BonusHeart(int heart) {
    const int start = MainModel::totalHeart - heart;
    co_await engine::WaitSeconds(POP_SECONDS);
    engine::Text* counter = m_textHeart.Get();
    const engine::Vector3 end = counter ? counter->transform().position() : engine::Vector3{};
    for (int k = 0; k < heart; ++k) {
        engine::GameObject* icon = ChildOf(m_bonusHeart.Get(), "icon");
        if (!icon) break;
        const engine::Vector3 from = icon->transform().position();
        SoundManager::PlaySound(SOUND_BONUS_HEART);
        const int value = start + k + 1;
        FlyIcon(*icon, {from, from + engine::Vector3{1, 1, 0}, end}, 2.0f, 1.5f, false, [this, value] {
            OnUpdateHeart(value, std::nullopt);
            MainController::UpdateFakeHeart(value);
        });
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
    co_await engine::WaitSeconds(BONUS_HIDE_DELAY);
    SetActive(m_bonusHeart.Get(), false);
}

void MainScene::OnBonusPuzzle(int puzzle) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    SetActive(m_bonusWeaponPuzzle.Get(), true);
    StartCoroutine(BonusWeaponPuzzle(puzzle));
}

engine::Routine MainScene::BonusWeaponPuzzle(int puzzle) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    co_await engine::WaitSeconds(POP_SECONDS);
    engine::GameObject* weapon = m_buttonWeapon.Get();
    const engine::Vector3 end =
        (weapon ? weapon->transform().position() : engine::Vector3{}) + engine::Vector3{1, 0.5f, 0};
    SetActive(ChildOf(m_bonusWeaponPuzzle.Get(), "icon"), true);
    for (int k = 0; k < puzzle; ++k) {
        engine::GameObject* icon = ChildOf(m_bonusWeaponPuzzle.Get(), "icon");
        if (!icon) break;
        const engine::Vector3 from = icon->transform().position();
        SoundManager::PlaySound(SOUND_BONUS_HEART);
        FlyIcon(*icon, {from, from + engine::Vector3{1, 1, 0}, end}, 2.0f, 1.5f, false, [] {});
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
    co_await engine::WaitSeconds(BONUS_HIDE_DELAY);
    SetActive(m_bonusWeaponPuzzle.Get(), false);
}

void MainScene::OnBonusSkin(int) {
    SetActive(m_bonusSkin.Get(), true);
    StartCoroutine(BonusSkin());
}

engine::Routine MainScene::BonusSkin() {
    co_await engine::WaitSeconds(2.0);
    SetActive(m_bonusSkin.Get(), false);
}

void MainScene::FlyIcon(engine::GameObject& icon, const std::vector<engine::Vector3>& path, float startScale,
                        float landScale, bool coinSound, std::function<void()> landed) {
    engine::GameObject* layer = m_layerEffect.Get();
    engine::GameObject* copy = engine::Instantiate(icon, layer ? &layer->transform() : icon.transform().parent(), true);
    copy->SetActive(true);
    copy->transform().SetPosition(icon.transform().position());
    copy->transform().SetLocalScale({startScale, startScale, 1.0f});
    if (auto* image = copy->GetComponent<engine::Image>()) SetAlpha(*image, 0.0f);
    engine::Ref<engine::GameObject> ref(copy);
    FadeImage(*copy, 1.0f, POP_SECONDS);
    auto arrive = Guarded([this, ref, landScale, coinSound, landed] {
        engine::GameObject* arrived = ref.Get();
        if (!arrived) return;
        if (coinSound) SoundManager::PlaySound(SOUND_COLLECT_COIN);
        engine::TransformTweens::DOScale(arrived->transform(), engine::Vector3{landScale, landScale, 1},
                                         VANISH_SECONDS);
        FadeImage(*arrived, 0.0f, VANISH_SECONDS, Guarded([ref, landed] {
            if (landed) landed();
            if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
        }));
    });
    engine::TransformTweens::DOScale(copy->transform(), engine::Vector3{1, 1, 1}, POP_SECONDS)
        .OnComplete([ref, path, arrive] {
            engine::GameObject* flying = ref.Get();
            if (!flying) return;
            engine::TransformTweens::DOPath(flying->transform(), path, FLY_SECONDS, engine::PathType::CatmullRom, 10)
                .SetEase(engine::Ease::InCubic)
                .OnComplete(arrive);
        });
}

// ---- Helpers ---------------------------------------------------------------------------------

void MainScene::SetActive(engine::GameObject* object, bool active) const {
    if (object) object->SetActive(active);
}

engine::GameObject* MainScene::ChildOf(engine::GameObject* parent, const char* path) const {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

void MainScene::SetChildText(engine::GameObject* parent, const char* path, const std::string& text) const {
    if (engine::GameObject* child = ChildOf(parent, path))
        if (auto* label = child->GetComponent<engine::Text>()) label->SetText(text);
}

std::function<void()> MainScene::Guarded(std::function<void()> action) {
    engine::Ref<MainScene> self(*this);
    return [self, action = std::move(action)] {
        if (self.Get() && action) action();
    };
}

// ---- Characters ------------------------------------------------------------------------------

namespace {

void Dress(const engine::Ref<engine::SkeletonGraphic>& character, int skin, const std::string& weapon) {
    if (engine::SkeletonGraphic* graphic = character.Get())
        GameExtension::SetMixSkin(*graphic, DecimalText::FromInt(skin), weapon);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void MainScene::OnChangeSkin(int /*oldSkin*/, int newSkin) {
    StartCoroutine(DelayLoadSkin(newSkin));
    if (engine::Image* avatar = m_avatar.Get())
        if (const GameConfigObject* games = ConfigLoader::Games()) avatar->SetSprite(games->GetPlayerAvatar(newSkin));
}

engine::Routine MainScene::DelayLoadSkin(int skin) {
    co_await engine::WaitFrames(2);
    if (!m_player) co_return;
    Dress(m_player, skin, MainModel::GetCurrentWeapon());
    ChangePlayerName(skin);
    OnUpdateTeam(MainModel::currentTeam());
}

void MainScene::OnChangeWeapon(int /*oldWeapon*/, int /*newWeapon*/) {
    if (m_player) Dress(m_player, MainModel::currentSkin(), MainModel::GetCurrentWeapon());
}

void MainScene::OnTrySkin(int skin) {
    if (!m_player) return;
    Dress(m_player, skin, MainModel::GetCurrentWeapon());
    ChangePlayerName(skin);
}

void MainScene::OnUpdateTeam(int team) {
    const GameConfigObject* games = ConfigLoader::Games();
    std::optional<TeamInfo> info = games ? games->GetTeam(team) : std::nullopt;
    if (!info) {
        engine::Log::Warning("MainScene: no team " + std::to_string(team) + " to show");
        return;
    }
    Dress(m_character1, info->skin1, "gun_" + DecimalText::FromInt(info->weapon1));
    Dress(m_character2, info->skin2, "gun_" + DecimalText::FromInt(info->weapon2));
    ChangeCharacterName(*info);
}

void MainScene::ChangePlayerName(int skin) {
    for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins)
        if (entry.skin == skin) SetText(m_playerName, entry.name);
}

void MainScene::ChangeCharacterName(const TeamInfo& teamInfo) {
    for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins) {
        if (entry.skin == teamInfo.skin1) {
            SetText(m_charName1, entry.name);
        } else if (entry.skin == teamInfo.skin2) {
            SetText(m_charName2, entry.name);
        }
    }
}

// ---- Boss strip ------------------------------------------------------------------------------

void MainScene::InitBossInfo(int mapLevel) {
    const LevelConfig* levels = LevelConfig::instance.Get();
    if (!levels) return;
    const int current = levels->GetRealLevelIndex(mapLevel);
    const int next = levels->GetNextBossLevel();
    const int first = levels->GetLastBossLevel();
    const GameConfigObject* games = ConfigLoader::Games();
    const std::string avatar = games ? games->GetBossChallengeAvatar(levels->GetNextBossName()) : std::string();
    if (engine::Image* boss = m_bossAvatar.Get()) {
        boss->SetSprite(avatar);
        boss->SetNativeSize();
    }
    engine::GameObject* board = ChildOf(m_buttonPlay.Get(), "board-avatar-boss");
    SetActive(board, levels->IsBossLevel(mapLevel));
    if (engine::GameObject* image = ChildOf(board, "boder/avatar"))
        if (auto* boardAvatar = image->GetComponent<engine::Image>()) {
            boardAvatar->SetSprite(avatar);
            boardAvatar->SetNativeSize();
        }
    if (engine::GameObject* nodes = ChildOf(m_levelProgress.Get(), "nodes"))
        for (int level = first; level < next; ++level) AddLevelNode(*nodes, level, current);
    if (LevelUI* row = m_levelUI.Get()) row->UpdateUI();
}

void MainScene::AddLevelNode(engine::GameObject& nodes, int level, int current) {
    const LevelConfig* levels = LevelConfig::instance.Get();
    const int index = levels->GetRealLevelIndex(level);
    const std::string name = levels->GetLevelName(index);
    const bool bonus = LevelConfig::IsBonusLevel(name);
    const bool skin = !bonus && LevelConfig::IsSkinLevel(name);
    engine::GameObject* source = ChildOf(&nodes, bonus ? "node-bonus" : skin ? "node-skin" : "node-normal");
    if (!source) return;
    engine::GameObject* node = engine::Instantiate(*source, &nodes.transform());
    if (!node) return;
    node->SetActive(true);
    engine::GameObject* face = bonus || skin ? ChildOf(node, "bg") : node;
    const size_t look = index < current ? 0 : index == current ? 1 : 2;
    if (auto* image = face ? face->GetComponent<engine::Image>() : nullptr)
        if (look < m_spriteLevels.size()) image->SetSprite(m_spriteLevels[look]);
    if (auto* animation = node->GetComponent<engine::LegacyAnimation>()) animation->SetEnabled(index == current);
}

engine::Routine MainScene::ScheduleShowInfoLevel() {
    engine::GameObject* progress = m_levelProgress.Get();
    engine::Ref<engine::ContentSizeFitter> fitter =
        progress ? progress->GetComponent<engine::ContentSizeFitter>() : nullptr;
    engine::Ref<engine::HorizontalLayoutGroup> row =
        progress ? progress->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    auto layout = [&fitter, &row](bool on) {
        if (engine::ContentSizeFitter* f = fitter.Get()) f->SetEnabled(on);
        if (engine::HorizontalLayoutGroup* r = row.Get()) r->SetEnabled(on);
    };
    co_await engine::WaitFrames(3);
    layout(true);
    co_await engine::WaitFrames(3);
    layout(false);
    co_await engine::WaitFrames(3);
    if (engine::GameObject* nodes = ChildOf(m_levelProgress.Get(), "nodes"))
        if (auto* rect = nodes->GetComponent<engine::RectTransform>()) {
            const engine::Vector2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition({at.x, LevelUI::NODES_Y});
        }
    IWaitScaleAvatarBoss();
}

// The next boss's avatar pulses once for each new next boss.
void MainScene::IWaitScaleAvatarBoss() {
    const LevelConfig* levels = LevelConfig::instance.Get();
    if (!levels) return;
    const int stored = engine::SettingsStore::GetInt(GameConstant::PLAYER_PREF_NEXT_BOSS_LEVEL, 0);
    const int next = levels->GetNextBossLevel();
    if (stored == next) return;
    engine::Image* boss = m_bossAvatar.Get();
    if (engine::Transform* frame = boss ? boss->transform().parent() : nullptr) {
        engine::Sequence& pulse = engine::Tweens::NewSequence();
        pulse.Append(engine::TransformTweens::DOScale(*frame, 1.2f, 0.5f).SetEase(engine::Ease::Linear));
        pulse.Append(engine::TransformTweens::DOScale(*frame, 1.0f, 0.5f).SetEase(engine::Ease::Linear));
        pulse.SetLoops(2);
        pulse.SetTarget(*frame);
    }
    engine::SettingsStore::SetInt(GameConstant::PLAYER_PREF_NEXT_BOSS_LEVEL, next);
}

}  // namespace game
