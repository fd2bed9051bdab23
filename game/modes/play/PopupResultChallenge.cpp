/*
 * Plays the result screen of a challenge run. OnEnable copies the run's figures out of MainModel,
 * and Show lays out the win or lose view with a marker for each wave and starts the delayed entry
 * of the reward buttons. Taking the reward, plain or multiplied by a video, shrinks those buttons
 * and starts the progress: a filling slider and the wave bonuses run side by side, after which the
 * next button, or replay and back, appear. Coin events keep the displayed total up to date
 * meanwhile.
 */
#include "game/modes/play/PopupResultChallenge.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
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
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

engine::Vector2 AnchoredPosition(engine::RectTransform& rect) { return rect.anchoredPosition(); }
void SetAnchoredPosition(engine::RectTransform& rect, engine::Vector2 position) { rect.SetAnchoredPosition(position); }

/// Scales `transform` from 0 to its placed scale.
void PopIn(engine::Transform& transform, float duration) {
    // The scale found here becomes the goal, so it must be read before it is zeroed, and a
    // transform caught in the middle of another scaling would end at the wrong size.
    const engine::Vector3 placed = transform.localScale();
    transform.SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::DOScale(transform, placed, duration);
}

}  // namespace

void PopupResultChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_uiWin", m_uiWin);
    v.Field("m_uiLose", m_uiLose);
    v.Field("m_objectReward", m_objectReward);
    v.Field("m_textCoinReward", m_textCoinReward);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_progressPassed", m_progressPassed);
    v.Field("m_sliderProcess", m_sliderProcess);
    v.Field("m_contentProgressPassed", m_contentProgressPassed);
    v.Field("m_itemPassed", m_itemPassed);
    v.Field("m_buttonAds", m_buttonAds);
    v.Field("m_buttonReward", m_buttonReward);
    v.Field("m_buttonReplay", m_buttonReplay);
    v.Field("m_buttonNext", m_buttonNext);
    v.Field("m_buttonBack", m_buttonBack);
    v.Field("m_completedFinishCoin", m_completedFinishCoin);
    v.Field("m_sprites", m_sprites);
}

void PopupResultChallenge::Awake() {
    Messages("GetRewardOnclick", &PopupResultChallenge::GetRewardOnclick);
    Messages("NextOnclick", &PopupResultChallenge::NextOnclick);
    Messages("ReplayOnclick", &PopupResultChallenge::ReplayOnclick);
    Messages("CloseOnclick", &PopupResultChallenge::CloseOnclick);
    MainController::updateCoinEvent.Add(this, &PopupResultChallenge::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Add(this, &PopupResultChallenge::OnUpdateCoinAnimation);
}

void PopupResultChallenge::OnDestroy() {
    MainController::updateCoinEvent.Remove(this, &PopupResultChallenge::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Remove(this, &PopupResultChallenge::OnUpdateCoinAnimation);
}

void PopupResultChallenge::OnEnable() {
    // One showing per run: the run's figures are taken now and the wave counters cleared.
    m_coinReward = MainModel::levelCoin * GameConstant::COIN_RATIO;
    m_currentCoins = MainModel::totalCoin;
    // A run without a stored result counts as lost.
    m_completeChallenge = MainModel::levelResult && MainModel::levelResult->isComplete;
    m_maxWaveIngame = MainModel::maxWaveChallenge;
    // Waves cleared are the total less what remains: 10 waves with 3 remaining give 7. The clamp
    // yields 0 if more remains than the total, and it needs a total that is not negative, since
    // its upper bound may not lie below its lower one.
    m_currentWaveIngame = std::clamp(MainModel::maxWaveChallenge - MainModel::remainPoint, 0, m_maxWaveIngame);
    // Cleared only after the copies above are taken; the coroutines that run later read the
    // members, not these counters.
    MainModel::waveChallenge = 0;
    MainModel::maxWaveChallenge = 0;
    m_rewardTaken = false;
    Show();
}

void PopupResultChallenge::OnDisable() {
    // Stops a count still in progress, so it does not go on writing to a hidden popup.
    if (engine::Tween* running = m_coinTween.Get()) running->Kill();
    // Hidden, the run is done with; a home screen that is being left keeps it for the next one.
    if (!gameObject().isPendingDestroy()) MainModel::levelResult.reset();
}

void PopupResultChallenge::Show() {
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    // Stays empty when the configuration or the level is missing; the wave bonuses are then 0.
    m_config = challenges ? challenges->GetLeveLChallenge(std::to_string(MainModel::challengeLevel)) : std::nullopt;
    ShowCoins(m_currentCoins);
    if (engine::Text* reward = m_textCoinReward.Get()) reward->SetText(GameUtils::CoinToString(m_coinReward));
    const auto [found, completed] = MainModel::GetStatsChallengeLevel(MainModel::challengeLevel);
    // Works out to the completed count limited to 0..2: no record gives 0 - 1, raised to 0; a
    // count of 1 gives 2 - 1 = 1; a count of 5 is cut to 2. The result selects the bonus paid per
    // wave.
    m_stoneChallenge = static_cast<ChallengeType>(std::clamp((found ? completed + 1 : 0) - 1, 0, 2));

    // Sets the starting view whatever an earlier showing left active: the progress and the closing
    // buttons are hidden, and the reward with its video button is up.
    SetActive(m_uiWin, false);
    SetActive(m_uiLose, false);
    SetActive(m_buttonReward.Get(), false);
    SetActive(m_buttonBack.Get(), false);
    SetActive(m_buttonNext.Get(), false);
    SetActive(m_buttonReplay.Get(), false);
    SetActive(m_progressPassed, false);
    SetActive(m_objectReward, true);
    SetActive(m_buttonAds.Get(), true);
    SoundManager::PlaySound(m_completeChallenge ? GameConstant::AUDIO_VICTORY : GameConstant::AUDIO_GAMEOVER);
    SetActive(m_completeChallenge ? m_uiWin : m_uiLose, true);

    for (const engine::Ref<engine::GameObject>& marker : m_markers) {
        // Removed immediately, so that old markers do not sit in the content beside the new ones
        // created below.
        if (engine::GameObject* old = marker.Get()) engine::DestroyImmediate(old);
    }
    m_markers.clear();
    if (engine::GameObject* templateMarker = m_itemPassed.Get()) {
        for (int i = 0; i < m_maxWaveIngame; ++i) {
            engine::GameObject* made = engine::Instantiate(*templateMarker, m_contentProgressPassed.Get(), false);
            // A failed copy is left out of m_markers, so the list can be shorter than the wave
            // count; IWaveBonuses limits itself to the list's size.
            if (!made) continue;
            made->SetActive(true);
            const bool last = i == m_maxWaveIngame - 1;
            if (engine::Transform* icon = made->transform().Find(MARKER_ICON)) {
                // The sprites come in pairs: 0 and 1 are the uncleared and cleared icons of
                // ordinary waves, 2 and 3 those of the last wave. With fewer than four the
                // template's icon stays.
                if (auto* image = icon->GetComponent<engine::Image>(); image && m_sprites.size() >= 4) {
                    image->SetSprite(m_sprites[last ? 2 : 0]);
                    if (last) image->SetNativeSize();
                }
            }
            if (engine::Transform* effect = made->transform().Find(MARKER_EFFECT))
                effect->gameObject().SetActive(false);
            m_markers.emplace_back(*made);
        }
    }
    // An entry still waiting from an earlier showing would otherwise bring the buttons in at the
    // wrong moment.
    StopCoroutine(m_rewardButtons);
    m_rewardButtons = StartCoroutine(IRewardButtons());
}

engine::Routine PopupResultChallenge::IRewardButtons() {
    co_await engine::WaitSeconds(REWARD_BUTTONS_DELAY);
    if (engine::Button* ads = m_buttonAds.Get()) {
        if (auto* rect = ads->GetComponent<engine::RectTransform>()) {
            // Slides sideways only; the current height is passed back as the goal.
            engine::Tweens::ToProperty(*rect, &AnchoredPosition, &SetAnchoredPosition,
                                       engine::Vector2{ADS_BUTTON_X, rect->anchoredPosition().y}, REWARD_BUTTONS_TIME);
        }
    }
    if (engine::Button* reward = m_buttonReward.Get()) {
        reward->gameObject().SetActive(true);
        // Completes a running tween instead of just dropping it, because PopIn takes the scale it
        // finds as the final one.
        engine::Tweens::Kill(reward->transform(), true);
        PopIn(reward->transform(), REWARD_BUTTONS_TIME);
    }
}

// A ratio of 1 pays at once; another ratio pays that multiple after a rewarded video. With 50
// level coins at 5 coins apiece the reward is 250, and ratio 2 pays 500.
void PopupResultChallenge::GetRewardOnclick(int ratio) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (m_rewardTaken) return;
    MainController::Position finish;
    if (const engine::Transform* target = m_completedFinishCoin.Get()) finish = target->position();
    if (ratio == 1) {
        m_rewardTaken = true;
        MainController::BonusCoin(m_coinReward, finish);
        Granted();
        return;
    }
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("PopupResultChallenge: no ad service; the doubled reward cannot be offered");
        return;
    }
    engine::Ref<PopupResultChallenge> self(this);
    ads->ShowVideoReward(REWARD_PLACEMENT, [self, ratio, finish] {
        PopupResultChallenge* popup = self.Get();
        // Checked again because the plain reward may have been taken between the request and this
        // callback. The flag is set only when the reward is granted, so a video that ends without
        // one leaves both choices open.
        if (!popup || popup->m_rewardTaken) return;
        popup->m_rewardTaken = true;
        MainController::BonusCoin(ratio * popup->m_coinReward, finish);
        TrackingManager::WatchAd(REWARD_PLACEMENT);
        popup->Granted();
    });
}

void PopupResultChallenge::Granted() {
    // A choice made during the initial delay would otherwise be followed by the reward button
    // popping in after the payment.
    StopCoroutine(m_rewardButtons);
    for (engine::GameObject* object : {m_objectReward.Get(), m_buttonAds.Get() ? &m_buttonAds->gameObject() : nullptr,
                                       m_buttonReward.Get() ? &m_buttonReward->gameObject() : nullptr}) {
        if (!object) continue;
        // Ends the entry animations first, so they do not work against the shrinking.
        engine::Tweens::Kill(object->transform());
        engine::TransformTweens::DOScale(object->transform(), 0.0f, HIDE_TIME);
    }
    StartCoroutine(IProgress());
}

engine::Routine PopupResultChallenge::IProgress() {
    co_await engine::WaitSeconds(PROGRESS_DELAY);
    if (engine::GameObject* group = m_progressPassed.Get()) {
        group->SetActive(true);
        PopIn(group->transform(), PROGRESS_POP_TIME);
    }
    // Started without being awaited: the bonuses keep their own beat of WAVE_STEP while this
    // coroutine drives the slider.
    StartCoroutine(IWaveBonuses());
    const float cleared = static_cast<float>(m_currentWaveIngame);
    const float fill = m_maxWaveIngame > 0 ? cleared / static_cast<float>(m_maxWaveIngame) : 0.0f;
    if (engine::Image* slider = m_sliderProcess.Get()) {
        slider->SetFillAmount(0.0f);
        // The delay matches the first marker's wait and the duration is one step per cleared wave,
        // so slider and markers advance together: 7 of 10 waves fill to 0.7 over 7 steps.
        GameExtension::DOFillAmount(*slider, fill, cleared * WAVE_STEP).SetDelay(WAVE_STEP);
    }
    // Covers the delay and the fill, 8 steps for 7 cleared waves, so the buttons appear as the
    // fill ends. With no wave cleared one step is still waited.
    co_await engine::WaitSeconds(WAVE_STEP + cleared * WAVE_STEP);
    SetActive(m_buttonNext.Get(), m_completeChallenge);
    SetActive(m_buttonReplay.Get(), !m_completeChallenge);
    SetActive(m_buttonBack.Get(), !m_completeChallenge);
}

engine::Routine PopupResultChallenge::IWaveBonuses() {
    // m_config is tested only for presence. It can hold a value only if Challenges() was not null
    // in Show, which the dereference here relies on.
    const int bonus = m_config ? ConfigLoader::Challenges()->GetBonusCompleteWave(m_stoneChallenge) : 0;
    const int count = std::min<int>(m_currentWaveIngame, static_cast<int>(m_markers.size()));
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitSeconds(WAVE_STEP);
        engine::GameObject* marker = m_markers[static_cast<size_t>(i)].Get();
        // The step has already been waited, so a vanished marker loses its bonus and sound but
        // does not shift the later ones.
        if (!marker) continue;
        // Measured against the markers, not the cleared waves, so the final icon changes only when
        // the last wave was cleared too.
        const bool last = i == static_cast<int>(m_markers.size()) - 1;
        if (engine::Transform* icon = marker->transform().Find(MARKER_ICON)) {
            if (auto* image = icon->GetComponent<engine::Image>(); image && m_sprites.size() >= 4) {
                image->SetSprite(m_sprites[last ? 3 : 1]);
                if (last) image->SetNativeSize();
            }
        }
        SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN);
        // Paid wave by wave, and before the effect is looked up, so a marker without an effect
        // still pays.
        MainController::UpdateCoin(bonus);
        engine::Transform* effect = marker->transform().Find(MARKER_EFFECT);
        if (!effect) continue;
        effect->gameObject().SetActive(true);
        if (engine::Transform* text = effect->Find(EFFECT_TEXT)) {
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText("+" + std::to_string(bonus));
        }
        // The rise outlives this pass of the loop, and a new showing may destroy the marker
        // meanwhile, so the callback checks the reference before destroying the effect.
        engine::Ref<engine::GameObject> effectRef(effect->gameObject());
        engine::TransformTweens::DOMoveY(*effect, effect->position().y + EFFECT_RISE, WAVE_STEP)
            .OnComplete([effectRef] {
                if (engine::GameObject* done = effectRef.Get()) engine::Destroy(done);
            });
    }
}

void PopupResultChallenge::NextOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    ChallengeController::PlayLevelChallenge();
}

// Makes the same call as NextOnclick; the two buttons differ in the outcome that shows them,
// replay after a loss and next after a win.
void PopupResultChallenge::ReplayOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    ChallengeController::PlayLevelChallenge();
}

void PopupResultChallenge::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::OpenPopup(PopupType::SelectLevelChallenge);
    MainController::ClosePopup(PopupType::ResultChallenge);
}

void PopupResultChallenge::ShowCoins(int coin) {
    if (engine::Text* text = m_textCoin.Get()) text->SetText(GameUtils::CoinToString(coin));
}

void PopupResultChallenge::OnUpdateCoin(int coin) {
    m_currentCoins = coin;
    ShowCoins(coin);
}

// Counts the displayed total towards the new one. The shown value is stored at each step, so an
// interrupted count goes on from the number on screen: a count from 100 to 150 stopped at 130 by a
// new total of 180 runs from 130 to 180.
void PopupResultChallenge::OnUpdateCoinAnimation(int coin) {
    if (engine::Tween* running = m_coinTween.Get()) running->Kill();
    // Nothing to count, so the text is just written and no tween is started.
    if (coin == m_currentCoins) {
        ShowCoins(coin);
        return;
    }
    engine::Ref<PopupResultChallenge> self(this);
    auto& count = engine::Tweens::VirtualInt(m_currentCoins, coin, COIN_COUNT_TIME, [self](int value) {
        if (PopupResultChallenge* popup = self.Get()) {
            popup->m_currentCoins = value;
            popup->ShowCoins(value);
        }
    });
    count.SetTarget(*this);
    m_coinTween = count;
}

}  // namespace game
