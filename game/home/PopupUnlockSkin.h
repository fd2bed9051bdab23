#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace game {

/// The skin of the character rescued in the level just finished, free for a rewarded video and
/// then worn at once.
class PopupUnlockSkin : public engine::Behaviour {
    ENGINE_COMPONENT(PopupUnlockSkin)

public:
    static constexpr const char* PLACEMENT = "UNLOCK_SKIN";
    static constexpr const char* ANIM_OWNED = "win1";
    static constexpr float NO_THANKS_DELAY = 3.0f;

    /// The rescued skin's figure.
    engine::Ref<engine::SkeletonGraphic> m_skin;
    /// The back button, shown once the skin is owned.
    engine::Ref<engine::GameObject> m_buttonBack;
    /// The no-thanks button, shown after a delay until the skin is owned.
    engine::Ref<engine::GameObject> m_buttonNoThanks;
    /// The get-for-a-video button, hidden once the skin is owned.
    engine::Ref<engine::GameObject> m_buttonGetFree;
    /// The select button, shown once the skin is owned.
    engine::Ref<engine::GameObject> m_buttonSelect;
    /// The rescued skin, or -1 when the level rescued nobody.
    int m_skinId = -1;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void GetFreeOnclick();
    /// The skin is owned: the figure cheers and the select and back buttons replace the offer.
    void UpdateUI();
    void SelectSkinOnClick();
    void NothankOnclick();
    void BackOnclick();

private:
    engine::Routine DelayStart();
};

}  // namespace game
