#include "game/core/CutSceneSkin.h"

#include "engine/core/FieldVisitor.h"
#include "game/frame/MainController.h"

namespace game {

void CutSceneSkin::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_isTry", m_isTry);
}

void CutSceneSkin::Awake() { Messages("OnSkin", &CutSceneSkin::OnSkin); }

void CutSceneSkin::OnSkin() {
    if (m_isTry) {
        MainController::TrySkin(m_skin);
        return;
    }
    // A gift: owned at no price, whatever the player's coins.
    MainController::BuyCoinSkin(0, m_skin, false);
    MainController::SelectSkin(m_skin);
}

}  // namespace game
