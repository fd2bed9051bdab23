#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/meta/PopupCoinCounter.h"
#include "game/modes/autofire/AutoFireRewardComplete.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AutoFireItemUI;

/// The auto-fire world select of the home screen: one card per configured world, the coin
/// total, the countdown to the daily reset of plays (next UTC midnight) and a preview of a
/// world's reward. Each showing starts a new auto-fire day when the stored one is not today's
/// UTC date, rebuilds the cards and restarts the countdown; when the countdown runs out while
/// the popup shows, the day is reset and the cards rebuilt.
class PopupSelectAutoFire final : public engine::Behaviour {
    ENGINE_COMPONENT(PopupSelectAutoFire)

public:
    static constexpr const char* FORMAT_RESET_TIME = "RESET IN {0}";
    /// A card is named after its world: "world-0", "world-1", ...
    static constexpr const char* CARD_PREFIX = "world-";

    /// The coin total.
    engine::Ref<engine::Text> m_textCoin;
    /// The countdown to the daily reset ("RESET IN hh:mm:ss").
    engine::Ref<engine::Text> m_textTimeReset;
    /// Parent of the cards.
    engine::Ref<engine::Transform> m_content;
    /// The card template (an inactive AutoFireItemUI).
    engine::Ref<engine::GameObject> m_item;
    /// The reward preview, hidden until a card's info button asks for it.
    engine::Ref<engine::GameObject> m_panelRewardInfo;
    /// The preview's weapon icon.
    engine::Ref<engine::Image> m_iconPieceWeaponRewardInfo;
    /// The preview's piece count.
    engine::Ref<engine::Text> m_textPieceWeaponRewardInfo;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts a new day when due, restarts the countdown and rebuilds the cards.
    void OnDisplay();
    void OnShowRewardInfo(const AutoFireRewardComplete& reward);
    void CloseRewardInfoOnclick();
    void CloseOnclick();

    /// Whole seconds from now to the last instant of today's UTC day, at least 1.
    static int64_t SecondsToReset();
    /// True when the stored auto-fire day is not today's UTC date.
    static bool IsNewDay();

    const std::vector<engine::Ref<AutoFireItemUI>>& cards() const { return m_cards; }
    int shownCoins() const { return m_coins.shown(); }

private:
    engine::Routine ScheduledReset();
    void BuildCards();

    std::vector<engine::Ref<AutoFireItemUI>> m_cards;
    engine::CoroutineHandle m_countdown;
    PopupCoinCounter m_coins;
};

}  // namespace game
