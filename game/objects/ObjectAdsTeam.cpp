#include "game/objects/ObjectAdsTeam.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/objects/OfferStand.h"

namespace game {

void ObjectAdsTeam::Fields(engine::FieldVisitor& v) {
    v.Field("teamType", type);
    v.Field("spine1", spine1);
    v.Field("spine2", spine2);
    v.Field("m_background", m_background);
    v.Field("m_audioClaim", m_audioClaim);
}

void ObjectAdsTeam::Awake() { Messages(OfferStand::COLLECT_MESSAGE, &ObjectAdsTeam::CollectReward); }

void ObjectAdsTeam::Start() {
    UpdateCombo();
    UpdateForm();
}

void ObjectAdsTeam::UpdateForm() { OfferStand::UpdateForm(m_background.Get()); }

void ObjectAdsTeam::OnTriggerEnter2D(engine::Collider2D& other) {
    if (OfferStand::IsPlayer(other)) CollectReward();
}

void ObjectAdsTeam::CollectReward() {
    if (m_opened) return;
    m_opened = true;
    Grant();
    OfferStand::Claim(m_audioClaim, gameObject());
}

void ObjectAdsTeam::Grant() { MainController::TryTeam(static_cast<int>(type)); }

void ObjectAdsTeam::UpdateCombo() {
    const ConfigLoader* config = ConfigLoader::instance.Get();
    const std::optional<TeamInfo> team = config ? config->games.GetTeam(static_cast<int>(type)) : std::nullopt;
    if (!team) return;
    if (engine::SkeletonAnimation* spine = spine1.Get()) {
        GameExtension::SetMixSkin(*spine, std::to_string(team->skin1), "gun_" + std::to_string(team->weapon1));
    }
    if (engine::SkeletonAnimation* spine = spine2.Get()) {
        GameExtension::SetMixSkin(*spine, std::to_string(team->skin2), "gun_" + std::to_string(team->weapon2));
    }
}

}  // namespace game
