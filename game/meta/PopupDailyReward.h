#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/meta/ItemDayReward.h"

namespace engine {
class GameObject;
}

namespace game {

/// The daily-reward calendar: a week of seven days, today's glowing, claimed once a local
/// day, or doubled after a rewarded video. The third week's rewards repeat for ever, and from
/// then on each week draws two weapons for its random-weapon days.
class PopupDailyReward : public engine::Behaviour {
    ENGINE_COMPONENT(PopupDailyReward)

public:
    static constexpr const char* PLACEMENT_X2 = "DAILY_X2";
    static constexpr int DAYS = 7;
    static constexpr int LAST_WEEK = 3;
    /// Random weapons are drawn once a week from this many claimed days on.
    static constexpr int FIRST_RANDOM_DAY = 14;

    /// The days of the week's rewards, first day first.
    std::vector<engine::Ref<ItemDayReward>> m_days;
    /// The claim button, shown while today's reward waits.
    engine::Ref<engine::GameObject> m_buttonClaim;
    /// The claim-double-for-a-video button, shown while today's reward waits.
    engine::Ref<engine::GameObject> m_buttonClaimX2;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fills the seven days for the week of the next claim.
    void InitRewards();
    /// Today's glow and ticks, and the claim buttons while a claim is due.
    void OnUpdateRewards();
    /// Grants today's reward `ratio` times, stores the claim and closes the popup; nothing
    /// without a day to claim, and nothing once today is claimed.
    void ClaimReward(int ratio);
    void ClaimOnclick();
    void ClaimX2Onclick();
    void OnClaimX2();
    void CloseOnclick();
    /// Draws this week's two random weapons when a new week from the third one on begins.
    void SetupWeaponPuzzle(int totalDay);
    /// A coin weapon drawn for the week: one not owned and not drawn yet if the draws allow;
    /// -1 when the store has none.
    int GetRandomWeapon() const;

    /// The claimed-day count a claim now would store.
    int count() const { return m_count; }
    ItemDayReward* today() const { return m_itemReward.Get(); }

private:
    int m_count = -1;
    engine::Ref<ItemDayReward> m_itemReward;
};

}  // namespace game
