/*
 * Chooses and grants weapon rewards from shared state: MainModel::unlockWeapons decides what is
 * owned, and the store configuration supplies the coin weapons. Draws yield a list index, which
 * CoinWeaponId turns into the weapon id that the other methods expect. A value of -1 means no
 * weapon throughout.
 */
#include "game/meta/WeaponPrize.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"

namespace game {

bool WeaponPrize::IsOwned(int weapon) {
    const std::vector<int>& owned = MainModel::unlockWeapons;
    return std::find(owned.begin(), owned.end(), weapon) != owned.end();
}

int WeaponPrize::Pick(const std::vector<int>& weapons) {
    if (weapons.empty()) return -1;
    std::vector<int> missing;
    for (int weapon : weapons)
        if (!IsOwned(weapon)) missing.push_back(weapon);
    // With nothing left to win the caller still gets a valid weapon to show; GrantOnce later
    // declines to give it again.
    if (missing.empty()) return weapons.front();
    return missing[engine::Random::Range(0, static_cast<int>(missing.size()))];
}

int WeaponPrize::DrawCoinWeapon(const std::function<bool(int index)>& accept) {
    const int count = static_cast<int>(MainModel::storeConfig.coin_weapons.size());
    if (count == 0) return -1;
    int index = engine::Random::Range(0, count);
    // The first draw counts towards the limit, so with MAX_DRAWS at 11 there are at most ten
    // redraws. The eleventh index is returned without asking accept, which keeps the loop finite
    // when every entry is refused.
    for (int draw = 1; draw < MAX_DRAWS && !accept(index); ++draw) index = engine::Random::Range(0, count);
    return index;
}

std::string WeaponPrize::Avatar(int weapon) {
    const GameConfigObject* games = ConfigLoader::Games();
    return games ? games->GetWeaponAvatar(weapon) : "";
}

int WeaponPrize::CoinWeaponId(int index) {
    const auto& weapons = MainModel::storeConfig.coin_weapons;
    if (index < 0 || index >= static_cast<int>(weapons.size())) return -1;
    return weapons[static_cast<size_t>(index)].skin;
}

bool WeaponPrize::GrantOnce(int weapon) {
    // Absorbs the -1 of Pick and CoinWeaponId, so their results can be passed on unchecked.
    if (weapon < 0) return false;
    if (IsOwned(weapon)) {
        engine::Log::Info("WeaponPrize: weapon " + std::to_string(weapon) + " is owned already; nothing is granted");
        return false;
    }
    MainController::BuyCoinWeapon(0, weapon, false);
    return true;
}

}  // namespace game
