/*
 * Offers a whole team, using the enum's number as the team id both for the grant and for the
 * configuration lookup, so Team2 means id 2 in both places.
 */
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
    // The visitor knows this member as "teamType", not by its C++ name.
    v.Field("teamType", type);
    v.Field("spine1", spine1);
    v.Field("spine2", spine2);
    OfferStand::Fields(v);
}

void ObjectAdsTeam::Grant() { MainController::TryTeam(static_cast<int>(type)); }

void ObjectAdsTeam::UpdateCombo() {
    const ConfigLoader* config = ConfigLoader::instance.Get();
    // A null loader and an unknown id both end as nullopt, and the figures then keep their current
    // look.
    const std::optional<TeamInfo> team = config ? config->games.GetTeam(static_cast<int>(type)) : std::nullopt;
    if (!team) return;
    if (engine::SkeletonAnimation* spine = spine1.Get()) {
        GameExtension::SetMixSkin(*spine, std::to_string(team->skin1), "gun_" + std::to_string(team->weapon1));
    }
    // Each figure is checked by itself, so a stand with one figure still dresses it.
    if (engine::SkeletonAnimation* spine = spine2.Get()) {
        GameExtension::SetMixSkin(*spine, std::to_string(team->skin2), "gun_" + std::to_string(team->weapon2));
    }
}

}  // namespace game
