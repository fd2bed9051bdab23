#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace game {

struct WeaponInfo;

/// The treasure board: closed chests and a row of keys. A visit opens three chests with three
/// stored keys; one chest holds the best prize, a weapon, the others coins or hearts. Once the
/// visit's keys are used and gifts remain, a rewarded video gives three more. Meanwhile the
/// prize weapon fires its own bullets.
class PopupTreasure : public engine::Behaviour {
    ENGINE_COMPONENT(PopupTreasure)

public:
    enum class Reward { Weapon = 0, Skin = 1, Heart = 2, Coin = 3 };

    static inline const std::vector<int> WEAPON_REWARD = {17, 5, 11, 13, 4, 12};
    static inline const std::vector<int> COIN_REWARDS = {100, 100, 100, 100, 100, 100, 100, 100,
                                                         100, 200, 200, 300, 400, 500, 800};
    static inline const std::vector<int> HEART_REWARDS = {1, 1, 1, 1, 1, 1, 1, 1, 2};
    static constexpr const char* PLACEMENT_KEYS = "TREASURE_KEY";
    /// Draws 0 to 9: below this a chest holds coins, else hearts.
    static constexpr int COIN_CHANCE = 8;
    static constexpr float TAP_BLOCK = 0.2f;
    static constexpr float BLINK_SECONDS = 0.9f;
    static constexpr int VIBRATE_MS = 50;
    static constexpr float CHEER_DELAY = 1.5f;
    static constexpr float FIRE_DELAY = 1.5f;
    /// The popup's units in a world unit: the trail's bend, its speed, the bullets' flight and
    /// the cheer's height are world distances.
    static constexpr float UNITS_PER_WORLD_UNIT = 100.0f;
    static constexpr float TRAIL_SPEED = 5.0f;
    static constexpr float BULLET_FLIGHT = 2.5f;

    /// Keys the player may use in one visit.
    int m_maxKeyPerPlay = 3;
    /// The weapon prize's figure.
    engine::Ref<engine::SkeletonGraphic> m_weaponSpine;
    /// The weapon prize's second figure, dressed as the first.
    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphicWeapon;
    /// The get control (a video for more keys), shown once no key is left and gifts remain.
    engine::Ref<engine::GameObject> m_buttonGet;
    /// The back button, shown once no key is left.
    engine::Ref<engine::GameObject> m_buttonBack;
    /// The chests, each with a PopupTreasureItem and a button.
    std::vector<engine::Ref<engine::GameObject>> m_objectItems;
    /// The key images, all children of one board.
    std::vector<engine::Ref<engine::Image>> m_imageKeys;
    /// [0] a key to use, [1] a key used.
    std::vector<std::string> m_spriteKeys;
    /// [0] one heart, [1] several hearts, [2] coins.
    std::vector<std::string> m_spriteGifts;
    /// The cheer shown when a skin is won.
    engine::Ref<engine::GameObject> m_effectHitSkin;
    /// The weapon prize's muzzle, where its shots start.
    engine::Ref<engine::Transform> m_gunHead;
    /// The trail that flies from a key to its chest (a hidden template).
    engine::Ref<engine::GameObject> m_effectTrail;
    /// The picture of the prize weapon's bullets (a hidden template).
    engine::Ref<engine::GameObject> m_bullet;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A chest's button, by the chest's index.
    void ItemOnclick(int chest);
    void GetKeyOnclick();
    void BackOnclick();

    /// A WEAPON_REWARD weapon not owned yet; the first when all are owned.
    int GetRandomWeapon() const;
    void OnDisplay();
    void OnUpdateKey();
    /// The key image the last key used came from.
    engine::Vector3 GetPositionKey() const;
    void NotEnoughKey();

    int keyUseRemaining() const { return m_keyUseRemaining; }
    int weapon() const { return m_weapon; }
    const std::vector<Reward>& gifts() const { return m_gifts; }
    int chestOpened() const { return m_chestOpened; }
    bool canGetAds() const { return m_canGetAds; }

private:
    struct Delivery {
        int chest;
        Reward gift;
    };

    engine::Routine ResetUI();
    engine::Routine IDelayClick();
    engine::Routine IBlinkKey(float duration);
    engine::Routine HitBestPrize();
    engine::Routine ICreateBullet(int weapon);
    void FireVolley(const WeaponInfo& weapon);
    void TrailEffectUnlockTreasure(engine::Vector3 from, engine::Vector3 to, int delivery);
    /// Opens a chest with its gift and grants it (once: a visit left early grants what was
    /// still flying).
    void Deliver(int delivery);
    void OpenChest(int chest, Reward gift);
    /// No key can open a chest now: the visit's are used, or none is stored.
    bool NoKeyToUse() const;
    int UsableKeys() const;
    void ShowKeys();
    void SlideBoard(float x, float seconds);
    engine::RectTransform* KeyBoard() const;

    bool m_canTap = true;
    int m_keyUseRemaining = 0;
    int m_weapon = -1;
    std::vector<Reward> m_gifts;
    Reward m_bestPrizeType = Reward::Weapon;
    bool m_canGetAds = false;
    int m_chestOpened = 0;
    bool m_stopFiring = false;
    std::optional<float> m_keyBoardX;
    engine::CoroutineHandle m_blink;
    std::vector<std::optional<Delivery>> m_deliveries;
};

}  // namespace game
