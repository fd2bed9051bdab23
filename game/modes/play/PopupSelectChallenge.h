#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace game {

class ItemLevelChallenge;

/// The challenge level list of the home screen: a card per challenge level, the coin total, and
/// the countdown to the periodic reset of the challenge progress, which the list applies while
/// it shows (at once when it opens after the reset was due). The countdown never reads more than
/// the period, and a reset time stored in the future (a clock set back) starts the period anew.
class PopupSelectChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(PopupSelectChallenge)

public:
    static constexpr const char* FORMAT_RESET_TIME = "RESET IN {0}";
    static constexpr float COIN_COUNT_TIME = 1.0f;
    /// A card is named after its level: "level-0", "level-1", ...
    static constexpr const char* CARD_PREFIX = "level-";

    /// The player's coin count.
    engine::Ref<engine::Text> m_textCoin;
    /// Countdown to the challenges' reset, updated every second.
    engine::Ref<engine::Text> m_textTimeReset;
    /// Parent of the cards.
    engine::Ref<engine::Transform> m_content;
    /// The card template.
    engine::Ref<engine::GameObject> m_item;
    /// The popup's coin target; not read by its code (each card flies coins to its own).
    engine::Ref<engine::Transform> m_completedFinishCoin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Rebuilds the cards and restarts the reset countdown.
    void OnDisplay();
    void CloseOnclick();
    void OnUpdateCoin(int coin);
    void OnUpdateCoinAnimation(int coin);

    /// Whole seconds left before the reset, within 0 and the period.
    static int64_t SecondsToReset();
    /// "hh:mm:ss".
    static std::string Clock(int64_t seconds);

    const std::vector<engine::Ref<ItemLevelChallenge>>& cards() const { return m_cards; }
    int shownCoins() const { return m_currentCoins; }

private:
    engine::Routine IResetCountdown();
    void ShowCoins(int coin);

    std::vector<engine::Ref<ItemLevelChallenge>> m_cards;
    engine::CoroutineHandle m_countdown;
    engine::Ref<engine::Tween> m_coinTween;
    int m_currentCoins = 0;
};

}  // namespace game
