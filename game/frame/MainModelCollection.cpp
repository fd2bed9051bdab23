// The saved model's skins, weapons and teams: the selections and trials, buying, the counters,
// the store's news and the weapons' collection pieces (the class is in MainModel.h).
#include <algorithm>

#include "engine/core/Mathf.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

namespace game {

// ---- Selections and trials ----------------------------------------------------------------------

void MainModel::SelectSkin(int skin) {
    m_currentSkin = skin;
    // A real choice ends the trial of another skin; -1 means no trial here and in m_tryWeapon,
    // m_tryWeaponChallenge and m_tryTeam.
    m_trySkin = -1;
}

void MainModel::TrySkin(int skin) { m_trySkin = skin; }

void MainModel::SelectWeapon(int weapon) {
    m_currentWeapon = weapon;
    m_tryWeapon = -1;
}

// Starts the trial with the full time from the remote configuration; a call during a trial starts
// the time over.
void MainModel::TryWeapon(int weapon) {
    m_tryWeapon = weapon;
    timeTryWeapon = RemoteConfig::timeTryWeaponMax;
    SaveAllInfo();
}

// `time` is the time left, not a difference: 12 keeps the trial running with 12, while 0 or less
// ends it.
void MainModel::UpdateTryWeaponTime(int time) {
    timeTryWeapon = time;
    if (time <= 0) m_tryWeapon = -1;
    SaveAllInfo();
}

void MainModel::CompleteLevelTryWeapon() {
    m_tryWeapon = -1;
    timeTryWeapon = 0;
    SaveAllInfo();
}

void MainModel::TryWeaponChallenge(int weapon) {
    m_tryWeaponChallenge = weapon;
    // The time must be set with UpdateTryWeaponChallengeTime before this call, since a trial asked
    // for with no time left is dropped at once.
    if (timeTryWeaponChallenge <= 0) m_tryWeaponChallenge = -1;
    SaveAllInfo();
}

void MainModel::UpdateTryWeaponChallengeTime(int time) {
    timeTryWeaponChallenge = time;
    SaveAllInfo();
}

// InitGameInfo ends with this call, so a fresh run starts with challenge weapon 1, no trial and no
// trial time.
void MainModel::InitWeaponChallenge() {
    timeTryWeaponChallenge = 0;
    m_currentWeaponChallenge = 1;
    m_tryWeaponChallenge = -1;
    SaveAllInfo();
}

void MainModel::TryTeam(int team) { m_tryTeam = team; }

void MainModel::CompleteLevelTryTeam() { m_tryTeam = -1; }

void MainModel::ChangeTeam(int team) {
    m_currentTeam = team;
    SaveAllInfo();
}

std::pair<bool, int> MainModel::UpdateTrySkinLevel() { return {m_trySkin > 0, m_currentSkin}; }

std::pair<bool, int> MainModel::UpdateTryWeaponLevel() { return {m_tryWeapon > 0, currentWeapon()}; }

std::string MainModel::GetCurrentWeapon() { return "gun_" + DecimalText::FromInt(currentWeapon()); }

void MainModel::SetDefaultCharacter() {
    if (IsChallenge()) {
        // The challenge starts from the weapon chosen outside it. The copy must come before
        // currentWeaponChallenge() is read below, and a later InitWeaponChallenge puts it back to
        // 1.
        m_currentWeaponChallenge = currentWeapon();
        defaultSkin = currentSkin();
        defaultWeapon = currentWeaponChallenge();
        return;
    }
    defaultSkin = currentSkin();
    defaultWeapon = currentWeapon();
}

// ---- Buying and counters ------------------------------------------------------------------------

void MainModel::BuySkin(int skin) {
    unlockSkins.push_back(skin);
    SaveAllInfo();
}

void MainModel::BuyWeapon(int weapon) {
    unlockWeapons.push_back(weapon);
    SaveAllInfo();
}

void MainModel::UnlockTeam(int team) {
    unlockTeams.push_back(team);
    SaveAllInfo();
}

void MainModel::UpdateTotalCoin(int coin) {
    totalCoin = engine::Mathf::SaturatingAdd(totalCoin, coin);
    SaveAllInfo();
}

void MainModel::UpdateHeart(int heart) {
    totalHeart = engine::Mathf::SaturatingAdd(totalHeart, heart);
    SaveAllInfo();
}

void MainModel::UpdateKeyTreasure(int count) {
    keyQuantity = engine::Mathf::SaturatingAdd(keyQuantity, count);
    SaveAllInfo();
}

void MainModel::UpdateSpin(int value) {
    // Spending more spins than there are leaves none: 2 with -5 gives -3, which is held at 0.
    spinQuatity = std::max(0, engine::Mathf::SaturatingAdd(spinQuatity, value));
    SaveAllInfo();
}

void MainModel::UpdateSpinInGame(int quantity) {
    // Counts for the run only: InitGameInfo and InitNextLevelAutoFire set it back to 0, and
    // nothing is saved here.
    spinQuantityIngame = engine::Mathf::SaturatingAdd(spinQuantityIngame, quantity);
}

// ---- Store --------------------------------------------------------------------------------------

int MainModel::GetUnlockCoinSkin() {
    // GetMapLevel gives the level to play next, so the one just finished is one lower: with 4
    // stored it returns 5, and entries for level 4 match. The first match wins; -1 means that no
    // skin belongs to that level.
    const int finished = GetMapLevel() - 1;
    for (const CoinSkinConfig& entry : storeConfig.coin_skins) {
        if (entry.level == finished) return entry.skin;
    }
    return -1;
}

int MainModel::GetUnlockRescueSkin() {
    const int finished = GetMapLevel() - 1;
    for (const RescueSkinConfig& entry : storeConfig.rescue_skins) {
        if (entry.level == finished) return entry.skin;
    }
    return -1;
}

bool MainModel::IsUnlockNewCoinSkin() { return !unlockNewSkins.empty(); }

void MainModel::RemoveUnlockNewCoinSkin(int skin) {
    auto it = std::find(unlockNewSkins.begin(), unlockNewSkins.end(), skin);
    if (it == unlockNewSkins.end()) return;
    unlockNewSkins.erase(it);
    SaveAllInfo();
}

void MainModel::UpdateCurrentOpenStore() {
    currentLevelOpenSkin = mapLevel;
    SaveAllInfo();
}

// ---- Weapon collection pieces -------------------------------------------------------------------

int MainModel::GetCollectionPieceSkin(int weapon) { return collectionPieceSkin.Get(weapon, 0); }

// The pieces a weapon needs, as opposed to the pieces owned; 0 means that the store does not list
// it.
int MainModel::GetPieceCollectionWeapon(int weapon) {
    for (const CoinWeaponConfig& entry : storeConfig.coin_weapons) {
        if (entry.skin == weapon) return entry.collection;
    }
    return 0;
}

void MainModel::UpdateCollectionPieceSkin(int weapon, int count) {
    // No record counts as 0 pieces, and the sum never goes below 0: 3 owned with -5 gives 0.
    collectionPieceSkin.Set(weapon,
                            std::max(0, engine::Mathf::SaturatingAdd(collectionPieceSkin.Get(weapon, 0), count)));
    SaveAllInfo();
}

void MainModel::UpdateAllCollectionPieceSkin(int count) {
    const ConfigLoader* loader = Configuration();
    if (!loader) return;
    for (const WeaponInfo& weapon : loader->games.weapons) UpdateCollectionPieceSkin(weapon.id, count);
}

bool MainModel::IsCollectionPieceSkin() {
    for (const CoinWeaponConfig& entry : storeConfig.coin_weapons) {
        // One weapon with enough pieces that is not yet owned is sufficient: 10 pieces meet a
        // `collection` of 10. Owned weapons are passed over, or their leftover pieces would keep
        // the answer true.
        if (GetCollectionPieceSkin(entry.skin) >= entry.collection && !Contains(unlockWeapons, entry.skin)) return true;
    }
    return false;
}

}  // namespace game
