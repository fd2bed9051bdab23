/*
 * Runs an offer stand from display to claim: Start shows the offer and dresses the skeleton, then
 * the player's touch or the collect message leads to CollectReward, which grants, plays the sound
 * and destroys the stand. Derived kinds supply ShowOffer and Grant. The public static helpers work
 * on their arguments and shared game state, so they need no stand instance.
 */
#include "game/objects/OfferStand.h"

#include <optional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

void OfferStand::UpdateForm(engine::SkeletonAnimation* background) {
    // A skeleton that is not valid yet is initialised here, because state() is used below; if that
    // fails, the look is left alone.
    if (!background || !(background->valid() || background->Initialize())) return;
    background->m_initialSkinName = STAND_SKIN;
    background->SetSkin(STAND_SKIN);
    background->state()->SetAnimation(0, STAND_ANIMATION, true);
}

std::string OfferStand::DamageLabel(int weapon) {
    const ConfigLoader* config = ConfigLoader::instance.Get();
    const std::optional<WeaponInfo> info = config ? config->games.GetWeapon(weapon) : std::nullopt;
    if (!info) return "";
    // Any fraction is cut off before the multiplication, so a damage of 2.5 would give 20, not 25.
    return "DPS: " + std::to_string(static_cast<long long>(info->damage) * 10);
}

bool OfferStand::TeamSwapInUse() { return MainModel::buttonSwap1 || MainModel::buttonSwap2; }

bool OfferStand::IsPlayer(const engine::Collider2D& other) { return other.CompareTag(GameConstant::TAG_PLAYER); }

void OfferStand::Claim(const std::string& audioClaim, engine::GameObject& stand) {
    if (!audioClaim.empty()) SoundManager::PlaySound(audioClaim, false, false);
    engine::Destroy(&stand);
}

void OfferStand::Fields(engine::FieldVisitor& v) {
    v.Field("m_background", m_background);
    v.Field("m_audioClaim", m_audioClaim);
}

void OfferStand::Awake() { Messages(COLLECT_MESSAGE, &OfferStand::CollectReward); }

void OfferStand::Start() {
    ShowOffer();
    UpdateForm();
}

void OfferStand::UpdateForm() { UpdateForm(m_background.Get()); }

void OfferStand::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsPlayer(other)) CollectReward();
}

void OfferStand::CollectReward() {
    if (m_opened) return;
    // Set before Grant, so a second touch or message that arrives during the grant, or before the
    // stand is gone, grants nothing more.
    m_opened = true;
    Grant();
    Claim(m_audioClaim, gameObject());
}

}  // namespace game
