// The saved model's pet, daily reward, idle chest, days played and mega spin (the class is in
// MainModel.h).
#include <algorithm>
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/StoredValue.h"

namespace game {

using engine::Clock;
using engine::SettingsStore;
using G = GameConstant;

// ---- Pet ----------------------------------------------------------------------------------------

void MainModel::UnlockPetSkill(int skillId) {
    // Each call counts one video. With `ads` of 3 the first call makes a record at 1, the second
    // gives 2, and the third unlocks the skill and drops the record; with 0 or 1 the first call
    // unlocks at once.
    PetAdsInfo* info = petInfo.GetInfo(skillId);
    if (info) {
        info->current_ads = engine::Mathf::SaturatingAdd(info->current_ads, 1);
    } else {
        PetAdsInfo fresh;
        fresh.id = skillId;
        fresh.current_ads = 1;
        // The need is copied into the record, so a later change of the configuration does not move
        // a count already begun; an unknown skill gets the first skill's number.
        fresh.max_ads = petConfig.GetSkillConfig(skillId).ads;
        petInfo.data.push_back(fresh);
        // Taken after push_back, since growing the vector can move its elements.
        info = &petInfo.data.back();
    }
    if (info->current_ads >= info->max_ads) {
        AppendIfAbsent(unlockPetSkills, skillId);
        // Must stay after the last use of `info`, which points into this vector.
        std::erase_if(petInfo.data, [skillId](const PetAdsInfo& entry) { return entry.id == skillId; });
    }
    SaveAllInfo();
}

void MainModel::ChangePetSkill(int skillId) {
    // The check comes before the cast, so currentPetSkill is given named values only; 3 is logged
    // and ignored.
    if (skillId < static_cast<int>(PetSkill::Default) || skillId > static_cast<int>(PetSkill::Heart)) {
        engine::Log::Warning("MainModel: unknown pet skill " + DecimalText::FromInt(skillId) + " ignored");
        return;
    }
    currentPetSkill = static_cast<PetSkill>(skillId);
    SaveAllInfo();
}

void MainModel::UnlockPetSkin(int skinId) {
    if (Contains(unlockPetSkins, skinId)) return;
    unlockPetSkins.push_back(skinId);
    SaveAllInfo();
}

void MainModel::ChangePetSkin(int skinId) {
    currentPetSkin = skinId;
    const PetSkinConfig config = petConfig.GetSkinInfo(skinId);
    // Bank first: the calculation needs the old start_time and step_time. With 5 banked, a step of
    // 60 and 185 seconds gone it gives 5 + 3 = 8; the 5 seconds over are dropped when the start
    // moves to now.
    petInfo.total_coin = petInfo.CalculateTotalCoin();
    petInfo.start_time = NowUnixSeconds();
    petInfo.mining_coin = config.coin;
    petInfo.step_time = config.time;
    SaveAllInfo();
}

void MainModel::ResetPetCoin() {
    petInfo.total_coin = 0;
    petInfo.start_time = NowUnixSeconds();
}

// ---- Daily reward, chest, days played, mega spin ------------------------------------------------

bool MainModel::HasDailyReward() {
    const int64_t claimTicks = Clock::UnixSecondsToTicks(dailyRewardTime);
    // The claim becomes local time with the offset in force at the claim, not today's, so a
    // daylight-saving change does not shift it to another day.
    const int offset = Clock::LocalOffsetSecondsAt(Clock::TicksToUnixMs(claimTicks));
    const engine::CivilTime claimed =
        Clock::TicksToCivil(claimTicks + static_cast<int64_t>(offset) * Clock::TICKS_PER_SECOND);
    const engine::CivilTime today = Clock::LocalNowCivil();
    // Calendar days are compared, not hours: a claim at 23:50 does not block one at 00:10.
    if (claimed.year == today.year && claimed.dayOfYear == today.dayOfYear) return false;
    return RemoteConfig::levelShowDailyReward < GetMapLevel();
}

void MainModel::ClaimDailyReward(int dayCount) {
    dailyRewardTime = Clock::UtcNowUnixSeconds();
    dailyRewardCount = dayCount;
    SaveAllInfo();
}

bool MainModel::IsNextWeekDailyReward(int week) { return week != currentWeekDailyReward; }

void MainModel::UpdateNewWeekDailyReward(int week) {
    currentWeekDailyReward = week;
    randomWeaponDailyReward.clear();
    SaveAllInfo();
}

void MainModel::AddRandomWeaponDailyReward(int value) {
    AppendIfAbsent(randomWeaponDailyReward, value);
    SaveAllInfo();
}

bool MainModel::HasChestReward() {
    const double now = Clock::UtcNowUnixSeconds();
    // With no stored start the elapsed time is 0. The test below is strict: with a countdown of
    // 300 the chest is not ready at exactly 300 seconds, but is at 301.
    const double start = StoredValue::FindDoubleText(G::PLAYER_PREF_CHEST_START_TIME).value_or(now);
    const double countdown = StoredValue::FindDoubleText(G::PLAYER_PREF_CHEST_COUNTDOWN_TIME)
                                 .value_or(static_cast<double>(RemoteConfig::chestCountDownTime));
    const double elapsed = std::max(0.0, now - start);  // a clock set back counts as no time passed
    return elapsed > countdown;
}

int64_t MainModel::TodayLocalMidnightFileTime() {
    const int64_t localMidnight = Clock::StartOfDayTicks(Clock::LocalNowTicks());
    // The present offset gives only a first guess, since the clock may have changed after
    // midnight. With 2 hours now and 1 hour at midnight, the guess is 22:00 UTC, the offset there
    // is 1 hour, and the result is 23:00 UTC.
    const int64_t guess = localMidnight - static_cast<int64_t>(Clock::LocalOffsetSeconds()) * Clock::TICKS_PER_SECOND;
    const int offset = Clock::LocalOffsetSecondsAt(Clock::TicksToUnixMs(guess));
    return Clock::TicksToFileTime(localMidnight - static_cast<int64_t>(offset) * Clock::TICKS_PER_SECOND);
}

int MainModel::GetLoginIndex() {
    loginIndex = StoredValue::Int(G::PLAYER_PREF_LOGIN_INDEX, 0);
    loginIndexTime = ReadLoginIndexTime();

    const int64_t today = TodayLocalMidnightFileTime();
    // A stored midnight of today or later returns the same index, so many calls on one day count
    // once and a clock set back adds no day. With nothing stored the index goes from 0 to 1.
    if (loginIndexTime != 0 && loginIndexTime >= today) return loginIndex;
    loginIndex = engine::Mathf::SaturatingAdd(loginIndex, 1);
    loginIndexTime = today;
    SettingsStore::SetInt(G::PLAYER_PREF_LOGIN_INDEX, loginIndex);
    StoredValue::SetInt64Text(G::PLAYER_PREF_LOGIN_INDEX_TIME, loginIndexTime);
    return loginIndex;
}

void MainModel::ClearMegaSpin() {
    currentMegaSpin = 0;
    SaveAllInfo();
}

void MainModel::UpdateMegaSpin(int spin) {
    currentMegaSpin = engine::Mathf::SaturatingAdd(currentMegaSpin, spin);
    SaveAllInfo();
}

void MainModel::CompleteFirstMegaSpin() {
    isFirstMegaSpin = true;
    SaveAllInfo();
}

}  // namespace game
