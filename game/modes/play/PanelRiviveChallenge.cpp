/*
 * Runs the revive offer over a paused level: opening it stores the price step, writes the price
 * and starts the countdown, and the player then answers with a rewarded video or with level coins.
 * Both ways stop the countdown before the revive and hide the panel after it. The video way leaves
 * that work to a callback, while a coroutine waits beside it to restart the countdown if the offer
 * is still up. The coin way finishes within the click, or blinks the price when the level coins
 * fall short.
 */
#include "game/modes/play/PanelRiviveChallenge.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/frame/VibrationExtension.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

engine::Color TextColor(const engine::Text& text) { return text.color(); }
void SetTextColor(engine::Text& text, engine::Color color) { text.SetColor(color); }

}  // namespace

void PanelRiviveChallenge::Fields(engine::FieldVisitor& v) {
    PanelRivive::Fields(v);
    v.Field("m_textCoin", m_textCoin);
}

void PanelRiviveChallenge::Awake() {
    PanelRivive::Awake();
    Messages("RiviveCoinOnclick", &PanelRiviveChallenge::RiviveCoinOnclick);
}

int PanelRiviveChallenge::price() const { return m_currentRiviveCoin * GameConstant::DEFAULT_RIVIVE_COIN_CHALLENGE; }

// Converts the displayed price to the unit that is charged. Step 1 shows 1 * 200 = 200 coins and
// takes 200 / 5 = 40 level coins; step 2 shows 400 and takes 80.
int PanelRiviveChallenge::levelCoinPrice() const { return price() / GameConstant::COIN_RATIO; }

const char* PanelRiviveChallenge::Placement() {
    return MainModel::IsAutoFire() ? AUTO_FIRE_REVIVE_PLACEMENT : CHALLENGE_REVIVE_PLACEMENT;
}

void PanelRiviveChallenge::Initialized(int time, int riviveCoin) {
    GameController::PauseAllProcessGame(true);
    // Must be stored before the text is written, because price() is computed from it.
    m_currentRiviveCoin = riviveCoin;
    if (engine::Text* text = m_textCoin.Get()) text->SetText(std::to_string(price()));
    StartCountdown(time);
}

void PanelRiviveChallenge::Open(engine::GameObject* panel, int time) {
    PanelRiviveChallenge* rivive = panel ? panel->GetComponent<PanelRiviveChallenge>() : nullptr;
    if (!rivive) {
        engine::Log::Error("PanelRiviveChallenge: the scene holds no revive offer");
        return;
    }
    panel->SetActive(true);
    rivive->Initialized(time, MainModel::countRiviveCoin);
}

void PanelRiviveChallenge::RiviveOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    AdsManager* ads = AdsManager::api.Get();
    const char* placement = Placement();
    if (!ads) {
        engine::Log::Warning("PanelRiviveChallenge: no ad service; the revive video cannot be offered");
        return;
    }
    if (!ads->IsVideoRewardReady()) {
        // No video: the client says so; the offer, its pause and its countdown go on.
        ads->ShowVideoReward(placement, nullptr);
        return;
    }
    // Stopped only once a video is ready, so the early returns above leave the countdown running.
    StopCountdown();
    engine::Ref<PanelRiviveChallenge> self(this);
    // The placement is captured so that the tracking names the one the video was requested for.
    // The panel is held by reference and checked: if it is gone when the reward arrives, the
    // player is still revived and only the hiding is skipped.
    ads->ShowVideoReward(placement, [self, placement] {
        ChallengeController::BonusRiviveChallenge();
        GameController::Revive();
        if (PanelRiviveChallenge* panel = self.Get()) panel->Hide();
        TrackingManager::WatchAd(placement);
    });
    StartCoroutine(IHoldForVideo());
}

engine::Routine PanelRiviveChallenge::IHoldForVideo() {
    // A revive hides the panel, which ends this wait; a video closed without its reward (or one
    // that could not show) lets the countdown go on from where it stood.
    co_await engine::WaitWhile([] {
        // A missing ad service counts as finished, so the wait cannot hang on it.
        const AdsManager* ads = AdsManager::api.Get();
        return ads && ads->resumeFromAds();
    });
    StartCountdown(remaining());
}

void PanelRiviveChallenge::RiviveCoinOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    const int cost = levelCoinPrice();
    // Compared in level coins, not in the displayed price; having exactly the cost is enough.
    if (MainModel::levelCoin < cost) {
        VibrationExtension::Vibrate(REFUSED_VIBRATION_MS);
        // Ends the blink of an earlier refusal, so that repeated clicks do not leave two
        // coroutines colouring the same text.
        StopCoroutine(m_blink);
        m_blink = StartCoroutine(IBlinkPrice());
        return;
    }
    // Copied before the calls below, so the tracking reports the step that was paid for whatever
    // they change.
    const int step = m_currentRiviveCoin;
    GameController::PauseAllProcessGame(false);
    StopCountdown();
    ChallengeController::UpdateRiviveCoin(-cost);
    GameController::Revive();
    Hide();
    if (MainModel::IsAutoFire()) {
        TrackingManager::ButtonImpression(AUTO_FIRE_COIN_IMPRESSION);
    } else {
        TrackingManager::ChallengeRiviveCoin(step);
    }
}

engine::Routine PanelRiviveChallenge::IBlinkPrice() {
    engine::Text* text = m_textCoin.Get();
    if (!text) co_return;
    engine::Ref<engine::Text> textRef(*text);
    // A pass takes two steps, 0.2 seconds, and a started pass is completed: left runs 0.5, 0.3,
    // 0.1, which gives three red and white cycles.
    for (float left = BLINK_SECONDS; left > 0.0f; left -= 2.0f * BLINK_STEP) {
        engine::Text* shown = textRef.Get();
        if (!shown) co_return;
        // Stopping the coroutine does not stop a tween it started, so a leftover one is killed
        // before the new colour change.
        engine::Tweens::Kill(*shown);
        engine::Tweens::ToProperty(*shown, &TextColor, &SetTextColor, engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, BLINK_STEP)
            .SetUpdate(true);
        co_await engine::WaitRealSeconds(BLINK_STEP);
        // Looked up again after the wait, since the text may have been destroyed while the
        // coroutine was suspended.
        if (!(shown = textRef.Get())) co_return;
        engine::Tweens::ToProperty(*shown, &TextColor, &SetTextColor, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, BLINK_STEP)
            .SetUpdate(true);
        co_await engine::WaitRealSeconds(BLINK_STEP);
    }
}

}  // namespace game
