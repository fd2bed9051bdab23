#include "game/objects/ObjectAdsSkin.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/objects/OfferStand.h"

namespace game {

void ObjectAdsSkin::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_spine", m_spine);
    v.Field("m_background", m_background);
    v.Field("m_audioClaim", m_audioClaim);
}

void ObjectAdsSkin::Awake() { Messages(OfferStand::COLLECT_MESSAGE, &ObjectAdsSkin::CollectReward); }

void ObjectAdsSkin::Start() {
    UpdateSkin();
    UpdateForm();
}

void ObjectAdsSkin::UpdateForm() { OfferStand::UpdateForm(m_background.Get()); }

void ObjectAdsSkin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (OfferStand::IsPlayer(other)) CollectReward();
}

void ObjectAdsSkin::CollectReward() {
    if (m_opened) return;
    m_opened = true;
    Grant();
    OfferStand::Claim(m_audioClaim, gameObject());
}

void ObjectAdsSkin::Grant() {
    if (OfferStand::TeamSwapInUse()) {
        MainController::SwapMainCharacter(m_skin, -1);
        return;
    }
    GameController::ShowEffectChangeSkinInGame();
    MainController::TrySkin(m_skin);
}

void ObjectAdsSkin::UpdateSkin() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!spine) return;
    spine->m_initialSkinName = std::to_string(m_skin);
    GameExtension::SetSkin(*spine, spine->m_initialSkinName);
}

}  // namespace game
