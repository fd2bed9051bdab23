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

    /// The wheel, turned by the spin.
    engine::Ref<engine::Transform> m_spin;
    /// The free spin button.
    engine::Ref<engine::Button> m_buttonSpin;
    /// The spin-for-a-video button.
    engine::Ref<engine::Button> m_buttonSpinAds;
    /// The pointer over the wheel.
    engine::Ref<engine::RectTransform> m_arrow;
    /// The normal segments, named "1" to "10".
    std::vector<engine::Ref<engine::RectTransform>> m_rewards;
    /// The mega segments, each with an ItemSpin.
    std::vector<engine::Ref<engine::RectTransform>> m_megaRewards;
    /// The prize panel (one child icon per kind of prize).
    engine::Ref<engine::GameObject> m_result;
    /// The prize's text.
    engine::Ref<engine::Text> m_textResult;
    /// The double-for-a-video button.
    engine::Ref<engine::GameObject> m_buttonX2Reward;
    /// The got-it button, shown for a prize that cannot be doubled.
    engine::Ref<engine::GameObject> m_buttonGot;
    /// The no-thanks button (take the prize once).
    engine::Ref<engine::GameObject> m_buttonNoThanks;
    /// The back button.
    engine::Ref<engine::GameObject> m_buttonBack;
    /// The effect shown as the prize is won.
    engine::Ref<engine::GameObject> m_effectHitReward;
    /// The coins that fly into the counter when coins are won.
    engine::Ref<engine::GameObject> m_coins;
    /// The hearts that fly into the counter when hearts are won.
    engine::Ref<engine::GameObject> m_lives;
    /// The weapon piece panel, shown while won pieces fly in.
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
    /// The spins towards the mega prize ("n/MEGA_EVERY"), hidden while the mega prize is up.
    engine::Ref<engine::Text> m_textValueSpin;
    /// The pulse of the mega prize.
    engine::Ref<engine::LegacyAnimation> m_animationMega;
    /// The player's portrait.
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
