#pragma once

namespace game {

/// The challenge boosters active in the current run; a new one is made at every level start.
struct BoosterChallenege {
    bool isDamageUp = false;         ///< a damage boost was just granted
    float damageUp = 0.0f;           ///< extra bullet damage, percent of the weapon's damage
    bool isHealOnKill = false;       ///< a heal-on-kill boost was just granted
    float percentHealOnKill = 0.0f;  ///< percent of maximum health healed on every kill
    bool isHeal = false;             ///< a heal was just granted
    float percentHeal = 0.0f;        ///< percent of maximum health of that heal
};

}  // namespace game
