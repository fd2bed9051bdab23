#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class InfiniteScroll;
class PanelGachaChallenge;

/// One reel of the challenge gacha: a strip of boosters (or, on the weapon reel, of weapons)
/// that spins through 61 to 69 items, in real time, and stops on the item in the reel's window;
/// its claim button takes that item. The weapon reel first shows a paid spin (50 coins, and only
/// when a rewarded video can follow, since its weapon is claimed by video); after a revive's
/// bonus opening it spins at once.
class RollBoosterChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(RollBoosterChallenge)

public:
    /// Height of one strip item.
    static constexpr float SIZE_CHILD = 192.0f;
    /// The strip moves through this many items, the last one excluded.
    static constexpr int ROLL_MIN = 61;
    static constexpr int ROLL_MAX = 70;
    static constexpr int WEAPON_SPIN_PRICE = 50;
    static constexpr float WEAPON_SPIN_SECONDS = 3.0f;
    static constexpr float BONUS_SPIN_SECONDS = 4.0f;
    static constexpr const char* ROLL_SOUND = "ui_roll_gacha";
    static constexpr const char* WEAPON_PLACEMENT = "CHALLENGE_WEAPON";
    static constexpr const char* WEAPON_LABEL = "Weapon";

    /// The reel rolls weapons (claimed by video) instead of boosters; it cannot be dragged.
    bool m_gachaWeapon = false;
    /// The panel the reel belongs to; its coin board shows the coins left after a weapon spin.
    engine::Ref<PanelGachaChallenge> m_panelGacha;
    /// Lets the player drag the strip while it is not spinning (optional).
    engine::Ref<engine::ScrollRect> m_scrollRect;
    /// The strip of items, with its InfiniteScroll.
    engine::Ref<engine::RectTransform> m_content;
    /// The reel's window: the item under it when the strip stops is the result.
    engine::Ref<engine::RectTransform> m_collider2D;
    /// Template of a weapon item.
    engine::Ref<engine::GameObject> m_itemWeapon;
    /// The gun icon, shown while the weapon spin is offered for coins.
    engine::Ref<engine::GameObject> m_objectIconGun;
    /// The video icon, shown while a claim needs a video.
    engine::Ref<engine::GameObject> m_iconAds;
    /// The coin icon, shown while the weapon spin is offered for coins.
    engine::Ref<engine::GameObject> m_iconCoin;
    /// The rolled reward's name: the booster's name, or the weapon's power.
    engine::Ref<engine::Text> m_textNameBooster;
    /// Claims the reward (or buys a weapon spin); interactable once the reel stops.
    engine::Ref<engine::Button> m_buttonClaim;

    /// What the reel stopped on: a booster (the weapon -1) or a weapon (the booster Unknown).
    std::pair<BoosterType, int> Reward{BoosterType::Unknown, -1};

    bool IsGachaWeapon() const { return m_gachaWeapon; }
    bool opened() const { return m_opened; }
    bool spinning() const { return m_spinning; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    /// Spins the strip for `duration` real seconds, then stops on a result.
    void StartRollBooster(float duration);
    /// Fills the weapon strip with `weapons`; `spinNow` (the bonus after a revive) spins it at
    /// once for a claim by video, else the claim button offers the paid spin.
    void UpdateUIWeapon(const std::vector<int>& weapons, bool spinNow);
    /// Prepares a paid spin and spins 3 s (for controls bound by hand).
    void StartRollWeapon();
    /// Puts the strip back at its start.
    void Reset();
    /// Stops on the item under the window (once per opening).
    void CompleteRoll();
    /// Grants this reel's result.
    void GetReward();

    // Buttons.
    void ClaimItemBoosterOnclick();
    void ClaimWeaponAdsOnclick();
    void GetGachaWeaponOnclick();

    /// The label of a booster kind.
    static std::string BoosterLabel(BoosterType type);
    /// The video placement for `name` in this run: "_REVIVE" is added after an even number of
    /// revives (two, four, ...).
    static std::string Placement(const std::string& name);

private:
    void Bind(void (RollBoosterChallenge::*handler)());
    void UpdateUI();
    void UpdateAdsUI();
    void SetClaimable(bool claimable);
    /// The first strip item, in child order, whose rect meets the window's.
    engine::GameObject* ItemUnderWindow() const;

    std::map<BoosterType, std::string> m_dictionaryBooster;
    bool m_opened = false;
    bool m_spinning = false;
    InfiniteScroll* Scroll() const;
};

}  // namespace game
