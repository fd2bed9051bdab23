#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The idle chest: while its countdown runs, the time left and a video that skips the wait;
/// once it is due, a single claim (offered after 3 s) or three times the coins after a video.
/// Each opening pays one claim at most.
class PopupChestReward : public engine::Behaviour {
    ENGINE_COMPONENT(PopupChestReward)

public:
    static constexpr const char* PLACEMENT_X3 = "X3_CHEST";
    /// The x3 video is reported under this name.
    static constexpr const char* TRACKED_X3 = "CHEST";
    static constexpr const char* PLACEMENT_CLAIM_NOW = "CHEST_CLAIM_NOW";
    static constexpr const char* NEXT_CLAIM = "Next claim: ";
    static constexpr float NO_THANKS_DELAY = 3.0f;

    /// The chest's coins ("+" and the remote setting's amount).
    engine::Ref<engine::Text> m_textCoin;
    /// The countdown to the next claim, shown while one must wait.
    engine::Ref<engine::Text> m_textTimeNextClaim;
    /// The close button.
    engine::Ref<engine::GameObject> m_buttonClose;
    /// The claim button, shown while the chest can be claimed.
    engine::Ref<engine::GameObject> m_buttonClaimNow;
    /// The claim content: the x3 offer.
    engine::Ref<engine::GameObject> m_buttonClaimChest;
    /// The single claim.
    engine::Ref<engine::GameObject> m_buttonNothank;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The claim content when the chest is due, else the countdown.
    void OnDisplay();
    void HideAll();
    void UIContentClaimNow();
    void UIContentClaimChest();
    void ClaimOnclick();
    void ClaimX3Onclick();
    void ClaimIdleChestNowOnclick();
    void OnClaimChestIdleNow();
    void CloseOnclick();

    /// The opening has a claim left to pay.
    bool active() const { return m_active; }

private:
    engine::Routine ScheduleTimeClaimChest();
    engine::Routine ScheduleNoThank();
    /// Pays `ratio` claims' coins and closes, unless this opening paid already.
    void Claim(int ratio);

    engine::CoroutineHandle m_countdown;
    bool m_active = false;
};

}  // namespace game
