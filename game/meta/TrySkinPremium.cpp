/*
 * Fits the shared panel to a premium skin: Init stores the record and draws the buttons, and since
 * Active is constantly true, each later refresh depends only on whether the skin is in use.
 */
#include "game/meta/TrySkinPremium.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/meta/MetaUi.h"

namespace game {

void TrySkinPremium::Fields(engine::FieldVisitor& v) {
    TrySkinPanel::Fields(v);
    v.Field("m_buttonBuy", m_buttonBuy);
}

void TrySkinPremium::Init(const PremiumSkinConfig& record, bool active, bool selected) {
    m_config = record;
    m_skin = record.skin;
    ShowChoice(active, selected);
}

void TrySkinPremium::ShowChoice(bool active, bool selected) {
    // The base version does not know this button, so it is hidden here.
    MetaUi::Show(m_buttonBuy, false);
    TrySkinPanel::ShowChoice(active, selected);
}

}  // namespace game
