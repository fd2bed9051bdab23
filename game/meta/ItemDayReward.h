#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/DayRewardConfig.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One day of the daily-reward calendar: its number, what it gives (coins, hearts, both, or
/// pieces of a weapon), the glow of today and the tick of a day claimed.
class ItemDayReward : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDayReward)

public:
    enum class RewardType { CoinHeart = 0, Coin = 1, Heart = 2, Weapon = 3 };

    /// Coins from this amount on show the large coin sprite.
    static constexpr int MANY_COINS = 5000;
    /// The hearts of a coin-and-heart day arrive this long after its coins.
    static constexpr float HEART_DELAY = 1.5f;

    /// The day's reward icon.
    engine::Ref<engine::Image> m_iconReward;
    /// The glow of the day that can be claimed.
    engine::Ref<engine::GameObject> m_glow;
    /// The check of a day already claimed.
    engine::Ref<engine::GameObject> m_check;
    /// The weapon piece badge, shown on a weapon day.
    engine::Ref<engine::GameObject> m_puzzleWeapon;
    /// The day's label ("Day " and its number).
    engine::Ref<engine::Text> m_textDay;
    /// The day's reward amount, hidden on a weapon day.
    engine::Ref<engine::Text> m_textDescription;
    /// The weapon day's piece count ("X" and the pieces).
    engine::Ref<engine::Text> m_textPuzzle;
    /// Coins below MANY_COINS, coins from it on, one heart, hearts, coins and hearts.
    std::vector<std::string> m_sprites;

    int m_day = 0;
    DayRewardConfig m_config;
    /// This day's place among the week's random-weapon days.
    int m_indexWeapon = 0;
    RewardType m_rewardType = RewardType::Coin;
    /// The weapon of a weapon day.
    int skin = 0;

    void Fields(engine::FieldVisitor& v) override;

    void Initialized(int day, const DayRewardConfig& config, int indexWeapon);
    void OnDiplay();
    /// (a coin day, its amount, its sprite) of a day that gives coins or hearts alone.
    std::tuple<bool, int, std::string> GetInfoRewards() const;
    /// Grants the day's reward `ratio` times.
    void ClaimReward(int ratio);
    void ActiveDayGlow(bool active);
    void ActiveDayCheck(bool active);

private:
    std::string Sprite(size_t index) const;
    static engine::Routine DelayedHearts(int hearts);
};

}  // namespace game
