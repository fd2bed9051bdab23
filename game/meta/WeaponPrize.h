#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// The weapons the meta rewards hand out: a prize from a fixed list, draws from the store's
/// coin weapons, and the grant of a prize weapon.
class WeaponPrize {
public:
    WeaponPrize() = delete;

    /// Draws of the coin-weapon list: the first draw plus at most this many redraws.
    static constexpr int MAX_DRAWS = 11;

    static bool IsOwned(int weapon);
    /// One of `weapons` the player does not own, uniformly; the first when every one is owned;
    /// -1 for an empty list.
    static int Pick(const std::vector<int>& weapons);
    /// An entry index of the store's coin weapons, drawn uniformly and again while `accept`
    /// refuses it, MAX_DRAWS draws at most (the last is kept whatever it is); -1 when the list
    /// is empty.
    static int DrawCoinWeapon(const std::function<bool(int index)>& accept);
    /// The sprite of a weapon's picture ("" when the configuration has none).
    static std::string Avatar(int weapon);
    /// The weapon id (`skin`) of a coin-weapon entry, -1 outside the list.
    static int CoinWeaponId(int index);
    /// Gives the weapon for nothing (a coin buy at price 0) unless the player owns it already:
    /// a prize drawn when every prize is owned adds no second entry and reports no unlock.
    /// Returns whether it was given.
    static bool GrantOnce(int weapon);
};

}  // namespace game
