/*
 * Shows a week of daily rewards and pays today's, once or doubled after a video. OnEnable fills
 * the cells through InitRewards, which ends in OnUpdateRewards; that step finds today's cell and
 * the count to store, and ClaimReward relies on both, so it has to run before a claim. The doubled
 * claim travels through MainController: the video callback calls it, and claimX2DailyRewardEvent
 * brings the answer to OnClaimX2. Both claims refresh the calendar afterwards, paid or not.
 */
#include "game/meta/PopupDailyReward.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/ItemDayReward.h"
#include "game/meta/MetaUi.h"
#include "game/meta/WeaponPrize.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void PopupDailyReward::Fields(engine::FieldVisitor& v) {
    v.Field("m_days", m_days);
    v.Field("m_buttonClaim", m_buttonClaim);
    v.Field("m_buttonClaimX2", m_buttonClaimX2);
}

void PopupDailyReward::Awake() {
    Messages("ClaimOnclick", &PopupDailyReward::ClaimOnclick);
    Messages("ClaimX2Onclick", &PopupDailyReward::ClaimX2Onclick);
    Messages("CloseOnclick", &PopupDailyReward::CloseOnclick);
}

void PopupDailyReward::OnEnable() {
    MainController::claimX2DailyRewardEvent.Add(this, &PopupDailyReward::OnClaimX2);
    InitRewards();
}

void PopupDailyReward::OnDisable() {
    MainController::claimX2DailyRewardEvent.Remove(this, &PopupDailyReward::OnClaimX2);
    StopAllCoroutines();
}

void PopupDailyReward::InitRewards() {
    const int totalDay = MainModel::dailyRewardCount + 1;
    // A stored count of 6 gives totalDay 7 and week 2, with cells numbered from 8; a count of 20
    // gives 21, whose week 4 is clamped to 3 while the numbers go on from 22.
    const int week = std::clamp(totalDay / DAYS + 1, 1, LAST_WEEK);
    SetupWeaponPuzzle(totalDay);
    ConfigLoader* loader = ConfigLoader::instance.Get();
    // Without a loader or a table for the week the record is empty, and the loop below hides every
    // cell it finds.
    const auto record = loader ? loader->dailyReaward.GetWeekRewards(week) : std::nullopt;
    if (!record) engine::Log::Warning("PopupDailyReward: no rewards for week " + std::to_string(week));
    int randomDays = 0;
    for (size_t i = 0; i < m_days.size(); ++i) {
        ItemDayReward* day = m_days[i].Get();
        if (!day) continue;
        // A day the table does not fill is not shown.
        const bool configured = record && i < record->dayRewards.size();
        day->gameObject().SetActive(configured);
        if (!configured) continue;
        const DayRewardConfig& config = record->dayRewards[i];
        // Random-weapon days are numbered in order from 0; other days pass 0 without using up a
        // number.
        const int indexWeapon = config.weapon.isRandomWeapon ? randomDays++ : 0;
        day->Initialized((totalDay / DAYS) * DAYS + static_cast<int>(i) + 1, config, indexWeapon);
    }
    OnUpdateRewards();
}

void PopupDailyReward::OnUpdateRewards() {
    const bool has = MainModel::HasDailyReward();
    // While a claim is due the day is one past the stored count: 6 becomes 7, remainder 0, the
    // first cell. Once claimed, a stored 7 keeps the glow on that same cell.
    m_count = MainModel::dailyRewardCount + (has ? 1 : 0);
    // The remainder keeps the sign: a count of -1 has no day today.
    const int today = m_count % DAYS;
    m_itemReward = nullptr;
    for (size_t i = 0; i < m_days.size(); ++i) {
        ItemDayReward* day = m_days[i].Get();
        if (!day) continue;
        const int index = static_cast<int>(i);
        day->ActiveDayGlow(index == today);
        day->ActiveDayCheck((index == today && !has) || index < today);
        // A cell InitRewards hid cannot be today's reward; m_itemReward then stays null, and the
        // claim buttons stay hidden with it.
        if (index == today && day->gameObject().activeSelf()) m_itemReward = day;
    }
    const bool claimable = has && m_itemReward;
    MetaUi::Show(m_buttonClaim, claimable);
    MetaUi::Show(m_buttonClaimX2, claimable);
}

void PopupDailyReward::ClaimReward(int ratio) {
    ItemDayReward* day = m_itemReward.Get();
    // A second press, or the doubled claim arriving after the single one, finds today claimed.
    if (!day || !MainModel::HasDailyReward()) return;
    day->ClaimReward(ratio);
    MainModel::ClaimDailyReward(m_count);
    MainController::ClosePopup(PopupType::DailyReward);
}

void PopupDailyReward::ClaimOnclick() {
    MetaUi::Click();
    ClaimReward(1);
    OnUpdateRewards();
}

void PopupDailyReward::ClaimX2Onclick() {
    MetaUi::Click();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("PopupDailyReward: no ad service for the doubled reward");
        return;
    }
    ads->ShowVideoReward(PLACEMENT_X2, [] {
        MainController::ClaimX2DailyReward();
        TrackingManager::WatchAd(PLACEMENT_X2);
    });
}

void PopupDailyReward::OnClaimX2() {
    ClaimReward(2);
    OnUpdateRewards();
}

void PopupDailyReward::CloseOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::DailyReward);
}

void PopupDailyReward::SetupWeaponPuzzle(int totalDay) {
    // Not clamped, unlike the week in InitRewards: a totalDay of 21 has to count as week 4 to get
    // draws of its own, though it shows the third week's rewards.
    const int week = totalDay / DAYS + 1;
    if (totalDay < FIRST_RANDOM_DAY || !MainModel::IsNextWeekDailyReward(week)) return;
    MainModel::UpdateNewWeekDailyReward(week);
    for (int i = 0; i < 2; ++i) {
        const int weapon = GetRandomWeapon();
        // Added before the next draw, which reads the same list and so tries to avoid the weapon
        // just taken.
        if (weapon >= 0) MainModel::AddRandomWeaponDailyReward(weapon);
    }
}

int PopupDailyReward::GetRandomWeapon() const {
    const std::vector<int>& drawn = MainModel::randomWeaponDailyReward;
    const int index = WeaponPrize::DrawCoinWeapon([&drawn](int candidate) {
        const int weapon = WeaponPrize::CoinWeaponId(candidate);
        return !WeaponPrize::IsOwned(weapon) && std::find(drawn.begin(), drawn.end(), weapon) == drawn.end();
    });
    return WeaponPrize::CoinWeaponId(index);
}

}  // namespace game
