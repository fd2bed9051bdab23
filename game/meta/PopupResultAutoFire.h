#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/meta/PopupCoinCounter.h"
#include "game/modes/autofire/AutoFireRewardComplete.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The result of an auto-fire run on the home screen: victory or defeat, the run's coins
/// (five-fold) and, for a finished world, its weapon pieces; after 4 s the plain claim button
/// comes in beside the double-reward button (a rewarded video). A claim pays once: the popup
/// marks the reward taken before it grants, so a second press or a video closing after the
/// plain claim pays nothing. Without a run result (the run was left through the quit warning)
/// the run reads as lost and pays no coins. Once it hides, the run's result is cleared and the
/// world select comes back.
class PopupResultAutoFire final : public engine::Behaviour {
    ENGINE_COMPONENT(PopupResultAutoFire)

public:
    static constexpr const char* REWARD_PLACEMENT = "CLAIMX2_AUTOFIRE";
    static constexpr float REVEAL_DELAY = 4.0f;
    static constexpr float REVEAL_TIME = 0.5f;
    static constexpr float ADS_BUTTON_X = 180.0f;
    static constexpr float HIDE_TIME = 0.25f;

    /// The victory view.
    engine::Ref<engine::GameObject> m_uiWin;
    /// The defeat view.
    engine::Ref<engine::GameObject> m_uiLose;
    /// The coins the claim pays (before the claim's ratio).
    engine::Ref<engine::Text> m_textCoinReward;
    /// The weapon pieces of a finished world.
    engine::Ref<engine::Text> m_textPieceWeaponReward;
    /// The pieces' weapon icon.
    engine::Ref<engine::Image> m_iconPieceWeaponReward;
    /// The pieces line, shown for a finished world with a piece reward.
    engine::Ref<engine::GameObject> m_objectShardReward;
    /// The coin total.
    engine::Ref<engine::Text> m_textCoin;
    /// The double-reward button (ratio 2, after a video); moves aside when the claim comes in.
    engine::Ref<engine::Button> m_buttonAds;
    /// The plain claim button (ratio 1), shown after the reveal delay.
    engine::Ref<engine::Button> m_buttonReward;
    /// The back button (hidden with the other views at each display).
    engine::Ref<engine::Button> m_buttonBack;
    /// Where the granted coins fly to.
    engine::Ref<engine::Transform> m_completedFinishCoin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Draws the result and restarts the reveal of the claim button.
    void OnDisplay();
    void ShowWinUI();
    void ShowLoseUI();
    void HideAllUI();
    /// Grants the reward times `ratio`: at once for 1, after a rewarded video otherwise.
    void GetRewardOnclick(int ratio);
    /// Both claim buttons shrink away; the popup closes when they are gone.
    void HideButtonClaim();
    void UpdateAction();
    void CloseOnclick();

    int coinReward() const { return m_coinReward; }
    bool isCompleted() const { return m_isCompleted; }
    bool claimed() const { return m_claimed; }
    const AutoFireRewardComplete& rewardComplete() const { return m_rewardComplete; }
    int shownCoins() const { return m_coins.shown(); }

private:
    engine::Routine IWaitShowButtonReward(float timeScale, float delay);
    void Grant(int ratio);

    int m_coinReward = 0;
    bool m_isCompleted = false;
    bool m_claimed = false;
    AutoFireRewardComplete m_rewardComplete;
    engine::CoroutineHandle m_reveal;
    PopupCoinCounter m_coins;
    engine::Vector2 m_adsButtonPosition;
    bool m_placed = false;
};

}  // namespace game
