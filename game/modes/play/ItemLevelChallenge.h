#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/ChallengeLevelInfo.h"
#include "game/frame/ChallengeType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// One card of the challenge level list: the level's boss, how far it has come through the
/// three difficulties (a fill and a row of stars), the next difficulty to play, one reward box
/// per difficulty and the play button; a lock with the map level that opens it until the map
/// gets there, and on the list's first showing a hand that points at the first level.
///
/// A reward box can be claimed once its difficulty has been won and until it has been claimed.
/// Claiming a box also pays every lower box still unclaimed (the level keeps only the highest
/// claimed difficulty), so no box pays twice and none is lost; the boxes are rebuilt after each
/// claim.
class ItemLevelChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemLevelChallenge)

public:
    static constexpr const char* FORMAT_PASSED = "Passed {0}/{1}";
    static constexpr const char* FORMAT_UNLOCK = "Level {0} unlock";
    static constexpr float SLIDER_DELAY = 0.5f;
    static constexpr float SLIDER_TIME = 0.5f;
    static constexpr float UNLOCK_DELAY = 1.0f;
    static constexpr float UNLOCK_SHRINK_TIME = 0.4f;
    /// The pulse of a claimable box.
    static constexpr float BOX_PULSE = 1.1f;
    static constexpr float BOX_PULSE_TIME = 0.5f;
    static constexpr const char* BOX_ICON_CHILD = "icon";
    static constexpr const char* BOX_LIGHT_CHILD = "light";

    /// The challenge level's index.
    int level = 0;
    /// The list's tutorial had been shown when the card was made.
    bool isTutorial = true;
    std::optional<ChallengeLevelInfo> m_config;

    /// Shows the level's boss avatar.
    engine::Ref<engine::Image> m_avatarBoss;
    /// Starts the level; hidden while locked, greyed once every variant is won.
    engine::Ref<engine::Button> m_buttonPlay;
    /// Name of the next variant to play.
    engine::Ref<engine::Text> m_textChallenge;
    /// "Passed N/M": variants won of the level's variants.
    engine::Ref<engine::Text> m_textPassed;
    /// "Level N unlock": the map level that unlocks this one, shown while locked.
    engine::Ref<engine::Text> m_textUnlockLevel;
    /// The progress fill (an Image filled from 0 to 1).
    engine::Ref<engine::Image> m_slider;
    /// Parent of the reward boxes made from m_objectPassed.
    engine::Ref<engine::Transform> m_contentProgress;
    /// Parent of the stars made from m_objectStar.
    engine::Ref<engine::Transform> m_contentStars;
    /// The reward box template: a button with an "icon" image and a "light" child.
    engine::Ref<engine::GameObject> m_objectPassed;
    /// The star template, one star per variant.
    engine::Ref<engine::GameObject> m_objectStar;
    /// The tutorial hand, shown on the first level's card until the list's tutorial was seen.
    engine::Ref<engine::GameObject> m_objectHandTutorial;
    /// The lock, shown while the level is locked.
    engine::Ref<engine::GameObject> m_objectLock;
    /// Material name of the greyed look (locked level, closed button, unclaimable box).
    std::string m_materialGrayScale = "grayscale";
    /// The reward progress, hidden while the level is locked.
    engine::Ref<engine::GameObject> m_progressPassed;
    /// Where the coins of a claimed box fly to.
    engine::Ref<engine::Transform> m_completedFinishCoin;
    /// Greyed while the level is locked.
    std::vector<engine::Ref<engine::GameObject>> m_objectGrayScale;
    /// [0] reward not earned, [1] earned.
    std::vector<std::string> m_spriteRewards;
    /// [0] empty star, [1] full.
    std::vector<std::string> m_spriteStars;
    /// [0] text colour while greyed, [1] normal.
    std::vector<engine::Color> m_colors;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    /// Keeps the level and whether the list's tutorial was shown; reads the level's configuration.
    void OnInitialized(int levelIndex, bool tutorial);
    /// Draws the card from the saved progress.
    void OnDisplay();
    void PlayOnclick();
    /// Claims the box of `variant` (and the lower unclaimed ones).
    void PassedLevelOnclick(ChallengeType variant);

    /// The reward boxes in difficulty order, as drawn.
    const std::vector<engine::Ref<engine::Button>>& boxes() const { return m_boxes; }
    /// Coins a claim of `variant` pays now (0 when it cannot be claimed).
    int ClaimableCoins(ChallengeType variant) const;
    bool locked() const;

private:
    bool Claimable(ChallengeType variant) const;
    void DrawBoxes();
    void DrawStars(int next, int count);
    void DrawPlayButton(bool found, int reached);
    void OnTutorial(bool active);
    void LockChallenge();
    void UpdateObjectGrayScale(const std::string& material, bool greyed);
    engine::Routine IUnlock();

    std::vector<engine::Ref<engine::Button>> m_boxes;
    std::vector<engine::Ref<engine::GameObject>> m_stars;
};

}  // namespace game
