/*
 * Offers one skin, shown on the stand's figure under the same id that Grant hands out, either as a
 * swap for the playing character or as a trial.
 */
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
    OfferStand::Fields(v);
}

void ObjectAdsSkin::Grant() {
    if (OfferStand::TeamSwapInUse()) {
        // -1 fills the weapon's place, as this offer carries no weapon.
        MainController::SwapMainCharacter(m_skin, -1);
        return;
    }
    GameController::ShowEffectChangeSkinInGame();
    MainController::TrySkin(m_skin);
}

void ObjectAdsSkin::UpdateSkin() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!spine) return;
    // The name is stored first and then applied from that field, so the two agree; skin 4 becomes
    // "4".
    spine->m_initialSkinName = std::to_string(m_skin);
    GameExtension::SetSkin(*spine, spine->m_initialSkinName);
}

}  // namespace game
