/*
 * Sets up the home screen and runs its buttons, timers, badges and notices. Awake binds the button
 * messages and, once the configuration is loaded, subscribes to the controllers' events; OnEnable,
 * Start and Update do nothing unless it got that far. Most buttons ask MainController for a popup,
 * and event handlers here hide or show the main panel and refresh what it displays. The chest and
 * lucky-spin timers are coroutines that take their remaining time from a stored HomeCountdown, so
 * they can be stopped and restarted without losing progress. OnDestroy removes the subscriptions
 * and ends the tweens.
 */
#include "game/home/MainScene.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/home/HomeCountdown.h"
#include "game/home/LevelUI.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr float TUTORIAL_DIM = 0.5f;
constexpr float TUTORIAL_DIM_SECONDS = 0.2f;
constexpr const char* CHEST_READY_TEXT = "Chest";
constexpr const char* SPIN_READY_TEXT = "Lucky";
// A sliding notice takes 0.5 + 2 + 0.5 = 3 seconds in all, a fading one 0.5 + 1.5 + 0.25 = 2.25.
constexpr float NOTICE_SLIDE = 400.0f;
constexpr float NOTICE_SLIDE_SECONDS = 0.5f;
constexpr float NOTICE_HOLD_SECONDS = 2.0f;
constexpr float FADE_NOTICE_IN = 0.5f;
constexpr float FADE_NOTICE_HOLD = 1.5f;
constexpr float FADE_NOTICE_OUT = 0.25f;

/// Plays an animation looping on track 0 of an object's skeleton, when it has one.
void PlayLooping(engine::GameObject* object, const char* animation) {
    // A null object, a missing skeleton or a missing state ends quietly, so the result of ChildOf
    // can be passed in unchecked.
    auto* skeleton = object ? object->GetComponent<engine::SkeletonComponent>() : nullptr;
    if (engine::AnimationState* state = skeleton ? skeleton->state() : nullptr) state->SetAnimation(0, animation, true);
}

// Built at the first call and shared by later ones. It holds only the two keys; the countdown
// itself lives in the settings.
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

}  // namespace

// ---- Editor fields -------------------------------------------------------------------------

void MainScene::Fields(engine::FieldVisitor& v) {
    // The strings are the names the visitor sees, so renaming a member does not rename its field.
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
    // Bound ahead of the configuration check, so these names are registered even when the rest of
    // Awake is skipped.
    Messages("PlayOnclick", &MainScene::PlayOnclick);
    Messages("X2LevelRewardOnclick", &MainScene::X2LevelRewardOnclick);
    Messages("X2FreeLevelRewardOnclick", &MainScene::X2FreeLevelRewardOnclick);
    Messages("SkipLevelOnclick", &MainScene::SkipLevelOnclick);
    Messages("NoThanksOnclick", &MainScene::NoThanksOnclick);
    Messages("WorldMapOnclick", &MainScene::WorldMapOnclick);
    Messages("ShopOnclick", &MainScene::ShopOnclick);
    Messages("StoreOnclick", &MainScene::StoreOnclick);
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
    // Leaving here keeps m_configured false, which is what turns OnEnable, Start and Update into
    // no-ops.
    if (!MainController::ConfigLoaded()) return;
    m_configured = true;
    m_stop = false;
    // The resting place is taken before any slide has moved the notice; OnNotice starts from it
    // each time.
    if (engine::GameObject* notice = m_noVideoAds.Get()) m_startPosNoVideo = notice->transform().localPosition();
    // Each Add from here on is matched by a Remove of the same handler in OnDestroy; a new
    // subscription needs both lines.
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
    AutoFireController::OnPlayMode.Add(this, &MainScene::OnPlayAutoFireMode);
    // PlayOnClick takes a screen position and is a different method from PlayOnclick, bound to the
    // button above; the names differ only in the case of one letter.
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

// Starts the level strip's coroutine at every enabling, not just the first.
void MainScene::OnEnable() {
    if (m_configured) StartCoroutine(ScheduleShowInfoLevel());
}

void MainScene::Start() {
    if (!m_configured) return;
    InitUI();
    // The handlers were added in Awake, so whatever events this refresh raises already reach the
    // scene.
    MainController::UpdateUI();
    StartCoroutine(SceneIn());
    MainModel::fromHome = true;
}

void MainScene::OnDestroy() {
    // This list also runs when Awake returned early, so removing a handler that was not added has
    // to be harmless.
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
    AutoFireController::OnPlayMode.Remove(this, &MainScene::OnPlayAutoFireMode);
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
    // Tweens must not outlive the scene: the backdrop's fade, for one, has a completion that
    // captures `this`.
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
    // The level limit itself is still exempt: with levelShowNoInternet at 5, level 5 is not
    // checked and level 6 is.
    if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet ||
        MainModel::mapLevel <= RemoteConfig::levelShowNoInternet)
        return;
    const bool offline = engine::Application::internetReachability == engine::NetworkReachability::NotReachable;
    // Both calls are made with either value, every frame, so the notice and the pause also end by
    // themselves when the network returns.
    GameExtension::SetActive(m_noInternet.Get(), offline);
    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Offline, offline);
}

void MainScene::InitUI() {
    m_soundBG = nullptr;
    const HomeFeatureUnlockRemoteConfig& features = RemoteConfig::homeFeatureUnlockRemoteConfig;
    // Decor, shop, weapon and chest buttons are hidden while unavailable. The two mode buttons are
    // not: they get a grey icon and a lock, because a tap on them tells the player the unlock
    // level.
    GameExtension::SetActive(m_buttonDecor.Get(), RemoteConfig::showDecor);
    GameExtension::SetActive(m_buttonShop.Get(), features.shop.unlocked());
    GameExtension::SetActive(m_buttonWeapon.Get(), features.weapon.unlocked());
    GameExtension::SetActive(m_buttonChest.Get(), features.chest.unlocked());
    const bool challenge = features.challenge.unlocked();
    const bool autoFire = features.autoFire.unlocked();
    ShowFeatureButton(m_buttonChallenge.Get(), challenge);
    ShowFeatureButton(m_buttonAutoFire.Get(), autoFire);
    // The hand invites the player in until the mode has been entered once; the auto-fire badge
    // below follows the same rule with its own flag.
    GameExtension::SetActive(ChildOf(m_buttonChallenge.Get(), "hand"), challenge && !MainModel::modeChallengeEntered);
    GameExtension::SetActive(ChildOf(m_buttonAutoFire.Get(), "noti"), autoFire && !AutoFireModel::entered);
    // Only the chest timer starts here. The lucky spin's is left to OnUpdateSpin, which starts it
    // when no spin is left.
    StartChestTimer();
}

// Changes only the look of the button's children, not whether the button shows. An icon without an
// Image is passed over.
void MainScene::ShowFeatureButton(engine::GameObject* button, bool unlocked) const {
    if (engine::GameObject* icon = ChildOf(button, "icon"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetMaterial(unlocked ? "" : m_grayMaterial);
    GameExtension::SetActive(ChildOf(button, "icon-lock"), !unlocked);
}

// ---- Popups and the main panel ---------------------------------------------------------------

void MainScene::OnOpenPopup(PopupType, const std::any&) { GameExtension::SetActive(m_mainPanel.Get(), false); }

void MainScene::OnShow() {
    GameExtension::SetActive(m_mainPanel.Get(), true);
    // Spins, pieces or skins may have changed while a popup was open, so the badges are worked out
    // again.
    UpdateNotiReward();
    // Needs a kept result that was a win; after a failed level, or with no result, no effect
    // plays.
    if (m_levelResult && m_levelResult->isComplete) ShowEffectWin(*m_levelResult);
}

// ---- Home buttons ----------------------------------------------------------------------------

void MainScene::OpenFromButton(const char* impression, PopupType type) {
    // A null impression opens the popup without tracking the tap, as the store, daily reward and
    // pet buttons do. The main panel is not hidden here but in OnOpenPopup.
    SoundManager::PlayClick();
    if (impression) TrackingManager::ButtonImpression(impression);
    MainController::OpenPopup(type);
}

void MainScene::WorldMapOnclick() { OpenFromButton("WORLD_MAP", PopupType::WorldMap); }
// The shop button leads to the Team popup and the store button to the Store popup, so the two are
// not interchangeable.
void MainScene::ShopOnclick() { OpenFromButton("TEAM", PopupType::Team); }
void MainScene::StoreOnclick() { OpenFromButton(nullptr, PopupType::Store); }
void MainScene::WeaponOnclick() { OpenFromButton("WEAPON", PopupType::Weapon); }
void MainScene::DailyRewardOnclick() { OpenFromButton(nullptr, PopupType::DailyReward); }
void MainScene::LuckySpinOnclick() { OpenFromButton("LUCKY_SPIN", PopupType::LuckySpin); }
void MainScene::PetOnclick() { OpenFromButton(nullptr, PopupType::Pet); }
void MainScene::ChestOnclick() { OpenFromButton("CHEST", PopupType::Chest); }

// The heart is granted in the reward callback, not by the tap; without an AdsManager the tap only
// clicks. The callback captures nothing, so it does not depend on this scene still existing when
// the video ends.
void MainScene::HeartAdsOnclick() {
    SoundManager::PlayClick();
    if (AdsManager* ads = AdsManager::api.Get())
        ads->ShowVideoReward("MENU_LIVE", [] {
            MainController::BonusHeart(1);
            TrackingManager::WatchAd("MENU_LIVE");
        });
}

// Works as the heart video does, with 500 coins. The placement name appears twice, for the request
// and for tracking, and the two should stay equal.
void MainScene::CoinAdsOnclick() {
    SoundManager::PlayClick();
    if (AdsManager* ads = AdsManager::api.Get())
        ads->ShowVideoReward("MENU_COIN", [] {
            MainController::BonusCoin(500);
            TrackingManager::WatchAd("MENU_COIN");
        });
}

void MainScene::OpenSelectChallengeLevel() {
    SoundManager::PlayClick();
    TrackingManager::ButtonImpression("CHALLENGE");
    const UnlockLevelConfig& feature = RemoteConfig::homeFeatureUnlockRemoteConfig.challenge;
    // A locked mode still clicks and tracks the tap, then stops at the notice: with levelUnlock 12
    // it reads "UNLOCK AT LEVEL 12". The badge, the hand and the entered flag stay untouched.
    if (!feature.unlocked()) {
        MainController::ShowFadeableNotice("UNLOCK AT LEVEL " + std::to_string(feature.levelUnlock));
        return;
    }
    engine::GameObject* noti = ChildOf(m_buttonChallenge.Get(), "noti");
    // The model is told as well, because UpdateNotiReward sets this badge from MainModel; hiding
    // the object alone would last only until the next OnShow.
    if (noti && noti->activeSelf()) {
        noti->SetActive(false);
        MainModel::UpdateUnlockLevelChallenge(false);
    }
    // InitUI looks at modeChallengeEntered only when it runs, so the hand already on screen has to
    // be hidden here.
    GameExtension::SetActive(ChildOf(m_buttonChallenge.Get(), "hand"), false);
    MainModel::EnterModeChallenge();
    MainController::OpenPopup(PopupType::SelectLevelChallenge);
}

void MainScene::OpenSelectAutoFireLevel() {
    SoundManager::PlayClick();
    TrackingManager::ButtonImpression("AUTO_FIRE");
    const UnlockLevelConfig& feature = RemoteConfig::homeFeatureUnlockRemoteConfig.autoFire;
    // The same gate as for the challenge mode, but once past it no badge or flag is changed here,
    // only the popup opened.
    if (!feature.unlocked()) {
        MainController::ShowFadeableNotice("UNLOCK AT LEVEL " + std::to_string(feature.levelUnlock));
        return;
    }
    MainController::OpenPopup(PopupType::SelectLevelAutoFire);
}

void MainScene::EditThemeOnclick() {
    SoundManager::PlayClick();
    // No popup is opened here, so OnOpenPopup cannot be relied on to hide the panel.
    GameExtension::SetActive(m_mainPanel.Get(), false);
    MainController::EditTheme(true);
}

void MainScene::CloseTutorialOnclick() {
    SoundManager::PlayClick();
    // Goes through the controller; the work of putting the icon and backdrop back is in
    // OnTutorialChallengeMode.
    MainController::ShowTutorialUnlockNewMode(false);
}

// ---- Timers, keys, badges and notices ---------------------------------------------------------

void MainScene::StartChestTimer() {
    // Two chest coroutines at once would both write the label, so the old one is stopped first.
    if (m_chestTimer.valid()) StopCoroutine(m_chestTimer);
    m_chestTimer = StartCoroutine(ScheduleChest());
}

void MainScene::StartLuckySpinTimer() {
    // A restart loses no time: ScheduleLuckySpin works out the remainder from the stored start
    // again.
    if (m_luckySpinTimer.valid()) StopCoroutine(m_luckySpinTimer);
    m_luckySpinTimer = StartCoroutine(ScheduleLuckySpin());
}

// Puts the button in its waiting look, counts down, then shows it ready. The stored countdown is
// not cleared at zero, so on a later visit Restore gives 0 or less, the loop is skipped and the
// chest is ready at once, until OnClaimChest clears it.
engine::Routine MainScene::ScheduleChest() {
    engine::GameObject* button = m_buttonChest.Get();
    GameExtension::SetActive(ChildOf(button, "noti"), false);
    PlayLooping(ChildOf(button, "icon"), "idle");
    double remaining = ChestCountdown().Restore(engine::Clock::UtcNowUnixSeconds(),
                                                static_cast<double>(RemoteConfig::chestCountDownTime));
    // The clock is read once: the countdown then runs on game time.
    while (remaining > 0.0) {
        // With 2.5 s left the label reads "00:02", "00:01" and "00:00", and the ready text follows
        // after the third wait.
        SetChildText(button, "text", HomeCountdown::Remaining(remaining));
        co_await engine::WaitSeconds(1.0f);
        remaining -= 1.0;
    }
    SetChildText(button, "text", CHEST_READY_TEXT);
    GameExtension::SetActive(ChildOf(button, "noti"), true);
    PlayLooping(ChildOf(button, "icon"), "ready");
}

engine::Routine MainScene::ScheduleLuckySpin() {
    engine::Text* label = m_textTimeLuckySpin.Get();
    if (label) label->gameObject().SetActive(true);
    double remaining = LuckySpinCountdown().Restore(engine::Clock::UtcNowUnixSeconds(),
                                                    static_cast<double>(RemoteConfig::timeFreeSpin));
    while (remaining > 0.0) {
        // Fetched anew on each pass, since the label may have gone during the wait; the countdown
        // goes on without it.
        if ((label = m_textTimeLuckySpin.Get())) label->SetText(HomeCountdown::HoursMinutesSeconds(remaining));
        co_await engine::WaitSeconds(1.0f);
        remaining -= 1.0;
    }
    // Without this the finished countdown would stay stored and the next timer would grant a spin
    // at once: start 1000 and length 600 at time 1700 restore to -100, which skips the loop.
    LuckySpinCountdown().Clear();
    MainController::UpdateSpin(1);
}

void MainScene::OnClaimChest() {
    // Clearing has to come first. Otherwise the new timer would restore the finished countdown and
    // show the chest ready again, instead of starting a full wait.
    ChestCountdown().Clear();
    StartChestTimer();
}

void MainScene::OnUpdateSpin() {
    // With a spin in hand the label shows the ready text and no countdown is started; the wait for
    // a free spin begins when none is left.
    if (MainModel::spinQuatity > 0) {
        if (engine::Text* label = m_textTimeLuckySpin.Get()) label->SetText(SPIN_READY_TEXT);
        return;
    }
    StartLuckySpinTimer();
}

void MainScene::OnUpdateKey() {
    engine::GameObject* keys = m_objectKeys.Get();
    // Both sprites are required, as the loop may pick either one for a key.
    if (!keys || m_spriteKeys.size() < 2) return;
    engine::Transform& row = keys->transform();
    for (int i = 0; i < row.childCount(); ++i) {
        auto* image = row.GetChild(i)->gameObject().GetComponent<engine::Image>();
        // A child without an Image is skipped but still takes up a place in the count.
        if (!image) continue;
        // With keyQuantity 2 and three children the sprites are 0, 0 and 1. A quantity above the
        // number of children just shows them all as collected.
        image->SetSprite(m_spriteKeys[i < MainModel::keyQuantity ? 0 : 1]);
        // The two sprites may differ in size, so the image is fitted to the one just set.
        image->SetNativeSize();
    }
}

// Works from the model alone and can be called at any time. The lucky-spin and shop badges are
// found by path under the main panel, so renaming those objects in the scene would lose them.
void MainScene::UpdateNotiReward() {
    GameExtension::SetActive(ChildOf(m_buttonWeapon.Get(), "noti"), MainModel::IsCollectionPieceSkin());
    engine::GameObject* panel = m_mainPanel.Get();
    GameExtension::SetActive(ChildOf(panel, "button-lucky-spin/noti"), MainModel::spinQuatity > 0);
    GameExtension::SetActive(ChildOf(panel, "button-shop/noti"), MainModel::IsUnlockNewCoinSkin());
    GameExtension::SetActive(ChildOf(m_buttonChallenge.Get(), "noti"), MainModel::hasUnlockLevelChallenge);
}

// Uses the same test as the shop badge in UpdateNotiReward, but drives a separate icon.
void MainScene::OnNoticeStore() { GameExtension::SetActive(m_iconNoticeStore.Get(), MainModel::IsUnlockNewCoinSkin()); }

void MainScene::OnNotice(const std::string& message) {
    engine::GameObject* notice = m_noVideoAds.Get();
    if (!notice) return;
    SetChildText(notice, "text", message);
    engine::Transform& transform = notice->transform();
    // The old slide is ended and the place reset before y0 is read. If a notice arrived while the
    // last one was 150 units down, y0 would otherwise be 150 too low and the notice would come to
    // rest there.
    engine::Tweens::Kill(transform);
    transform.SetLocalPosition(m_startPosNoVideo);
    notice->SetActive(true);
    const float y0 = transform.localPosition().y;
    // From y0 = 900 the notice moves to 500, holds, and returns to 900. SetTarget ties the whole
    // sequence to the transform, so that Kill, above and in OnDestroy, can find it.
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::DOLocalMoveY(transform, y0 - NOTICE_SLIDE, NOTICE_SLIDE_SECONDS))
        .AppendInterval(NOTICE_HOLD_SECONDS)
        .Append(engine::TransformTweens::DOLocalMoveY(transform, y0, NOTICE_SLIDE_SECONDS))
        .SetTarget(transform)
        .OnComplete([notice = engine::Ref<engine::GameObject>(notice)] {
            // Held through a Ref because the object may be gone by the time the sequence ends.
            if (engine::GameObject* object = notice.Get()) object->SetActive(false);
        });
}

void MainScene::OnFadeableNotice(const std::string& message) {
    if (engine::Text* text = m_fadeableNoticeText.Get()) text->SetText(message);
    engine::CanvasGroup* group = m_fadeableNoticeCG.Get();
    if (!group) return;
    // An earlier fade would go on writing alpha against the new one, so it is ended and the notice
    // starts again from invisible.
    engine::Tweens::Kill(*group);
    group->SetAlpha(0.0f);
    // The raw pointer is good enough for the lambda itself, which is called only while the
    // sequence below is being built.
    auto fade = [group](float alpha, float seconds) -> engine::Tween& {
        return engine::Tweens::ToProperty(*group, &engine::CanvasGroup::alpha, &engine::CanvasGroup::SetAlpha, alpha,
                                          seconds);
    };
    // Ends at alpha 0 and leaves the object active, unlike the sliding notice, which is switched
    // off.
    engine::Tweens::NewSequence()
        .Append(fade(1.0f, FADE_NOTICE_IN))
        .AppendInterval(FADE_NOTICE_HOLD)
        .Append(fade(0.0f, FADE_NOTICE_OUT))
        .SetTarget(*group);
}

// Showing dims the screen and then lifts the challenge icon above the dimming; closing reverses
// it. m_parentTutorial links the two calls: it holds the icon's former parent and, when null, says
// there is nothing to put back.
void MainScene::OnTutorialChallengeMode(bool active) {
    // Hidden in both cases; when the tutorial opens, the hand appears only after the fade has
    // finished.
    GameExtension::SetActive(m_handTutorial.Get(), false);
    engine::Image* backdrop = m_bgTutorial.Get();
    // The backdrop catches taps only during the tutorial. Left on, it would go on catching them
    // while fully transparent.
    if (backdrop) backdrop->SetRaycastTarget(active);
    engine::Transform* icon = m_iconChallenge.Get();
    if (active) {
        if (!icon || !backdrop) return;
        // Must be read before the fade's completion moves the icon, since closing needs the old
        // parent.
        m_parentTutorial = icon->parent();
        if (engine::GameObject* hand = m_handTutorial.Get()) {
            // Passing false keeps the hand's local values rather than its place on screen; its
            // position on the icon is then set outright from m_handTutorialPos.
            hand->transform().SetParent(icon, false);
            if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(m_handTutorialPos);
        }
        engine::Tweens::Kill(*backdrop);
        GameExtension::DOFade(*backdrop, TUTORIAL_DIM, TUTORIAL_DIM_SECONDS).OnComplete([this] {
            // Looked up again because either object may have gone during the 0.2 s fade.
            engine::Transform* shown = m_iconChallenge.Get();
            engine::Image* dim = m_bgTutorial.Get();
            if (!shown || !dim) return;
            // Above the dimming, at the same place on screen.
            shown->SetParent(&dim->transform(), true);
            GameExtension::SetActive(m_handTutorial.Get(), true);
        });
        return;
    }
    // Null means the tutorial was not opened or has already been put back, so a repeated close
    // stops here.
    if (!m_parentTutorial) return;
    // Has to come before the icon moves back. When the tutorial is closed during the fade, the
    // pending completion would otherwise lift the icon onto the backdrop again and show the hand.
    if (backdrop) engine::Tweens::Kill(*backdrop);
    // Back at its place on screen: the local values it has under the backdrop differ from its old ones.
    if (icon) icon->SetParent(m_parentTutorial.Get(), true);
    m_parentTutorial = nullptr;
    // Clears the dimming at once, with no fade out.
    if (backdrop) backdrop->SetColor({0, 0, 0, 0});
}

// ---- Helpers ---------------------------------------------------------------------------------

engine::GameObject* MainScene::ChildOf(engine::GameObject* parent, const char* path) const {
    // A null parent and a path that is not found both give null, which lets callers nest these
    // lookups. The path may go down several levels, as in "button-lucky-spin/noti".
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

void MainScene::SetChildText(engine::GameObject* parent, const char* path, const std::string& text) const {
    // A missing child, or one without a Text, leaves everything as it was.
    if (engine::GameObject* child = ChildOf(parent, path))
        if (auto* label = child->GetComponent<engine::Text>()) label->SetText(text);
}

// Wraps an action for callbacks that may arrive after the scene is gone. The Ref is tested when
// the wrapper is called, not when it is made, so an action that captures `this` is skipped once
// the scene no longer exists. An empty action is allowed and does nothing.
std::function<void()> MainScene::Guarded(std::function<void()> action) {
    engine::Ref<MainScene> self(*this);
    return [self, action = std::move(action)] {
        if (self.Get() && action) action();
    };
}

}  // namespace game
