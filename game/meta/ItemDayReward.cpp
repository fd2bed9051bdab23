/*
 * Shows one day's reward and grants it on claim. Initialized copies the day's configuration and
 * calls OnDiplay, which settles m_rewardType and, on a weapon day, skin; ClaimReward relies on
 * both, so Initialized must come first. A claim multiplies the configured amounts by the ratio and
 * passes them to MainController, with the hearts of a mixed day following through a coroutine.
 */
#include "game/meta/ItemDayReward.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"

namespace game {

void ItemDayReward::Fields(engine::FieldVisitor& v) {
    v.Field("m_iconReward", m_iconReward);
    v.Field("m_glow", m_glow);
    v.Field("m_check", m_check);
    v.Field("m_puzzleWeapon", m_puzzleWeapon);
    v.Field("m_textDay", m_textDay);
    v.Field("m_textDescription", m_textDescription);
    v.Field("m_textPuzzle", m_textPuzzle);
    v.Field("m_sprites", m_sprites);
}

void ItemDayReward::Initialized(int day, const DayRewardConfig& config, int indexWeapon) {
    m_day = day;
    m_config = config;
    m_indexWeapon = indexWeapon;
    OnDiplay();
}

// An index past the end of m_sprites gives an empty name instead of reading out of range, so a
// short sprite list is tolerated.
std::string ItemDayReward::Sprite(size_t index) const { return index < m_sprites.size() ? m_sprites[index] : ""; }

void ItemDayReward::OnDiplay() {
    MetaUi::SetText(m_textDay, "Day " + std::to_string(m_day));
    const WeaponReward& weapon = m_config.weapon;
    // A weapon takes precedence: coins or hearts set on the same day are neither shown nor
    // granted.
    const bool weaponDay = weapon.isRandomWeapon || weapon.idWeapon > 0;
    MetaUi::Show(m_puzzleWeapon, weaponDay);
    if (m_textDescription) m_textDescription->gameObject().SetActive(!weaponDay);
    if (weaponDay) {
        m_rewardType = RewardType::Weapon;
        const std::vector<int>& drawn = MainModel::randomWeaponDailyReward;
        // With drawn weapons {12, 15} and m_indexWeapon 1, a random day gives 15; with just {12}
        // drawn the index is out of range and idWeapon is used.
        skin = weapon.isRandomWeapon && static_cast<int>(drawn.size()) > m_indexWeapon
                   ? drawn[static_cast<size_t>(m_indexWeapon)]
                   : weapon.idWeapon;
        const GameConfigObject* games = ConfigLoader::Games();
        MetaUi::SetIcon(m_iconReward.Get(), games ? games->GetWeaponAvatar(skin) : "");
        MetaUi::SetText(m_textPuzzle, "X" + std::to_string(weapon.puzzleQuantity));
        return;
    }
    if (m_config.coinQuantity >= 1 && m_config.heartQuantity >= 1) {
        m_rewardType = RewardType::CoinHeart;
        MetaUi::SetIcon(m_iconReward.Get(), Sprite(4));
        MetaUi::SetText(m_textDescription, "+" + std::to_string(m_config.coinQuantity) + " COINS\n+" +
                                               std::to_string(m_config.heartQuantity) + " HEARTS");
        return;
    }
    // A day without coins falls to the heart branch, so one with both amounts at zero counts as a
    // heart day and reads "+0".
    const auto [isCoin, amount, sprite] = GetInfoRewards();
    m_rewardType = isCoin ? RewardType::Coin : RewardType::Heart;
    MetaUi::SetIcon(m_iconReward.Get(), sprite);
    MetaUi::SetText(m_textDescription, "+" + std::to_string(amount));
}

std::tuple<bool, int, std::string> ItemDayReward::GetInfoRewards() const {
    // 4999 coins take sprite 0 and 5000 take sprite 1; one heart takes sprite 2 and two take
    // sprite 3.
    if (m_config.coinQuantity >= 1)
        return {true, m_config.coinQuantity, Sprite(m_config.coinQuantity < MANY_COINS ? 0 : 1)};
    return {false, m_config.heartQuantity, Sprite(m_config.heartQuantity <= 1 ? 2 : 3)};
}

// For example, a ratio of 2 on a day of 100 coins and 3 hearts grants 200 coins now and 6 hearts
// after the delay.
void ItemDayReward::ClaimReward(int ratio) {
    switch (m_rewardType) {
        case RewardType::Coin:
            MainController::BonusCoin(ratio * m_config.coinQuantity);
            break;
        case RewardType::Heart:
            MainController::BonusHeart(ratio * m_config.heartQuantity);
            break;
        case RewardType::Weapon:
            // A random day whose week drew no weapon and that names none has nothing to give.
            if (skin > 0) {
                MainController::BonusPuzzle(skin, ratio * m_config.weapon.puzzleQuantity);
            } else {
                engine::Log::Warning("ItemDayReward: day " + std::to_string(m_day) +
                                     " has no weapon to give pieces of");
            }
            break;
        case RewardType::CoinHeart:
            MainController::BonusCoin(ratio * m_config.coinQuantity);
            // On the shared host, so the hearts come although the popup closes at once.
            CoroutineHelper::NewCoroutine(DelayedHearts(ratio * m_config.heartQuantity));
            break;
    }
}

// Static and given the amount by value, so the coroutine touches nothing of the item, which may be
// destroyed before the wait is over.
engine::Routine ItemDayReward::DelayedHearts(int hearts) {
    co_await engine::WaitSeconds(HEART_DELAY);
    MainController::BonusHeart(hearts);
}

void ItemDayReward::ActiveDayGlow(bool active) { MetaUi::Show(m_glow, active); }
void ItemDayReward::ActiveDayCheck(bool active) { MetaUi::Show(m_check, active); }

}  // namespace game
