/*
 * Labels an offer by its kind and amount and pays it out when Grant runs. Start writes the label
 * at once and leaves the look to a coroutine that waits a few frames. ShowOffer also leads to
 * UpdateText, so the label is rebuilt from the current fields whenever the offer is shown.
 */
#include "game/objects/ObjectAds.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/OfferStand.h"

namespace game {

void ObjectAds::Fields(engine::FieldVisitor& v) {
    v.Field("m_spriteType", m_spriteType);
    v.Field("m_boosterType", m_boosterType);
    v.Field("m_quantity", m_quantity);
    v.Field("m_text", m_text);
    v.Field("m_textCointEffect", m_textCointEffect);
    OfferStand::Fields(v);
}

void ObjectAds::Start() {
    m_opened = false;
    UpdateText();
    StartCoroutine(DelayLoadForm());
}

engine::Routine ObjectAds::DelayLoadForm() {
    co_await engine::WaitFrames(FORM_DELAY_FRAMES);
    UpdateForm();
}

void ObjectAds::UpdateText() {
    engine::TextMesh* text = m_text.Get();
    if (!text) return;
    // The label starts empty and is still written below, so a booster, or a quantity of zero or
    // less, clears any older text.
    std::string label;
    if (m_spriteType != Type::Booster && m_quantity > 0) {
        // Coins alone are scaled: if the ratio were 10, a quantity of 3 would read "+30" for coins
        // but "+3" for hearts.
        const int shown = m_spriteType == Type::Coin ? m_quantity * GameConstant::COIN_RATIO : m_quantity;
        label = "+" + std::to_string(shown);
    }
    text->SetText(label);
}

void ObjectAds::Grant() {
    switch (m_spriteType) {
        case Type::Heart:
            MainController::UpdateHeart(m_quantity, transform().position());
            break;
        case Type::Coin:
            // The unscaled quantity is passed here, since the ratio in UpdateText affects the
            // label alone.
            GameController::UpdateCoin(m_quantity);
            ShowCoinEffect();
            break;
        case Type::Magnet:
            GameController::ActiveMagnet();
            break;
        case Type::Booster:
            // In any other mode a booster offer grants nothing.
            if (MainModel::IsAutoFire()) {
                AutoFireController::UpdateBoosterEffect(
                    {{m_boosterType, AutoFireModel::GetBoosterData(m_boosterType).fromPercent}});
            }
            break;
    }
}

void ObjectAds::ShowCoinEffect() { ObjectCoin::RiseLabel(m_textCointEffect.Get(), m_quantity, transform()); }

}  // namespace game
