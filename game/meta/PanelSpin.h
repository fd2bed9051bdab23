#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/meta/CountingText.h"
#include "game/meta/ItemSpin.h"
#include "game/meta/LuckyWheel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LegacyAnimation;
class RectTransform;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace game {

/// The lucky wheel of a normal level, spun with the spins picked up in the level (or a
/// rewarded video). Every segment holds pieces of a coin weapon, drawn anew at each opening;
/// the segment under the pointer gives its pieces, doubled after a video. The level is paused
/// while it is open, so its clips, tweens and waits run on real time; closing resumes it. The
/// level's HUD opens it by showing its object.
class PanelSpin : public engine::Behaviour {
    ENGINE_COMPONENT(PanelSpin)

public:
    static constexpr const char* PLACEMENT_SPIN = "LUCKY_SPIN_INGAME";
    static constexpr const char* PLACEMENT_X2 = "LUCKY_SPIN_X2_INGAME";
    static constexpr const char* CLIP_OPEN = "LuckySpin_Open_Ingame";
    static constexpr const char* CLIP_BUTTON_IDLE = "ButtonSpin_Idle";
    static constexpr const char* CLIP_SPIN = "LuckySpin_Spin_Ingame";
    static constexpr const char* CLIP_COMPLETE = "LuckySpin_Complete_Ingame";
    static constexpr const char* CLIP_CLOSE = "LuckySpin_Close_Ingame";
    static constexpr const char* CLIP_BUTTON_DOWN = "ButtonSpin_MoveDown";
    static constexpr const char* CLIP_PIECES = "PieceWeapon_MoveIn";
    static constexpr float COUNT_SECONDS = 1.0f;

    /// The panel's clips: opening, spinning and the prize.
    engine::Ref<engine::LegacyAnimation> m_animation;
    /// The wheel, turned by the spin.
    engine::Ref<engine::Transform> m_spin;
    /// The free spin button.
    engine::Ref<engine::Button> m_buttonSpin;
    /// The spin-for-a-video button.
    engine::Ref<engine::Button> m_buttonSpinAds;
    /// The pointer over the wheel.
    engine::Ref<engine::RectTransform> m_arrow;
    /// The segments, each with an ItemSpin.
    std::vector<engine::Ref<engine::RectTransform>> m_rewards;
    /// The prize panel (child icon shows the prize).
    engine::Ref<engine::GameObject> m_result;
    /// The prize's piece count ("X" and the pieces).
    engine::Ref<engine::Text> m_textResult;
    /// The double-for-a-video button.
    engine::Ref<engine::GameObject> m_buttonX2Reward;
    /// The no-thanks button (take the prize once).
    engine::Ref<engine::GameObject> m_buttonNoThanks;
    /// The back button, shown once the prize is taken.
    engine::Ref<engine::GameObject> m_buttonBack;
    /// The weapon piece panel (child "icon"), shown while won pieces fly in.
    engine::Ref<engine::GameObject> m_pieceWeapon;
    /// The piece icon copied for each piece that flies.
    engine::Ref<engine::Image> m_itemPuzzleWeapon;
    /// Where the flying pieces land (the piece counter).
    engine::Ref<engine::Transform> m_completePuzzleWeapon;
    /// The coin counter.
    engine::Ref<engine::Text> m_textCoin;
    /// The heart counter.
    engine::Ref<engine::Text> m_textHeart;
    /// The weapon's piece counter, counted up as pieces land.
    engine::Ref<engine::Text> m_textPieceWeapon;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpinOnclick();
    void SpinAdsOnclick();
    void X2RewardOnclick();
    /// The no-thanks control: takes the pieces once.
    void GotOnclick();
    void CloseOnclick();
    /// The end of the closing clip: hides the panel and resumes the level.
    void Close();

    void OnUpdateSpin();
    void OnSpin();
    void OnUpdateCoin(int total);
    void OnUpdateHeart(int total, std::optional<engine::Vector3> position);
    void OnUpdatePieceWeaponAnimation(int value, int total);

    void InitializedPieceSkin();
    void RandomWeaponPiece();
    void Spin();
    void SpinComplete();
    void ShowResult(ItemSpin& segment);
    void ActiveButtonSpin();

    bool spinning() const { return m_wheel.spinning(); }
    ItemSpin* reward() const { return m_reward.Get(); }
    const std::vector<int>& weaponPieces() const { return m_weaponPieces; }

private:
    engine::Routine CollectPieceWeapon(int weapon, int pieces);
    /// Plays a clip in real time, replacing the clip that animation was playing.
    void Play(engine::LegacyAnimation* animation, const char* clip, std::function<void()> onComplete = nullptr);
    void ShowSpinControl();

    engine::Ref<ItemSpin> m_reward;
    std::vector<int> m_weaponPieces;
    /// The clip sequence running on each animation, to replace it.
    std::vector<std::pair<engine::Ref<engine::LegacyAnimation>, engine::CoroutineHandle>> m_clips;
    bool m_buttonSpinActive = true;
    bool m_closing = false;
    LuckyWheel m_wheel;
};

}  // namespace game
