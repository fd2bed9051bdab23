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
    v.Field("m_background", m_background);
    v.Field("m_audioClaim", m_audioClaim);
}

void ObjectAdsCombo::Awake() { Messages(OfferStand::COLLECT_MESSAGE, &ObjectAdsCombo::CollectReward); }

void ObjectAdsCombo::Start() {
    UpdateCombo();
    UpdateForm();
}

void ObjectAdsCombo::UpdateForm() { OfferStand::UpdateForm(m_background.Get()); }

void ObjectAdsCombo::OnTriggerEnter2D(engine::Collider2D& other) {
    if (OfferStand::IsPlayer(other)) CollectReward();
}

void ObjectAdsCombo::CollectReward() {
    if (m_opened) return;
    m_opened = true;
    Grant();
    OfferStand::Claim(m_audioClaim, gameObject());
}

void ObjectAdsCombo::Grant() {
    if (OfferStand::TeamSwapInUse()) {
        MainController::SwapMainCharacter(m_skin, m_weapon);
        return;
    }
    GameController::ShowEffectChangeSkinInGame();
    MainController::TrySkin(m_skin);
    MainController::TryWeapon(m_weapon);
}

void ObjectAdsCombo::UpdateCombo() {
    if (engine::SkeletonAnimation* spine = m_spine.Get()) {
        GameExtension::SetMixSkin(*spine, std::to_string(m_skin), "gun_" + std::to_string(m_weapon));
    }
    if (engine::TextMesh* text = m_text.Get()) text->SetText(OfferStand::DamageLabel(m_weapon));
}

}  // namespace game
