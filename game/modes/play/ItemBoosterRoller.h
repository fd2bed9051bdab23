#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"
#include "game/modes/autofire/BoosterCategoryType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ItemBoosterUI;
class PanelCollectBooster;

/// One reel of the auto-fire booster panel: a strip of booster items behind a window. A roll
/// draws a booster for the reel's slot, puts it on the strip's middle item and moves the strip
/// through whole strip heights in real time, so that item comes to rest under the window; the
/// booster there is the reel's reward, which its claim button takes (once every reel of the
/// panel has stopped and none has been claimed).
class ItemBoosterRoller final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBoosterRoller)

public:
    /// Height of one strip item, UI units.
    static constexpr float SIZE_CHILD = 192.0f;
    static constexpr const char* ROLL_SOUND = "ui_roll_gacha";

    /// Length of one leg of the background's blink to the bullet colour, s (real time).
    float m_changeBgColorTime = 0.3f;
    /// Legs the background's there-and-back blink plays, count.
    int m_changeBgColorLoopCount = 4;
    /// The panel the reel belongs to: its background colours and whether a reward may be claimed.
    engine::Ref<PanelCollectBooster> m_panelGacha;
    /// The strip of ItemBoosterUI items (with an InfiniteScroll of SIZE_CHILD).
    engine::Ref<engine::RectTransform> m_content;
    /// The reel's window.
    engine::Ref<engine::RectTransform> m_collider2D;
    /// The rolled booster's display name (empty while rolling).
    engine::Ref<engine::Text> m_textNameBooster;
    /// Claims the rolled booster; interactable once the roll ends.
    engine::Ref<engine::Button> m_buttonClaim;
    /// The reel's background, blinking for a bullet booster.
    engine::Ref<engine::Image> m_backgroundImage;

    /// The booster under the window when the roll ended; Unknown until then.
    BoosterType Reward = BoosterType::Unknown;

    bool IsRollCompleted() const { return m_rollCompleted; }
    bool HasClaimReward() const { return m_hasClaimReward; }
    BoosterType rolled() const { return m_boosterType; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Draws the booster of reel `slotIndex` and spins for `duration` real seconds.
    void StartRollBooster(float duration, int slotIndex);
    /// Takes the booster under the window as the reward (once per roll).
    void CompleteRoll();
    /// Grants the reward with its configured value.
    void GetReward();
    /// A Bullet booster makes the background blink.
    void ChangeBackgroundEffect(BoosterCategoryType type);
    /// The claim button.
    void ClaimItemBoosterOnclick();

private:
    void StopSound();
    ItemBoosterUI* ItemUnderWindow() const;

    engine::Ref<ItemBoosterUI> m_boosterTarget;
    engine::Ref<engine::GameObject> m_loopSound;
    BoosterType m_boosterType = BoosterType::Unknown;
    BoosterCategoryType m_boosterGachaType = BoosterCategoryType::Other;
    bool m_rollCompleted = false;
    bool m_hasClaimReward = false;
};

}  // namespace game
