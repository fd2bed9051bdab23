/*
 * Grants a skin and a weapon as a pair and shows that same pair on the stand. Grant asks
 * OfferStand whether a team swap applies and otherwise starts two trials, while UpdateCombo builds
 * the figure and the damage label from the same two ids.
 */
#include "game/objects/ObjectAdsCombo.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/objects/OfferStand.h"

namespace game {

void ObjectAdsCombo::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_weapon", m_weapon);
    v.Field("m_spine", m_spine);
    v.Field("m_text", m_text);
    OfferStand::Fields(v);
}

void ObjectAdsCombo::Grant() {
    if (OfferStand::TeamSwapInUse()) {
        MainController::SwapMainCharacter(m_skin, m_weapon);
        // Leaving here keeps a swap from also starting the trials.
        return;
    }
    GameController::ShowEffectChangeSkinInGame();
    MainController::TrySkin(m_skin);
    MainController::TryWeapon(m_weapon);
}

void ObjectAdsCombo::UpdateCombo() {
    if (engine::SkeletonAnimation* spine = m_spine.Get()) {
        // Skin 2 with weapon 5 asks for "2" and "gun_5".
        GameExtension::SetMixSkin(*spine, std::to_string(m_skin), "gun_" + std::to_string(m_weapon));
    }
    if (engine::TextMesh* text = m_text.Get()) text->SetText(OfferStand::DamageLabel(m_weapon));
}

}  // namespace game
