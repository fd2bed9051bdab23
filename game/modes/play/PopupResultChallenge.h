#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/ChallengeLevelInfo.h"
#include "game/frame/ChallengeType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace game {

/// The result of a challenge run on the home screen: the win or lose picture, the coins picked
/// up in the level (five-fold), taken once as they are or doubled after a rewarded video, then
/// the waves cleared, each paying the wave bonus of the difficulty recorded for the level; then
/// next (after a win) or replay and back (after a loss).
class PopupResultChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(PopupResultChallenge)

public:
    static constexpr const char* REWARD_PLACEMENT = "CHALLENGE_X2_REWARD";
    static constexpr float REWARD_BUTTONS_DELAY = 4.0f;
    static constexpr float REWARD_BUTTONS_TIME = 0.5f;
    static constexpr float ADS_BUTTON_X = 180.0f;
    static constexpr float HIDE_TIME = 0.25f;
    static constexpr float PROGRESS_DELAY = 3.0f;
    static constexpr float PROGRESS_POP_TIME = 0.25f;
    static constexpr float WAVE_STEP = 0.5f;
    static constexpr float EFFECT_RISE = 1.0f;
    static constexpr float COIN_COUNT_TIME = 1.0f;
    static constexpr const char* MARKER_ICON = "icon";
    static constexpr const char* MARKER_EFFECT = "effect";
    static constexpr const char* EFFECT_TEXT = "text";

    /// The win look, shown when the challenge is completed.
    engine::Ref<engine::GameObject> m_uiWin;
    /// The lose look, shown when it is not.
    engine::Ref<engine::GameObject> m_uiLose;
    /// The coin reward group, shrunk away once the reward is taken.
    engine::Ref<engine::GameObject> m_objectReward;
    /// The coins the level pays (before any multiplier).
    engine::Ref<engine::Text> m_textCoinReward;
    /// The player's coin count.
    engine::Ref<engine::Text> m_textCoin;
    /// The wave progress group, popped in after the reward is taken.
    engine::Ref<engine::GameObject> m_progressPassed;
    /// The wave progress fill (an Image filled from 0 to 1).
    engine::Ref<engine::Image> m_sliderProcess;
    /// Parent of the wave markers made from m_itemPassed, one per wave of the level.
    engine::Ref<engine::Transform> m_contentProgressPassed;
    /// Wave marker template, with "icon" and an "effect" holding "text" and "coin".
    engine::Ref<engine::GameObject> m_itemPassed;
    /// The ad button: shown at once, slid aside when m_buttonReward pops in.
    engine::Ref<engine::Button> m_buttonAds;
    /// The plain claim button, popped in a moment after the popup shows.
    engine::Ref<engine::Button> m_buttonReward;
    /// Shown after the wave progress when the challenge was lost.
    engine::Ref<engine::Button> m_buttonReplay;
    /// Shown after the wave progress when the challenge was completed.
    engine::Ref<engine::Button> m_buttonNext;
    /// Shown after the wave progress when the challenge was lost.
    engine::Ref<engine::Button> m_buttonBack;
    /// Where the coins of the taken reward fly to.
    engine::Ref<engine::Transform> m_completedFinishCoin;
    /// [0] wave marker, [1] wave marker cleared, [2] last marker, [3] last marker cleared.
    std::vector<std::string> m_sprites;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the level's coins times `ratio` (1 at once, anything else after a video).
    void GetRewardOnclick(int ratio);
    void NextOnclick();
    void ReplayOnclick();
    void CloseOnclick();
    void OnUpdateCoin(int coin);
    void OnUpdateCoinAnimation(int coin);

    int coinReward() const { return m_coinReward; }
    int wavesCleared() const { return m_currentWaveIngame; }
    int waves() const { return m_maxWaveIngame; }
    ChallengeType bonusVariant() const { return m_stoneChallenge; }
    bool rewardTaken() const { return m_rewardTaken; }
    const std::vector<engine::Ref<engine::GameObject>>& markers() const { return m_markers; }

private:
    void Show();
    void Granted();
    void ShowCoins(int coin);
    engine::Routine IRewardButtons();
    engine::Routine IProgress();
    engine::Routine IWaveBonuses();

    int m_coinReward = 0;
    int m_currentCoins = 0;
    bool m_completeChallenge = false;
    int m_maxWaveIngame = 0;
    int m_currentWaveIngame = 0;
    ChallengeType m_stoneChallenge = ChallengeType::Easy;
    std::optional<ChallengeLevelInfo> m_config;
    bool m_rewardTaken = false;
    engine::CoroutineHandle m_rewardButtons;
    engine::Ref<engine::Tween> m_coinTween;
    std::vector<engine::Ref<engine::GameObject>> m_markers;
};

}  // namespace game
