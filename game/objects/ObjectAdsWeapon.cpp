/*
 * Offers one weapon and keeps the stand's figure, firing demonstration and damage label in step
 * with it. UpdateSkin refreshes all three from m_skin, and Grant gives that same id as a swap or a
 * trial.
 */
#include "game/objects/ObjectAdsWeapon.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/objects/OfferStand.h"

namespace game {

void ObjectAdsWeapon::Fields(engine::FieldVisitor& v) {
    // m_skin holds a weapon id here, so 3 selects the figure skin "gun_3".
    v.Field("m_skin", m_skin);
    v.Field("m_showDemo", m_showDemo);
    v.Field("m_demoWeapon", m_demoWeapon);
    v.Field("m_spine", m_spine);
    v.Field("m_text", m_text);
    OfferStand::Fields(v);
}

void ObjectAdsWeapon::Grant() {
    if (OfferStand::TeamSwapInUse()) {
        // -1 fills the skin's place, as this offer carries no skin.
        MainController::SwapMainCharacter(-1, m_skin);
        return;
    }
    MainController::TryWeapon(m_skin);
}

void ObjectAdsWeapon::UpdateSkin() {
    if (engine::SkeletonAnimation* spine = m_spine.Get()) {
        spine->m_initialSkinName = "gun_" + std::to_string(m_skin);
        GameExtension::SetSkin(*spine, spine->m_initialSkinName);
    }
    UpdateDemoWeapon();
    if (engine::TextMesh* text = m_text.Get()) text->SetText(OfferStand::DamageLabel(m_skin));
}

void ObjectAdsWeapon::UpdateDemoWeapon() {
    ObjectDemoWeapon* demo = m_demoWeapon.Get();
    if (!demo) return;
    // The demo receives the weapon id before its m_config is read below; keep this order.
    demo->UpdateSkin(m_skin);
    // A weapon with no configuration has nothing to demonstrate.
    const bool show = m_showDemo && demo->m_config.has_value();
    demo->ShowDemoWeapon(show);
    demo->gameObject().SetActive(show);
}

}  // namespace game
