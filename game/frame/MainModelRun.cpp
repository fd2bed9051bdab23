// The saved model's mode, map level and the state of the level run in progress (the class is in
// MainModel.h).
#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/StoredValue.h"

namespace game {

using engine::SettingsStore;
using G = GameConstant;

// ---- Mode and map level -------------------------------------------------------------------------

int MainModel::GetMapLevel() {
    // The setting is one below the level returned: nothing stored reads as -1 and gives level 0, a
    // stored 4 gives 5. The mapLevel field is refreshed on the way.
    mapLevel = engine::Mathf::SaturatingAdd(StoredValue::Int(G::PLAYER_PREF_MAP_LEVEL, -1), 1);
    return mapLevel;
}

void MainModel::SaveMapLevel(int level) { SettingsStore::SetInt(G::PLAYER_PREF_MAP_LEVEL, level); }

void MainModel::CheckModePlaying() {
    // These two modes do not depend on the level's name, so they stay; the others are worked out
    // again from it.
    if (IsChallenge() || IsAutoFire()) return;
    const LevelConfig* config = LevelConfig::instance.Get();
    if (!config) {
        engine::Log::Warning("MainModel: no level list exists yet; playing in the normal mode");
        modePlaying = ModeType::Normal;
        return;
    }
    const std::string name = config->GetPlayedLevelName(GetMapLevel());
    if (LevelConfig::IsHelicopterLevel(name))
        modePlaying = ModeType::Helicopter;
    else if (LevelConfig::IsMotoLevel(name))
        modePlaying = ModeType::Moto;
    else
        modePlaying = ModeType::Normal;
}

// ---- Run state of a level -----------------------------------------------------------------------

void MainModel::InitGameInfo() {
    levelCoin = 0;
    spinQuantityIngame = 0;
    keys.clear();
    savePoint.reset();
    maxHealth = S_MAX_HEALTH;
    health = S_MAX_HEALTH;
    levelTreasureKeys = keyQuantity;
    levelResult = LevelResult{};
    boosterChallenge = BoosterChallenege{};
    levelResult->bonusHeart = 0;
    countRiviveChallenge = 0;
    countRiviveCoin = 1;
    maxAmmoWeapon.clear();
    currentAmmoWeapon.clear();
    shards = 0;
    immortalRevival = false;
    currentPlayer.Reset();
    // Also saves the model, so it comes after the resets above.
    InitWeaponChallenge();
}

// Moves on to the next level within a run: health, level coins, ammunition and the revival counts
// carry over, which InitGameInfo would reset.
void MainModel::InitNextLevelAutoFire() {
    keys.clear();
    spinQuantityIngame = 0;
    savePoint.reset();
    levelTreasureKeys = keyQuantity;
    levelResult = LevelResult{};
    currentPlayer.Reset();
    immortalRevival = false;
}

void MainModel::ResetSavePoint() { health = maxHealth; }

void MainModel::UpdateHealth(int value) {
    // `value` is a difference: 30 with -50 gives 0. The upper limit is held at 0 or more because a
    // clamp needs its limits in order.
    health = engine::Mathf::Clamp(engine::Mathf::SaturatingAdd(health, value), 0, std::max(0, maxHealth));
}

float MainModel::GetRemainHealth() {
    if (maxHealth <= 0) return 0.0f;
    return static_cast<float>(health) / static_cast<float>(maxHealth);
}

bool MainModel::IsReduceHealth() {
    // The rider counts in the moto mode, the player in the others; with no character registered
    // the answer is no.
    const PlayerCharacter* character = IsMoto() ? currentRider.Get() : currentPlayer.Get();
    return character != nullptr && !character->Immortal();
}

bool MainModel::IsFullAmmo() {
    auto current = currentAmmoWeapon.find(defaultWeapon);
    auto max = maxAmmoWeapon.find(defaultWeapon);
    // A weapon without an ammunition record counts as not full.
    if (current == currentAmmoWeapon.end() || max == maxAmmoWeapon.end()) return false;
    return current->second == max->second;
}

void MainModel::ReloadAllWeapon() {
    // Goes by the maximum list, so a weapon missing from the current one is added, full.
    for (const auto& [weapon, ammo] : maxAmmoWeapon) currentAmmoWeapon[weapon] = ammo;
}

void MainModel::BuffPetHeart() {
    if (levelResult) levelResult->bonusHeart -= 1;
}

bool MainModel::HasKey(std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// The same key may be held twice; RemoveKey takes one copy away, so HasKey stays true until the
// last is gone.
void MainModel::AddKey(std::string_view key) { keys.emplace_back(key); }

void MainModel::RemoveKey(std::string_view key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) keys.erase(it);
}

}  // namespace game
