/*
 * Shows a figure in the selected skin and weapon and lets it fire that weapon while the popup is
 * open. Opening takes the current choice from the model; selection events then replace it, dress
 * the figure again and, for a weapon, restart the firing. Firing has two halves that share one
 * rate: a looping animation on the figure and a coroutine that launches bullets from its gun bone.
 */
#include "game/meta/PopupWeapon.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Bone.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"
#include "game/meta/WeaponVolley.h"

namespace game {

void PopupWeapon::Fields(engine::FieldVisitor& v) {
    v.Field("m_tabCoinWeapons", m_tabCoinWeapons);
    v.Field("m_tabCoinSkins", m_tabCoinSkins);
    v.Field("m_textCoinWeapons", m_textCoinWeapons);
    v.Field("m_textCoinSkins", m_textCoinSkins);
    v.Field("m_activeColor", m_activeColor);
    v.Field("m_deactiveColor", m_deactiveColor);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_spine", m_spine);
    v.Field("m_skinName", m_skinName);
    v.Field("m_bullet", m_bullet);
}

void PopupWeapon::Awake() {
    Messages("TabCoinWeaponsOnclick", &PopupWeapon::TabCoinWeaponsOnclick);
    Messages("TabCoinSKinOnClick", &PopupWeapon::TabCoinSKinOnClick);
    Messages("CloseOnclick", &PopupWeapon::CloseOnclick);
}

// The subscriptions are paired with OnDisable, so a closed popup ignores selections and reopening
// does not add the handlers twice. The skin and weapon must be read before Dress, which uses both.
void PopupWeapon::OnEnable() {
    m_coinCounter.Show(m_textCoin);
    GameController::selectSkinEvent.Add(this, &PopupWeapon::OnSelectSkin);
    GameController::selectWeaponEvent.Add(this, &PopupWeapon::OnSelectWeapon);
    m_volleys = 0;
    currentSkin = MainModel::currentSkin();
    currentWeapon = MainModel::currentWeapon();
    Dress();
    ShootAnimation(currentWeapon);
    ChangeSkinName(currentSkin);
    // The flag is cleared once used, so the skins tab is forced only on the first opening after it
    // is set.
    if (MainModel::hasNewSkinToUnlock) {
        ShowTab(1);
        MainModel::hasNewSkinToUnlock = false;
    }
}

void PopupWeapon::OnDisable() {
    m_coinCounter.Hide();
    GameController::selectSkinEvent.Remove(this, &PopupWeapon::OnSelectSkin);
    GameController::selectWeaponEvent.Remove(this, &PopupWeapon::OnSelectWeapon);
    // An empty handle keeps the next ShootAnimation from trying to stop a coroutine of an earlier
    // visit.
    m_timerShoot = {};
}

void PopupWeapon::ShowTab(size_t index) {
    MetaUi::Click();
    MetaUi::ShowTab({{m_tabCoinWeapons, m_textCoinWeapons}, {m_tabCoinSkins, m_textCoinSkins}}, index, m_activeColor,
                    m_deactiveColor);
}

void PopupWeapon::TabCoinWeaponsOnclick(bool isOn) {
    // A call with false, for a tab going off, is ignored; only the tab coming on changes the
    // display.
    if (isOn) ShowTab(0);
}

void PopupWeapon::TabCoinSKinOnClick(bool isOn) {
    if (isOn) ShowTab(1);
}

void PopupWeapon::CloseOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::Weapon);
}

void PopupWeapon::Dress() { MetaUi::DressFigure(m_spine.Get(), currentSkin, currentWeapon); }

void PopupWeapon::ChangeSkinName(int skin) {
    // A skin that is not in coin_skins leaves the previous name on show.
    for (const CoinSkinConfig& record : MainModel::storeConfig.coin_skins)
        if (record.skin == skin) MetaUi::SetText(m_skinName, record.name);
}

void PopupWeapon::OnSelectSkin(int skin) {
    currentSkin = skin;
    Dress();
    ChangeSkinName(skin);
}

void PopupWeapon::OnSelectWeapon(int weapon) {
    currentWeapon = weapon;
    Dress();
    ShootAnimation(weapon);
}

// Without a figure the result is the origin, and without the gun bone it is the figure's own
// position, so a volley still has a starting point.
engine::Vector3 PopupWeapon::m_posGunHead() const {
    const engine::SkeletonGraphic* figure = m_spine.Get();
    if (!figure) return {};
    engine::Skeleton* skeleton = figure->skeleton();
    const engine::Bone* gun = skeleton ? skeleton->FindBone(GUN_BONE) : nullptr;
    if (!gun) return figure->transform().position();
    // The figure draws one skeleton unit as one world unit of the UI.
    const engine::Vector2 at = gun->skeletonPosition();
    // Scales the bone into the figure's local units before going to world space: at 100 units per
    // world unit, a bone at (1.5, 0.8) becomes the local point (150, 80).
    return figure->transform().TransformPoint(
        {at.x * WeaponVolley::UNITS_PER_WORLD_UNIT, at.y * WeaponVolley::UNITS_PER_WORLD_UNIT, 0.0f});
}

void PopupWeapon::ShootAnimation(int weapon) {
    // The old loop ends before the new one starts; otherwise each weapon picked would add another
    // stream of bullets.
    if (m_timerShoot.valid()) StopCoroutine(m_timerShoot);
    m_timerShoot = {};
    const GameConfigObject* games = ConfigLoader::Games();
    const std::optional<WeaponInfo> info = games ? games->GetWeapon(weapon) : std::nullopt;
    if (!info) {
        engine::Log::Warning("PopupWeapon: no weapon " + std::to_string(weapon) + " to show");
        return;
    }
    if (engine::SkeletonGraphic* figure = m_spine.Get(); figure && figure->state()) {
        // Idle stays on track 0 while firing loops on track 1 above it. For a 0.5 second animation
        // and a fireSpeed of 4, the time scale is 2, so a cycle lasts 0.25 seconds, the same as
        // the wait between volleys.
        figure->state()->SetAnimation(0, ANIM_IDLE, true);
        // One fire cycle lasts one shot of the weapon.
        if (engine::TrackEntry* fire = figure->state()->SetAnimation(1, ANIM_FIRE, true))
            fire->timeScale = fire->animationEnd * info->fireSpeed;
    }
    if (gameObject().activeInHierarchy()) m_timerShoot = StartCoroutine(ICreateBullet(*info));
}

// Takes the weapon by value because the coroutine outlives ShootAnimation, whose local copy is
// gone by the second volley.
engine::Routine PopupWeapon::ICreateBullet(WeaponInfo info) {
    // The rate is a divisor in the wait below, so zero or a negative value must not reach the
    // loop.
    if (info.fireSpeed <= 0.0f) {
        engine::Log::Warning("PopupWeapon: weapon " + std::to_string(info.id) + " has no fire rate; it does not fire");
        co_return;
    }
    while (true) {
        // The muzzle is worked out anew for each volley, so shots follow the bone as the figure
        // moves. Without a bullet template nothing is launched, yet the volley is still counted.
        if (const engine::GameObject* bullet = m_bullet.Get())
            WeaponVolley::Fire(info, *bullet, m_posGunHead(), BULLET_REACH, 1.0f);
        ++m_volleys;
        co_await engine::WaitSeconds(1.0f / info.fireSpeed);
    }
}

}  // namespace game
