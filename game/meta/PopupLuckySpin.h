#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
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

/// The home lucky wheel: ten segments of coins, hearts and a weapon under a fixed pointer. A
/// spin costs a stored spin, or a rewarded video when none is left. Every second completed
/// spin turns the wheel to its mega face, whose segments hold pieces of coin weapons; the
/// first mega spin ever is free. Coin, heart and piece results double after a video.
class PopupLuckySpin : public engine::Behaviour {
    ENGINE_COMPONENT(PopupLuckySpin)

public:
    /// The weapons the weapon segment awards.
    static inline const std::vector<int> WEAPON_REWARD = {17, 5, 11, 13, 4, 12};
    static constexpr const char* PLACEMENT_SPIN = "LUCKY_SPIN";
    static constexpr const char* PLACEMENT_MEGA = "MEGA_SPIN";
    static constexpr const char* PLACEMENT_X2 = "LUCKY_SPIN_X2";
    static constexpr const char* PLACEMENT_MEGA_X2 = "MEGA_SPIN_X2";
    /// The name of the segment that awards a weapon.
    static constexpr const char* WEAPON_SEGMENT = "10";
    /// Completed normal spins that bring the mega face up.
    static constexpr int MEGA_EVERY = 2;
    static constexpr float FACE_SECONDS = 0.25f;
    static constexpr float FACE_DELAY = 0.2f;
    static constexpr float FACE_DELAY_STEP = 0.015f;
    static constexpr float COUNT_SECONDS = 1.0f;

    engine::Ref<engine::Transform> m_spin;
    engine::Ref<engine::Button> m_buttonSpin;
    engine::Ref<engine::Button> m_buttonSpinAds;
    engine::Ref<engine::RectTransform> m_arrow;
    /// The normal segments, named "1" to "10".
    std::vector<engine::Ref<engine::RectTransform>> m_rewards;
    /// The mega segments, each with an ItemSpin.
    std::vector<engine::Ref<engine::RectTransform>> m_megaRewards;
    engine::Ref<engine::GameObject> m_result;
    engine::Ref<engine::Text> m_textResult;
    engine::Ref<engine::GameObject> m_buttonX2Reward;
    engine::Ref<engine::GameObject> m_buttonGot;
    engine::Ref<engine::GameObject> m_buttonNoThanks;
    engine::Ref<engine::GameObject> m_buttonBack;
    engine::Ref<engine::GameObject> m_effectHitReward;
    engine::Ref<engine::GameObject> m_coins;
    engine::Ref<engine::GameObject> m_lives;
    engine::Ref<engine::GameObject> m_pieceWeapon;
    engine::Ref<engine::Image> m_itemPuzzleWeapon;
    engine::Ref<engine::Transform> m_completePuzzleWeapon;
    engine::Ref<engine::Text> m_textCoin;
    engine::Ref<engine::Text> m_textHeart;
    engine::Ref<engine::Text> m_textPieceWeapon;
    engine::Ref<engine::Text> m_textValueSpin;
    engine::Ref<engine::LegacyAnimation> m_animationMega;
    engine::Ref<engine::Image> m_avatar;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpinOnclick();
    void SpinAdsOnclick();
    void X2RewardOnclick();
    /// The got and no-thanks controls: takes the result once.
    void GotOnclick();
    void CloseOnclick();
    /// The end of the closing clip.
    void Close();

    void OnUpdateSpin();
    void OnSpin();
    void OnUpdateCoin(int total);
    void OnUpdateCoinAnimation(int value);
    void OnUpdateHeart(int total, std::optional<engine::Vector3> position);
    void OnUpdateHeartAnimation(int value);
    void OnUpdatePieceWeaponAnimation(int value, int total);

    void Spin();
    void SpinComplete();
    /// The result of a normal segment, by its name.
    void ShowResult(const std::string& segment);
    /// The result of a mega segment.
    void ShowResult(ItemSpin& segment);
    /// A WEAPON_REWARD weapon not owned yet; the first when all are owned.
    int GetRandomWeapon() const;
    void ActiveButtonSpin();
    void UpdateMegaRewards();
    void InitializedPieceSkin();
    void RandomWeaponPiece();

    bool spinning() const { return m_wheel.spinning(); }
    bool isMegaSpin() const { return m_isMegaSpin; }
    /// (coins, hearts) of the normal result waiting to be taken.
    std::pair<int, int> collectionReward() const { return m_collectionReward; }
    const std::string& reward() const { return m_reward; }
    ItemSpin* itemSpin() const { return m_itemSpin.Get(); }
    const std::vector<int>& weaponPieces() const { return m_weaponPieces; }

private:
    /// Shows a coin or heart fly-in while its clip plays, granting the amount as it starts.
    engine::Routine CollectFlyIn(engine::Ref<engine::GameObject> flyIn, const char* clip, int amount,
                                 void (*grant)(int));
    engine::Routine CollectPieceWeapon(int weapon, int pieces);
    /// Plays a clip of the popup's own animation or of a control's.
    void PlayClip(engine::LegacyAnimation* animation, const char* clip);
    void WriteMegaLabel();
    void SetMegaFace(bool on);
    void HideResultIcons();
    /// Shows the result panel for a new result, without its icons.
    void OpenResult(bool gotOnly);

    engine::Ref<engine::LegacyAnimation> m_animation;
    engine::Ref<ItemSpin> m_itemSpin;
    std::vector<int> m_weaponPieces;
    std::pair<int, int> m_collectionReward{0, 0};
    std::string m_reward;
    bool m_buttonSpinActive = true;
    bool m_isComplete = false;
    bool m_isMegaSpin = false;
    LuckyWheel m_wheel;
    CountingText m_coinDisplay;
    CountingText m_heartDisplay;
};

}  // namespace game
