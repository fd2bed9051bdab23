#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/modes/autofire/AutoFireController.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class ItemBoosterInfoUI;
class ItemBoosterRoller;

/// The booster reels of an auto-fire room, opened by a gacha statue: the room pauses, three
/// reels spin and stop one after another on three different boosters, and the player claims
/// one of them for free or, after a rewarded video, all three. It also lists every booster the
/// run gains, from any source, for a moment. Its animations run on real time.
///
/// The panel object stays active (it listens from its creation); its mask, reels and list are
/// shown and hidden.
class PanelCollectBooster final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelCollectBooster)

public:
    static constexpr const char* GET_ALL_PLACEMENT = "GETALL_AUTOFIRE";
    static constexpr float POP_TIME = 0.25f;
    /// Real seconds from the opening to the claim-all button.
    static constexpr double GET_ALL_DELAY = 2.75;
    /// Real seconds the list of gains shows.
    static constexpr double LIST_SECONDS = 1.5;
    /// Each reel spins this long times its slot + 1.
    static constexpr float ROLL_STEP = 0.5f;

    /// Alpha the mask fades in to, fraction (0 clear to 1 opaque).
    float m_targetFadeValue = 0.75f;
    /// Length of the mask's fade in and out, s (real time).
    float m_timeFadingMask = 0.2f;
    /// Colour a reel's background blinks to for a bullet booster.
    engine::Color backgroundBulletColor{1.0f, 0.85f, 0.3f, 1.0f};
    /// A reel's background colour at rest.
    engine::Color backgroundNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The dark mask behind the panel, faded in on show and out on hide.
    engine::Ref<engine::Image> m_mask;
    /// Template of one line of the gains list.
    engine::Ref<ItemBoosterInfoUI> m_itemInfoSample;
    /// The reels' group, popped in (then the reels roll) and shrunk out.
    engine::Ref<engine::Transform> m_contentGacha;
    /// Parent of the gains list's lines; popped in with new gains and hidden after a while.
    engine::Ref<engine::Transform> m_contentReslut;
    /// The claim-all button (a rewarded ad), popped in a moment after the panel shows.
    engine::Ref<engine::GameObject> m_buttonGetAll;
    /// The three reels, index = slot.
    std::vector<engine::Ref<ItemBoosterRoller>> m_rollBoosters;

    /// Every reel has stopped.
    bool CanClaimReward() const;
    /// A reel has been claimed.
    bool HasClaimReward() const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnActiveGacha(bool active);
    void OnUpdateBoosterEffect(const AutoFireController::BoosterValues& dictBooster);
    /// The claim-all button.
    void ClaimAllBoosterOnclick();
    /// Every reel's reward in one grant; two reels of one kind add up.
    void ClaimRewardAll();

    void OnStartRoll();
    void ShowContent(bool active);
    void ShowMask();
    void HideMask();

private:
    engine::Routine IShowGetAll();
    engine::Routine IHideList();

    engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    engine::CoroutineHandle m_getAll;
    engine::CoroutineHandle m_hideList;
};

}  // namespace game
