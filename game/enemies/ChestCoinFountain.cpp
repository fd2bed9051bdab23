/*
 * Listens to the ObjectChest on its own object and hands both numbers of the drop unchanged to the
 * DropCoins fountain.
 */
#include "game/enemies/ChestCoinFountain.h"

#include "game/enemies/DropCoins.h"
#include "game/objects/ObjectChest.h"

namespace game {

void ChestCoinFountain::Fields(engine::FieldVisitor& v) { v.Field("m_dropCoins", m_dropCoins); }

void ChestCoinFountain::Awake() {
    // A fountain already set in the fields is kept; the search is only the fallback.
    if (!m_dropCoins) m_dropCoins = GetComponentInChildren<DropCoins>(true);
    if (auto* chest = GetComponent<ObjectChest>()) chest->dropCoinsEvent.Add(this, &ChestCoinFountain::OnDropCoins);
}

void ChestCoinFountain::OnDestroy() {
    if (auto* chest = GetComponent<ObjectChest>()) chest->dropCoinsEvent.Remove(this, &ChestCoinFountain::OnDropCoins);
}

void ChestCoinFountain::OnDropCoins(int coin, int piece) {
    if (DropCoins* fountain = m_dropCoins.Get()) fountain->Drop(coin, piece);
}

}  // namespace game
