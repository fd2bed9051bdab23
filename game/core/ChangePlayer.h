#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// One team swap button: it holds a character (skin and weapon) that is not playing; a tap puts
/// it on the player and the button takes over the character that was playing. The button shows
/// the held character's portrait and names its weapon, so each says whom it swaps to. After a
/// swap the button stays locked for `countdown` seconds behind a radial fill.
class ChangePlayer final : public engine::Behaviour {
    ENGINE_COMPONENT(ChangePlayer)

    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float FX_SECONDS = 1.0f;

    /// Which of the two swap buttons this is (its character slot in the swap pair).
    SwapButton type = SwapButton::p1;
    /// The held character's portrait.
    engine::Ref<engine::Image> avatar;
    /// The held character's weapon, by name (optional).
    engine::Ref<engine::Text> nameText;
    /// The radial fill over the button during the lock after a swap (1 to 0).
    engine::Ref<engine::Image> countdownImage;
    /// The countdown's text object (loaded, read by nothing).
    engine::Ref<engine::GameObject> timeText;
    /// The flash played over the button at a swap.
    engine::Ref<engine::SkeletonGraphic> fx;
    /// The sound played at a swap (a clip name; empty: none).
    std::string swapSound;
    int currentSkin = 0;
    int currentWeapon = 0;
    /// Seconds the button stays locked after a swap.
    float countdown = 1.5f;
    bool canSwap = true;
    engine::Ref<engine::Image> buttonImage;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init(int team);
    void SwapOnClick();
    /// The button holds the player's own selected character.
    bool IsDefault() const;
    void PlayEffect();
    void SetCanSwap(bool swap) { canSwap = swap; }
    engine::Image* GetAvatar() const { return avatar.Get(); }
    /// Moves the button to a local position in MOVE_SECONDS.
    void MoveLocal(engine::Vector3 position);
    /// Places the button at `start` with its images see-through, then moves it to `end` in
    /// MOVE_SECONDS while the avatar and the button fade in and the countdown fill to half.
    void MoveLocalWithEffect(engine::Vector3 start, engine::Vector3 end);
    void OnStop(bool isFinish);
    void OnResume();

private:
    void SetFlag(bool inUse) const;
    static void FadeImage(engine::Image* image, float from, float to);
    void ShowAvatar();
    engine::Routine ICountdown();
    engine::Routine IHideFx();
    engine::CoroutineHandle m_countdown;
};

}  // namespace game
