/*
 * Shows how an auto-fire run ended and pays its coins and weapon pieces once, either as they are
 * or multiplied after a video. OnEnable copies the run's figures into members, and OnDisplay picks
 * the win or lose look and starts a delayed reveal of the claim button. A claim goes from
 * GetRewardOnclick to Grant, which pays, shrinks the buttons and closes the popup after a delay.
 * The m_claimed flag spans that whole path, and only a new showing clears it.
 */
#include "game/meta/PopupResultAutoFire.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/LevelResult.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"
#include "game/meta/RewardedVideo.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// Gives null for an unset button, so callers can test the object directly.
engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* shown = button.Get();
    return shown ? &shown->gameObject() : nullptr;
}

}  // namespace

void PopupResultAutoFire::Fields(engine::FieldVisitor& v) {
    v.Field("m_uiWin", m_uiWin);
    v.Field("m_uiLose", m_uiLose);
    v.Field("m_textCoinReward", m_textCoinReward);
    v.Field("m_textPieceWeaponReward", m_textPieceWeaponReward);
    v.Field("m_iconPieceWeaponReward", m_iconPieceWeaponReward);
    v.Field("m_objectShardReward", m_objectShardReward);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_buttonAds", m_buttonAds);
    v.Field("m_buttonReward", m_buttonReward);
    v.Field("m_buttonBack", m_buttonBack);
    v.Field("m_completedFinishCoin", m_completedFinishCoin);
}

void PopupResultAutoFire::Awake() {
    Messages("GetRewardOnclick", &PopupResultAutoFire::GetRewardOnclick);
    Messages("CloseOnclick", &PopupResultAutoFire::CloseOnclick);
}

void PopupResultAutoFire::OnEnable() {
    // One showing per run: the run's figures are taken now.
    m_rewardComplete = AutoFireModel::GetWorldData(AutoFireModel::currentWorldIndex).reward;
    // The result may be absent, so it is tested before its isComplete is read; a run without one
    // counts as not completed.
    const std::optional<LevelResult>& result = MainModel::levelResult;
    m_isCompleted = result && result->isComplete;
    // A run left through the quit warning has no result: its coins are forfeit, as the warning
    // tells the player.
    m_coinReward = result ? MainModel::levelCoin * GameConstant::COIN_RATIO : 0;
    m_claimed = false;
    m_coins.Show(m_textCoin);
    OnDisplay();
}

void PopupResultAutoFire::OnDisable() {
    m_coins.Hide();
    m_reveal = {};
    // Hidden, the run is done with; a home screen that is being left keeps it for the next one.
    if (!gameObject().isPendingDestroy()) MainModel::levelResult.reset();
}

void PopupResultAutoFire::OnDisplay() {
    if (engine::Text* reward = m_textCoinReward.Get()) reward->SetText(GameUtils::CoinToString(m_coinReward));
    // Pieces need both a completed run and a world whose reward has some; a lost run still shows
    // its coins.
    const bool pieces = m_rewardComplete.amount > 0 && m_isCompleted;
    GameExtension::SetActive(m_objectShardReward, pieces);
    if (pieces) {
        if (engine::Text* text = m_textPieceWeaponReward.Get()) text->SetText(std::to_string(m_rewardComplete.amount));
        const GameConfigObject* games = ConfigLoader::Games();
        if (engine::Image* icon = m_iconPieceWeaponReward.Get())
            icon->SetSprite(games ? games->GetWeaponAvatar(m_rewardComplete.pieceWeaponId) : "");
    }
    if (m_isCompleted)
        ShowWinUI();
    else
        ShowLoseUI();
    // Started after the win or lose look is set, because HideAllUI hides the claim button that
    // this routine brings in. Stopping the earlier routine keeps two reveals from moving the same
    // buttons.
    StopCoroutine(m_reveal);
    m_reveal = StartCoroutine(IWaitShowButtonReward(REVEAL_TIME, REVEAL_DELAY));
}

void PopupResultAutoFire::HideAllUI() {
    GameExtension::SetActive(m_uiWin, false);
    GameExtension::SetActive(m_uiLose, false);
    GameExtension::SetActive(ObjectOf(m_buttonReward), false);
    GameExtension::SetActive(ObjectOf(m_buttonBack), false);
    // The double-reward button as laid out, back from an earlier showing.
    if (engine::GameObject* ads = ObjectOf(m_buttonAds)) {
        auto* rect = ads->GetComponent<engine::RectTransform>();
        // The place is recorded at the first showing only. By a later one the reveal may have slid
        // the button to ADS_BUTTON_X, and recording that would lose the place it was laid out in.
        if (rect && !m_placed) m_adsButtonPosition = rect->anchoredPosition();
        m_placed = true;
        // The scale tween runs on the transform and the slide on the RectTransform, so each target
        // has its own kill before its value is reset.
        engine::Tweens::Kill(ads->transform());
        if (rect) {
            engine::Tweens::Kill(*rect);
            rect->SetAnchoredPosition(m_adsButtonPosition);
        }
        // HideButtonClaim shrinks the button to zero, so a second showing has to bring it back to
        // full size.
        ads->transform().SetLocalScale(engine::Vector3::one());
        ads->SetActive(true);
    }
}

void PopupResultAutoFire::ShowWinUI() {
    // Comes first because it hides both panels, including the one shown below.
    HideAllUI();
    SoundManager::PlaySound(GameConstant::AUDIO_VICTORY);
    GameExtension::SetActive(m_uiWin, true);
}

void PopupResultAutoFire::ShowLoseUI() {
    HideAllUI();
    SoundManager::PlaySound(GameConstant::AUDIO_GAMEOVER);
    GameExtension::SetActive(m_uiLose, true);
}

// After the delay, slides the video button sideways at its own height and grows the claim button
// from nothing, both over timeScale seconds. Until then the video button is the only one of the
// two on show.
engine::Routine PopupResultAutoFire::IWaitShowButtonReward(float timeScale, float delay) {
    co_await engine::WaitSeconds(delay);
    if (engine::GameObject* ads = ObjectOf(m_buttonAds)) {
        if (auto* rect = ads->GetComponent<engine::RectTransform>()) {
            engine::Tweens::ToProperty(*rect, &engine::RectTransform::anchoredPosition,
                                       &engine::RectTransform::SetAnchoredPosition,
                                       engine::Vector2{ADS_BUTTON_X, rect->anchoredPosition().y}, timeScale);
        }
    }
    if (engine::GameObject* claim = ObjectOf(m_buttonReward)) {
        claim->SetActive(true);
        engine::Transform& scaled = claim->transform();
        engine::Tweens::Kill(scaled);
        // Set to zero right after activation and before the tween starts, so the button does not
        // appear at full size first.
        scaled.SetLocalScale(engine::Vector3::zero());
        engine::TransformTweens::DOScale(scaled, engine::Vector3::one(), timeScale);
    }
}

// A ratio of 1 pays at once; any other ratio pays only from the video's callback. Taps after a
// claim make the click sound and do nothing else.
void PopupResultAutoFire::GetRewardOnclick(int ratio) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (m_claimed) return;
    if (ratio == 1) {
        Grant(ratio);
        return;
    }
    RewardedVideo::Show<PopupResultAutoFire>(*this, REWARD_PLACEMENT, [ratio](PopupResultAutoFire& popup) {
        // Checked again because a plain claim may have been made between the tap and the video's
        // reward. In that case neither the payment nor the tracking call happens.
        if (popup.m_claimed) return;
        popup.Grant(ratio);
        TrackingManager::WatchAd(REWARD_PLACEMENT);
    });
}

void PopupResultAutoFire::Grant(int ratio) {
    // Taken before anything is paid, so that nothing the grant sets off can pay again.
    m_claimed = true;
    MainController::Position finish;
    // Without a target object the position keeps its default value, and the coins are paid all the
    // same.
    if (const engine::Transform* target = m_completedFinishCoin.Get()) finish = target->position();
    // With ratio 2, a coin reward of 50 and 3 pieces, a completed run pays 100 coins and 6 pieces,
    // and a lost one 100 coins and none. A run without a result has a coin reward of 0, so it pays
    // 0 at any ratio.
    const int coins = ratio * m_coinReward;
    const int pieces = m_isCompleted ? m_rewardComplete.amount * ratio : 0;
    // Scripted runs (the auto-fire playthroughs) read what the run paid from this line.
    engine::Log::Info("PopupResultAutoFire: the run pays " + std::to_string(coins) + " coins and " +
                      std::to_string(pieces) + " pieces");
    MainController::BonusCoin(coins, finish);
    if (pieces > 0) MainModel::UpdateCollectionPieceSkin(m_rewardComplete.pieceWeaponId, pieces);
    HideButtonClaim();
}

void PopupResultAutoFire::HideButtonClaim() {
    // The video button can be used before the reveal's delay is over; left running, the routine
    // would bring the claim button in after the claim.
    StopCoroutine(m_reveal);
    if (engine::GameObject* ads = ObjectOf(m_buttonAds)) {
        // A clip still playing on the button could overwrite the scale that the tween below sets.
        if (auto* animator = ads->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        if (auto* animation = ads->GetComponent<engine::LegacyAnimation>()) animation->SetEnabled(false);
        engine::Tweens::Kill(ads->transform());
        engine::TransformTweens::DOScale(ads->transform(), 0.0f, HIDE_TIME);
    }
    if (engine::GameObject* claim = ObjectOf(m_buttonReward)) {
        engine::Tweens::Kill(claim->transform());
        engine::TransformTweens::DOScale(claim->transform(), 0.0f, HIDE_TIME);
    }
    // Closed once the claim button is gone (timed apart from it: it may not have come in yet).
    engine::Ref<PopupResultAutoFire> self(this);
    // The popup may be gone by the time the delay ends, so the callback looks it up through the
    // Ref and does nothing if it is null.
    engine::Tweens::DelayedCall(HIDE_TIME, [self] {
        if (PopupResultAutoFire* popup = self.Get()) popup->UpdateAction();
    }).SetTarget(*this);
}

void PopupResultAutoFire::UpdateAction() { CloseOnclick(); }

// Reached from the close control and, through UpdateAction, at the end of a claim. The level
// selection is opened while this popup is still up, before the close that leads to OnDisable
// clearing MainModel::levelResult.
void PopupResultAutoFire::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::OpenPopup(PopupType::SelectLevelAutoFire);
    MainController::ClosePopup(PopupType::ResultAutoFire);
}

}  // namespace game
