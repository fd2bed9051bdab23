/*
 * Builds the challenge cards from the loaded configuration and runs a countdown that ends by
 * refreshing the challenge levels and building the cards again. Opening the popup and reaching
 * zero both go through OnDisplay, so the list and its timer restart together. Coin changes arrive
 * through two events, subscribed from Awake to OnDestroy: one sets the number at once, the other
 * counts towards it with a tween. Both keep m_currentCoins equal to the number on screen.
 */
#include "game/modes/play/PopupSelectChallenge.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/play/ItemLevelChallenge.h"

namespace game {

void PopupSelectChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_textTimeReset", m_textTimeReset);
    v.Field("m_content", m_content);
    v.Field("m_item", m_item);
    v.Field("m_completedFinishCoin", m_completedFinishCoin);
}

void PopupSelectChallenge::Awake() {
    Messages("CloseOnclick", &PopupSelectChallenge::CloseOnclick);
    MainController::updateCoinEvent.Add(this, &PopupSelectChallenge::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Add(this, &PopupSelectChallenge::OnUpdateCoinAnimation);
}

void PopupSelectChallenge::OnDestroy() {
    MainController::updateCoinEvent.Remove(this, &PopupSelectChallenge::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Remove(this, &PopupSelectChallenge::OnUpdateCoinAnimation);
}

void PopupSelectChallenge::OnEnable() {
    // A count still running from an earlier showing would write its old values over the total read
    // here.
    if (engine::Tween* running = m_coinTween.Get()) running->Kill();
    m_currentCoins = MainModel::totalCoin;
    ShowCoins(m_currentCoins);
    OnDisplay();
}

void PopupSelectChallenge::OnDisable() { m_countdown = {}; }

void PopupSelectChallenge::OnDisplay() {
    MainController::ShowTutorialUnlockNewMode(false);
    for (const engine::Ref<ItemLevelChallenge>& card : m_cards) {
        // The old cards go at once, so they never share the parent with the new ones; a card that
        // is already gone leaves an empty ref and is passed over.
        if (ItemLevelChallenge* shown = card.Get()) engine::DestroyImmediate(&shown->gameObject());
    }
    m_cards.clear();
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    engine::GameObject* templateCard = m_item.Get();
    if (challenges && templateCard) {
        for (const ChallengeLevelInfo& info : challenges->challengeLevel) {
            const std::optional<int> index = DecimalText::ParseInt(info.level);
            // A level whose text is not a whole number gets no card, and the rest of the list is
            // still built.
            if (!index) continue;
            engine::GameObject* made = engine::Instantiate(*templateCard, m_content.Get(), false);
            auto* card = made ? made->GetComponent<ItemLevelChallenge>() : nullptr;
            if (!card) continue;
            made->name = CARD_PREFIX + info.level;
            made->SetActive(true);
            // The flag is passed as it stands before this build; it turns true after the loop, so
            // cards made by a later OnDisplay receive true.
            card->OnInitialized(*index, MainModel::isTutorialChallengeMode);
            m_cards.emplace_back(*card);
        }
    }
    // Stored with the model's next save.
    MainModel::isTutorialChallengeMode = true;
    // Without this stop, a second OnDisplay would leave two countdowns writing to the same label.
    StopCoroutine(m_countdown);
    m_countdown = StartCoroutine(IResetCountdown());
}

int64_t PopupSelectChallenge::SecondsToReset() {
    const int64_t now = engine::Clock::UtcNowTicks();
    if (MainModel::timeChallenge > now) {
        // A reset time ahead of the clock (the clock was set back): the period starts now.
        MainModel::UpdateTimeResetChallenge();
    }
    const int64_t period = static_cast<int64_t>(GameConstant::TIME_RESET_CHALLENGE);
    const int64_t since = (now - MainModel::timeChallenge) / engine::Clock::TICKS_PER_SECOND;
    // With a period of 3600 and 90 seconds gone, 3510 remain. The lower bound turns an overdue
    // reset into 0; the upper one covers a stored time still ahead of `now`, which was read before
    // the renewal above.
    return std::clamp<int64_t>(period - since, 0, period);
}

// Hours are not wrapped at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string PopupSelectChallenge::Clock(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

engine::Routine PopupSelectChallenge::IResetCountdown() {
    // The clock is read once, then `left` drops by one per wait. A result of 0 skips the loop, so
    // an overdue reset is applied without waiting.
    int64_t left = SecondsToReset();
    while (left > 0) {
        if (engine::Text* text = m_textTimeReset.Get()) {
            std::string shown = FORMAT_RESET_TIME;
            // The 3 is the length of "{0}". FORMAT_RESET_TIME must keep that placeholder, as
            // replace throws when find returns npos.
            shown.replace(shown.find("{0}"), 3, Clock(left));
            text->SetText(shown);
        }
        co_await engine::WaitSeconds(1.0f);
        --left;
    }
    // The refresh comes before OnDisplay so that the new cards are built after the levels have
    // changed.
    ChallengeController::RefreshChallengeLevels();
    OnDisplay();
}

void PopupSelectChallenge::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::SelectLevelChallenge);
}

void PopupSelectChallenge::ShowCoins(int coin) {
    if (engine::Text* text = m_textCoin.Get()) text->SetText(GameUtils::CoinToString(coin));
}

void PopupSelectChallenge::OnUpdateCoin(int coin) {
    m_currentCoins = coin;
    ShowCoins(coin);
}

void PopupSelectChallenge::OnUpdateCoinAnimation(int coin) {
    if (engine::Tween* running = m_coinTween.Get()) running->Kill();
    if (coin == m_currentCoins) {
        ShowCoins(coin);
        return;
    }
    // The tween's callback holds a Ref, not `this`, so a step that runs after the popup is gone
    // does nothing.
    engine::Ref<PopupSelectChallenge> self(this);
    auto& count = engine::Tweens::VirtualInt(m_currentCoins, coin, COIN_COUNT_TIME, [self](int value) {
        if (PopupSelectChallenge* popup = self.Get()) {
            // Storing the step lets an interrupted count go on from what is shown: stopped at 150
            // on the way from 100 to 200, the next one starts at 150.
            popup->m_currentCoins = value;
            popup->ShowCoins(value);
        }
    });
    count.SetTarget(*this);
    m_coinTween = count;
}

}  // namespace game
