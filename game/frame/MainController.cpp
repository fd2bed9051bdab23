#include "game/frame/MainController.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

namespace game {

namespace {

/// A store price the player can pay: never negative, so buying never hands out coins.
bool IsPrice(int coin, const char* what, int id) {
    if (coin >= 0) return true;
    engine::Log::Warning(std::string("MainController: ") + what + " " + std::to_string(id) + " has the price " +
                         std::to_string(coin) + "; nothing is bought");
    return false;
}

/// A skin or weapon owned already is not bought again: no coins go and no unlock is reported.
bool IsNew(const std::vector<int>& owned, const char* what, int id) {
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) return true;
    engine::Log::Info(std::string("MainController: ") + what + " " + std::to_string(id) +
                      " is owned already; nothing is bought");
    return false;
}

}  // namespace

// ---- Start-up ------------------------------------------------------------------------------

void MainController::LoadConfig(std::string_view storeConfig, std::string_view petConfig) {
    MainModel::LoadConfig(storeConfig, petConfig);
}

bool MainController::ConfigLoaded() {
    if (!MainModel::configLoaded) engine::SceneLoader::LoadScene(LOADING_SCENE);
    return MainModel::configLoaded;
}

void MainController::UpdateUI() {
    changeSkinEvent.Invoke(0, MainModel::currentSkin());
    updateLevelResultEvent.Invoke(MainModel::levelResult);
    updateHeartEvent.Invoke(MainModel::totalHeart, std::nullopt);
    updateSpinEvent.Invoke();
    updateKeyTreasureEvent.Invoke();
    updatePetSkinEvent.Invoke();
}

// ---- Currencies and rewards ----------------------------------------------------------------

void MainController::UpdateCoin(int coin) {
    MainModel::UpdateTotalCoin(coin);
    updateCoinEvent.Invoke(MainModel::totalCoin);
}

void MainController::UpdateHeart(int heart, Position itemPos) {
    MainModel::UpdateHeart(heart);
    updateHeartEvent.Invoke(MainModel::totalHeart, itemPos);
}

void MainController::UpdateShard(int value, Position itemPos) {
    MainModel::shards = engine::Mathf::SaturatingAdd(MainModel::shards, value);
    updateShardEvent.Invoke(itemPos);
}

void MainController::BonusCoin(int coin, Position finishPosition) {
    MainModel::UpdateTotalCoin(coin);
    bonusCoinEvent.Invoke(coin, finishPosition);
}

void MainController::BonusHeart(int heart) {
    MainModel::UpdateHeart(heart);
    bonusHeartEvent.Invoke(heart);
}

void MainController::BonusPuzzle(int skin, int puzzle) {
    UpdatePieceWeapon(skin, puzzle);
    bonusWeaponEvent.Invoke(puzzle);
}

void MainController::UpdatePieceWeapon(int skin, int piece) { MainModel::UpdateCollectionPieceSkin(skin, piece); }

void MainController::X2LevelReward() {
    if (!MainModel::levelResult) {
        engine::Log::Warning("MainController: no level result to double; nothing is granted");
        return;
    }
    BonusCoin(engine::Mathf::ClampToInt(static_cast<int64_t>(MainModel::levelResult->coin) * GameConstant::COIN_RATIO),
              std::nullopt);
    resetUiEvent.Invoke();
}

void MainController::ClaimChestReward(int ratio) {
    BonusCoin(engine::Mathf::ClampToInt(static_cast<int64_t>(ratio) * RemoteConfig::chestReward), std::nullopt);
    claimChestEvent.Invoke();
}

void MainController::ClaimPetCoin() {
    const int coins = engine::Mathf::ClampToInt(MainModel::petInfo.CalculateTotalCoin());
    MainModel::ResetPetCoin();
    BonusCoin(coins, std::nullopt);
}

void MainController::SkipLevel() { MainModel::SaveMapLevel(MainModel::GetMapLevel()); }

void MainController::UpdateSpin(int quantity) {
    MainModel::UpdateSpin(quantity);
    updateSpinEvent.Invoke();
}

void MainController::UpdateKeyTreasure(int key) {
    MainModel::UpdateKeyTreasure(key);
    updateKeyTreasureEvent.Invoke();
}

// ---- Store, selections and trials ----------------------------------------------------------

void MainController::BuyCoinSkin(int coin, int skin, bool /*trackingBuy*/) {
    if (!IsPrice(coin, "skin", skin) || !IsNew(MainModel::unlockSkins, "skin", skin) || MainModel::totalCoin < coin)
        return;
    MainModel::BuySkin(skin);
    UpdateCoin(-coin);
    updateStoreSkinEvent.Invoke(skin);
    buyCoinSkinEvent.Invoke(skin);
}

void MainController::BuyCoinWeapon(int coin, int skin, bool /*trackingBuy*/) {
    if (!IsPrice(coin, "weapon", skin) || !IsNew(MainModel::unlockWeapons, "weapon", skin) ||
        MainModel::totalCoin < coin)
        return;
    MainModel::BuyWeapon(skin);
    UpdateCoin(-coin);
    updateStoreWeaponEvent.Invoke(skin);
    buyCoinWeaponEvent.Invoke(skin);
}

void MainController::SelectSkin(int skin) {
    const int previous = MainModel::currentSkin();
    MainModel::SelectSkin(skin);
    changeSkinEvent.Invoke(previous, skin);
    updateStoreSkinEvent.Invoke(skin);
}

void MainController::TrySkin(int skin) {
    const int previous = MainModel::currentSkin();
    MainModel::TrySkin(skin);
    changeSkinEvent.Invoke(previous, skin);
    updateStoreSkinEvent.Invoke(skin);
}

void MainController::SelectWeapon(int skin) {
    const int previous = MainModel::currentWeapon();
    MainModel::SelectWeapon(skin);
    changeWeaponEvent.Invoke(previous, skin);
    updateStoreWeaponEvent.Invoke(skin);
}

void MainController::TryWeapon(int skin) {
    const int previous = MainModel::currentWeapon();
    MainModel::TryWeapon(skin);
    changeWeaponEvent.Invoke(previous, skin);
    updateStoreWeaponEvent.Invoke(skin);
}

void MainController::BuyTeam(int team) {
    MainModel::UnlockTeam(team);
    updateTeamEvent.Invoke(team);
}

void MainController::SelectTeam(int team) {
    MainModel::ChangeTeam(team);
    updateTeamEvent.Invoke(team);
}

void MainController::TryTeam(int team) {
    MainModel::TryTeam(team);
    tryTeamEvent.Invoke(team);
    updateTeamEvent.Invoke(team);
}

void MainController::StartWeaponTrial(int weapon) {
    if (MainModel::IsChallenge()) {
        MainModel::TryWeaponChallenge(weapon);
    } else {
        MainModel::TryWeapon(weapon);
    }
}

void MainController::SwapCombo(int skin, int weapon) {
    MainModel::defaultWeapon = weapon;
    MainModel::defaultSkin = skin;
    StartWeaponTrial(weapon);
    UpdateWeaponAvatar(weapon);
    MainModel::m_trySkin = skin;
    swapComboEvent.Invoke(MainModel::defaultSkin, MainModel::defaultWeapon);
}

void MainController::SwapWeapon(int weapon) {
    MainModel::defaultWeapon = weapon;
    StartWeaponTrial(weapon);
    UpdateWeaponAvatar(weapon);
    swapComboEvent.Invoke(MainModel::defaultSkin, MainModel::defaultWeapon);
}

void MainController::SwapSkin(int skin) {
    MainModel::defaultSkin = skin;
    MainModel::m_trySkin = skin;
    swapComboEvent.Invoke(MainModel::defaultSkin, MainModel::defaultWeapon);
}

void MainController::ChangeCharacter(int skin, int weapon) {
    MainModel::defaultSkin = skin;
    MainModel::defaultWeapon = weapon;
    changeCharacterEvent.Invoke(skin, weapon);
}

// ---- Pet -----------------------------------------------------------------------------------

void MainController::UnlockPetSkill(int skillId) {
    MainModel::UnlockPetSkill(skillId);
    updatePetSkillEvent.Invoke();
}

void MainController::SelectPetSkill(int skillId) {
    MainModel::ChangePetSkill(skillId);
    updatePetSkillEvent.Invoke();
}

void MainController::UnlockPetSkin(int skin) {
    MainModel::UnlockPetSkin(skin);
    updatePetSkinEvent.Invoke();
}

void MainController::ChangePetSkin(int skin) {
    MainModel::ChangePetSkin(skin);
    updatePetSkinEvent.Invoke();
}

// ---- Plain raisers -------------------------------------------------------------------------

void MainController::OpenPopup(PopupType type, const std::any& data) { openPopupEvent.Invoke(type, data); }
void MainController::ClosePopup(PopupType type) { closePopupEvent.Invoke(type); }
void MainController::ShowMainUI() { showMainUIEvent.Invoke(); }
void MainController::ClaimX2DailyReward() { claimX2DailyRewardEvent.Invoke(); }
void MainController::ShowNotice(const std::string& message) { noticeEvent.Invoke(message); }
void MainController::ShowFadeableNotice(const std::string& message) { fadeableNoticeEvent.Invoke(message); }
void MainController::ActiveLoading(bool active) { activeLoadingEvent.Invoke(active); }
void MainController::TrySkinUI(int skin) { trySkinUIEvent.Invoke(skin); }
void MainController::DoLuckySpin() { doLuckySpinEvent.Invoke(); }
void MainController::EditTheme(bool edit) { editThemeEvent.Invoke(edit); }
void MainController::UnlockTheme() { unlockThemeEvent.Invoke(); }
void MainController::UpdateFakeCoin(int finalCoin) { updateCoinFakeEvent.Invoke(finalCoin); }
void MainController::UpdateFakeHeart(int finalHeart) { updateHeartFakeEvent.Invoke(finalHeart); }
void MainController::UpdateNoticeStore() { onNotiStoreEvent.Invoke(); }
void MainController::ClaimChestIdleNow() { onClaimChestIdleNowEvent.Invoke(); }
void MainController::ShowTutorialUnlockNewMode(bool active) { onTutorialNewModeEvent.Invoke(active); }
void MainController::UpdateHandTutorial() { updateHandTutorialEvent.Invoke(); }
void MainController::UpdateWeaponAvatar(int weapon) { updateWeaponAvatarEvent.Invoke(weapon); }
void MainController::SwapMainCharacter(int skin, int weapon) { swapMainCharacterEvent.Invoke(skin, weapon); }
void MainController::SceneOutFromHome(engine::Vector2 pos) { sceneOutFromHomeEvent.Invoke(pos); }

void MainController::ClearEvents() {
    openPopupEvent.Clear();
    closePopupEvent.Clear();
    showMainUIEvent.Clear();
    updateCoinEvent.Clear();
    updateCoinFakeEvent.Clear();
    updateHeartEvent.Clear();
    updateHeartFakeEvent.Clear();
    updateStoreSkinEvent.Clear();
    changeSkinEvent.Clear();
    updateStoreWeaponEvent.Clear();
    changeWeaponEvent.Clear();
    updateLevelResultEvent.Clear();
    claimX2DailyRewardEvent.Clear();
    noticeEvent.Clear();
    fadeableNoticeEvent.Clear();
    bonusHeartEvent.Clear();
    bonusCoinEvent.Clear();
    bonusSkinEvent.Clear();
    bonusWeaponEvent.Clear();
    resetUiEvent.Clear();
    activeLoadingEvent.Clear();
    trySkinUIEvent.Clear();
    updateSpinEvent.Clear();
    doLuckySpinEvent.Clear();
    updateKeyTreasureEvent.Clear();
    editThemeEvent.Clear();
    unlockThemeEvent.Clear();
    updatePetSkillEvent.Clear();
    updatePetSkinEvent.Clear();
    claimChestEvent.Clear();
    onNotiStoreEvent.Clear();
    onClaimChestIdleNowEvent.Clear();
    onTutorialNewModeEvent.Clear();
    updateShardEvent.Clear();
    updateTeamEvent.Clear();
    changeCharacterEvent.Clear();
    swapComboEvent.Clear();
    swapMainCharacterEvent.Clear();
    tryTeamEvent.Clear();
    updateHandTutorialEvent.Clear();
    updateWeaponAvatarEvent.Clear();
    sceneOutFromHomeEvent.Clear();
}

}  // namespace game
