/*
 * Shows the auto-fire worlds as cards under a countdown to the UTC day's end. Each enabling runs
 * OnDisplay, which refreshes a stale day, replaces the countdown routine and only then builds the
 * cards, so that they are made after the day's data is refreshed. When the countdown ends it
 * refreshes the day and calls OnDisplay again, which starts the next countdown. The reward preview
 * works apart from this: a static event of AutoFireController fills and shows it.
 */
#include "game/meta/PopupSelectAutoFire.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"
#include "game/meta/AutoFireItemUI.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/PopupSelectChallenge.h"

namespace game {

void PopupSelectAutoFire::Fields(engine::FieldVisitor& v) {
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_textTimeReset", m_textTimeReset);
    v.Field("m_content", m_content);
    v.Field("m_item", m_item);
    v.Field("m_panelRewardInfo", m_panelRewardInfo);
    v.Field("m_iconPieceWeaponRewardInfo", m_iconPieceWeaponRewardInfo);
    v.Field("m_textPieceWeaponRewardInfo", m_textPieceWeaponRewardInfo);
}

void PopupSelectAutoFire::Awake() {
    Messages("CloseOnclick", &PopupSelectAutoFire::CloseOnclick);
    Messages("CloseRewardInfoOnclick", &PopupSelectAutoFire::CloseRewardInfoOnclick);
    // The subscription spans the component's life, not one showing. The event is static and is
    // given this popup's pointer, so OnDestroy has to remove the same pair.
    AutoFireController::OnShowRewardInfo.Add(this, &PopupSelectAutoFire::OnShowRewardInfo);
}

void PopupSelectAutoFire::OnDestroy() {
    AutoFireController::OnShowRewardInfo.Remove(this, &PopupSelectAutoFire::OnShowRewardInfo);
}

void PopupSelectAutoFire::OnEnable() {
    m_coins.Show(m_textCoin);
    GameExtension::SetActive(m_panelRewardInfo, false);
    OnDisplay();
}

void PopupSelectAutoFire::OnDisable() {
    m_coins.Hide();
    // Forgets the handle, so that the next OnDisplay does not hand StopCoroutine a countdown from
    // an earlier showing.
    m_countdown = {};
}

// Compares the starts of the two UTC days, not the time elapsed: a start at 23:59 is out of date
// two minutes later, at 00:01. A stored day later than today counts as different too.
bool PopupSelectAutoFire::IsNewDay() {
    const int64_t now = engine::Clock::UtcNowTicks();
    return engine::Clock::StartOfDayTicks(AutoFireModel::startTime) != engine::Clock::StartOfDayTicks(now);
}

int64_t PopupSelectAutoFire::SecondsToReset() {
    const int64_t now = engine::Clock::UtcNowTicks();
    // One tick before midnight, so the division rounds down to a second less at a full second: at
    // exactly 12:00:00 the result is 43199, not 43200.
    const int64_t lastInstant = engine::Clock::StartOfDayTicks(now) + engine::Clock::TICKS_PER_DAY - 1;
    const int64_t seconds = (lastInstant - now) / engine::Clock::TICKS_PER_SECOND;
    // Within the day's last second the count would be 0, and the reset would rebuild the popup,
    // count 0 again and reset again with no end until midnight: it waits a second instead, so
    // the last reset of the count falls after midnight.
    return seconds > 0 ? seconds : 1;
}

void PopupSelectAutoFire::OnDisplay() {
    if (IsNewDay()) AutoFireModel::RefreshNewDay();
    StopCoroutine(m_countdown);
    m_countdown = StartCoroutine(ScheduledReset());
    BuildCards();
}

void PopupSelectAutoFire::BuildCards() {
    for (const engine::Ref<AutoFireItemUI>& card : m_cards) {
        if (AutoFireItemUI* shown = card.Get()) engine::DestroyImmediate(&shown->gameObject());
    }
    // Cleared before the template check, so that without a template no references to destroyed
    // cards stay behind.
    m_cards.clear();
    engine::GameObject* templateCard = m_item.Get();
    if (!templateCard) return;
    const int worlds = static_cast<int>(AutoFireModel::GetCurrentWorldDatas().size());
    for (int world = 0; world < worlds; ++world) {
        engine::GameObject* made = engine::Instantiate(*templateCard, m_content.Get(), false);
        auto* card = made ? made->GetComponent<AutoFireItemUI>() : nullptr;
        if (!card) continue;
        made->name = CARD_PREFIX + std::to_string(world);
        // The card gets its world before it is activated, so it is never switched on without one.
        card->Init(world);
        made->SetActive(true);
        m_cards.emplace_back(*card);
    }
}

engine::Routine PopupSelectAutoFire::ScheduledReset() {
    int64_t remaining = SecondsToReset();
    while (remaining > 0) {
        if (engine::Text* text = m_textTimeReset.Get()) {
            std::string shown = FORMAT_RESET_TIME;
            // The format must contain "{0}": without it find returns npos and replace throws
            // std::out_of_range.
            shown.replace(shown.find("{0}"), 3, PopupSelectChallenge::Clock(remaining));
            text->SetText(shown);
        }
        co_await engine::WaitSeconds(1.0f);
        // The count goes down once per wait and does not read the clock again; OnDisplay takes a
        // fresh value for the next countdown.
        --remaining;
    }
    AutoFireModel::RefreshNewDay();
    OnDisplay();
}

void PopupSelectAutoFire::OnShowRewardInfo(const AutoFireRewardComplete& reward) {
    const GameConfigObject* games = ConfigLoader::Games();
    if (engine::Image* icon = m_iconPieceWeaponRewardInfo.Get()) {
        icon->SetSprite(games ? games->GetWeaponAvatar(reward.pieceWeaponId) : "");
    }
    if (engine::Text* text = m_textPieceWeaponRewardInfo.Get()) text->SetText(std::to_string(reward.amount));
    GameExtension::SetActive(m_panelRewardInfo, true);
}

void PopupSelectAutoFire::CloseRewardInfoOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    GameExtension::SetActive(m_panelRewardInfo, false);
}

void PopupSelectAutoFire::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::SelectLevelAutoFire);
}

}  // namespace game
