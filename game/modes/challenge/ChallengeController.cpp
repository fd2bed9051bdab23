/*
 * Passes challenge-mode commands on as static events and keeps the related progress in MainModel.
 * Simple commands just raise their event, while those for waves, revives and weapon trials also
 * read or change the model, and the order of the two steps decides what handlers see. Both paid
 * and rewarded revives end in UpdateRiviveChallenge, and an expired trial ends in
 * SelectWeaponChallenge, so shared effects belong in those two methods.
 */
#include "game/modes/challenge/ChallengeController.h"

#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

namespace game {

void ChallengeController::UpdateWaveChallenge(int wave) {
    // Must come before the store, because handlers are told the wave being left. Going from wave 2
    // to 3 raises the event with 2, and a handler that reads MainModel::waveChallenge still finds
    // 2.
    onUpdateWaveEvent.Invoke(MainModel::waveChallenge);
    MainModel::waveChallenge = wave;
}

void ChallengeController::UpdateMonstersWave() { onUpdateMonstersEvent.Invoke(MainModel::waveChallenge); }

void ChallengeController::BoostHealOnKill() { onBoostHealOnKillEvent.Invoke(); }

void ChallengeController::AddMonsterToWave(engine::GameObject* monster,
                                           const std::vector<engine::GameObject*>& offspring) {
    addMonstersToWaveEvent.Invoke(monster, offspring);
}

void ChallengeController::ActiveTransferPort(bool active) { onActiveTransferPortEvent.Invoke(active); }

void ChallengeController::ActiveGacha(bool active, const std::vector<int>& weapons) {
    onActiveGachaEvent.Invoke(active, weapons);
}

void ChallengeController::DetailGacha(const BoosterValues& boosters) { onDetailGachaEvent.Invoke(boosters); }

void ChallengeController::BoosterHeal(bool active, float percent) { onUpdateBoosterHealEvent.Invoke(active, percent); }

void ChallengeController::BoosterHealOnKill(bool active) { onActiveBoosterHealOnKillEvent.Invoke(active); }

void ChallengeController::BoosterDamageUp(bool active, float percent) {
    onUpdateBoosterDamageEvent.Invoke(active, percent);
}

void ChallengeController::NoticeNewWave(bool active) { onNewWaveEvent.Invoke(active); }

// Raises the same event as UpdateRiviveChallenge but leaves the revive count alone.
void ChallengeController::BonusGachaRivive() { onBonusGachaRiviveEvent.Invoke(); }

void ChallengeController::SlowMotion(float duration, GameConstant::GameCallback callback) {
    // The callback was taken by value, so it can be moved on to the event without another copy.
    onSlowMotionEvent.Invoke(duration, std::move(callback));
}

void ChallengeController::UpdateTargetCamera(engine::Vector3 position) { updateCameraEvent.Invoke(position); }

void ChallengeController::CompleteChallengeLevels(int level, ChallengeType variant) {
    MainModel::UpdateStarChallengeLevels(level, static_cast<int>(variant));
}

void ChallengeController::ClaimRewardChallengeLevels(int level, ChallengeType variant) {
    MainModel::UpdateRewardChallengeLevels(level, static_cast<int>(variant));
}

void ChallengeController::RefreshChallengeLevels() {
    MainModel::UpdateTimeResetChallenge();
    MainModel::ClearChallengeLevels();
}

void ChallengeController::UpdateRiviveChallenge() {
    MainModel::UpdateCountRiviveChallenge();
    onBonusGachaRiviveEvent.Invoke();
}

void ChallengeController::PlayLevelChallenge() {
    trackPlayEvent.Invoke(MainModel::challengeLevel);
    onPlayChallengeEvent.Invoke();
}

void ChallengeController::UpdateRiviveCoin(int coin) {
    // Updated before the payment event, so a handler of that event that reads the model finds the
    // new coin revive count.
    MainModel::UpdateCountRiviveCoin();
    updateLevelCoinEvent.Invoke(coin);
    UpdateRiviveChallenge();
}

void ChallengeController::BonusRiviveChallenge() {
    MainController::UpdateHeart(1);
    UpdateRiviveChallenge();
}

void ChallengeController::TryWeaponChallenge(int weapon) {
    MainModel::UpdateTryWeaponChallengeTime(RemoteConfig::timeTryWeaponChallengeMax);
    // Raised before the swap below, so handlers learn of the change while the character has not
    // yet been given the new weapon.
    onChangeWeaponEvent.Invoke(MainModel::currentWeaponChallenge(), weapon);
    MainController::SwapMainCharacter(-1, weapon);
}

void ChallengeController::SelectWeaponChallenge(int weapon) {
    onChangeWeaponEvent.Invoke(MainModel::currentWeaponChallenge(), weapon);
    MainController::SwapMainCharacter(-1, weapon);
}

void ChallengeController::UpdateTryWeaponChallengeTime(int time) {
    MainModel::UpdateTryWeaponChallengeTime(time);
    // A time of 5 is only stored, while 0 or less also hands back the weapon held in
    // m_currentWeaponChallenge. Each further call with such a time repeats the change event and
    // the swap.
    if (time <= 0) SelectWeaponChallenge(MainModel::m_currentWeaponChallenge);
}

}  // namespace game
