/*
 * Attaches riders to movers by re-parenting and restores them afterwards. Players carry their own
 * home parent, whereas monsters get theirs from a shared static list that HomeOf fills on first
 * contact. Carry serves both kinds, and each has its own release.
 */
#include "game/objects/ObjectCarrier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Player.h"

namespace game {

void ObjectCarrier::Carry(engine::Transform& rider, engine::Transform& carrier) {
    if (rider.parent() == &carrier) return;
    rider.SetParent(&carrier, true);
    if (auto* body = rider.gameObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetInterpolation(engine::RigidbodyInterpolation2D::None);
    }
}

void ObjectCarrier::Release(Player& player) {
    engine::Transform& t = player.transform();
    t.SetParent(player.parent.Get(), true);
    // Set after the re-parenting, which may rewrite local scale and rotation to keep the world
    // pose. A local x scale of -0.8 becomes -1, so the facing survives.
    t.SetLocalScale({t.localScale().x < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
    t.SetLocalRotationZ(0.0f);
    if (auto* body = player.GetComponent<engine::Rigidbody2D>()) {
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    }
}

ObjectCarrier::MonsterHome& ObjectCarrier::HomeOf(engine::Transform& rider) {
    // Drops entries whose monster no longer exists. This and the append below can invalidate
    // references returned earlier, so use the result before calling again.
    std::erase_if(s_monsterHomes, [](const MonsterHome& home) { return !home.body; });
    auto found = std::find_if(s_monsterHomes.begin(), s_monsterHomes.end(),
                              [&](const MonsterHome& home) { return home.body.Get() == &rider; });
    if (found != s_monsterHomes.end()) return *found;
    return s_monsterHomes.emplace_back(MonsterHome{&rider, rider.parent(), rider.localScale()});
}

void ObjectCarrier::CarryMonster(engine::Transform& rider, engine::Transform& carrier) {
    const MonsterHome& home = HomeOf(rider);
    // On a first ride HomeOf has just recorded the current parent, so this test passes; later it
    // fails while another mover holds the monster.
    if (rider.parent() != home.parent.Get()) return;
    Carry(rider, carrier);
}

void ObjectCarrier::ResetStatics() { s_monsterHomes.clear(); }

bool ObjectCarrier::ReleaseMonster(engine::Transform& rider, const engine::Transform& carrier) {
    if (rider.parent() != &carrier) return false;
    const MonsterHome& home = HomeOf(rider);
    rider.SetParent(home.parent.Get(), true);
    rider.SetLocalScale(home.scale);
    if (auto* body = rider.gameObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    }
    return true;
}

}  // namespace game
