#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/frame/WeaponInfo.h"
#include "game/meta/PopupCoinCounter.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

/// The weapons popup: the coin weapons and the coin skins in two tabs, the coin total, and a
/// figure wearing the skin and holding the weapon last chosen in the lists, firing volleys of
/// the weapon's bullets. Opened by the new-skin announcement, it shows the coin skins.
class PopupWeapon : public engine::Behaviour {
    ENGINE_COMPONENT(PopupWeapon)

public:
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_FIRE = "fight_1_mix";
    static constexpr const char* GUN_BONE = "gun";
    /// World units a bullet flies.
    static constexpr float BULLET_REACH = 4.0f;

    /// The weapons tab's page.
    engine::Ref<engine::GameObject> m_tabCoinWeapons;
    /// The skins tab's page.
    engine::Ref<engine::GameObject> m_tabCoinSkins;
    /// The weapons tab's label.
    engine::Ref<engine::Text> m_textCoinWeapons;
    /// The skins tab's label.
    engine::Ref<engine::Text> m_textCoinSkins;
    /// The colour of the open tab's label.
    engine::Color m_activeColor = engine::Color::white();
    /// The colour of the other tab's label.
    engine::Color m_deactiveColor{0.6f, 0.6f, 0.6f, 1.0f};
    /// The coin counter.
    engine::Ref<engine::Text> m_textCoin;
    /// The figure; its feet are its pivot.
    engine::Ref<engine::SkeletonGraphic> m_spine;
    /// The worn skin's name.
    engine::Ref<engine::Text> m_skinName;
    /// The bullet image the volleys copy.
    engine::Ref<engine::GameObject> m_bullet;
    /// What the figure wears and holds.
    int currentSkin = 0;
    int currentWeapon = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void TabCoinWeaponsOnclick(bool isOn);
    void TabCoinSKinOnClick(bool isOn);
    void CloseOnclick();
    void OnSelectSkin(int skin);
    void OnSelectWeapon(int weapon);
    /// The figure fires `weapon`: its fire animation at the weapon's pace and the volleys.
    void ShootAnimation(int weapon);
    /// The gun's point in the world.
    engine::Vector3 m_posGunHead() const;
    /// Volleys fired since the popup showed.
    int volleys() const { return m_volleys; }

private:
    engine::Routine ICreateBullet(WeaponInfo info);
    void Dress();
    void ShowTab(size_t index);
    void ChangeSkinName(int skin);

    PopupCoinCounter m_coinCounter;
    engine::CoroutineHandle m_timerShoot;
    int m_volleys = 0;
};

}  // namespace game
