/*
 * Turns a player's entry into this part's trigger into contact damage, using the ObjectMonsterFire
 * that Awake caches from the parent.
 */
#include "game/enemies/ObjectMonsterFireChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectMonsterFire.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterFireChild::Awake() {
    if (engine::Transform* parent = transform().parent()) m_monster = parent->GetComponent<ObjectMonsterFire>();
}

void ObjectMonsterFireChild::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectMonsterFire* monster = m_monster.Get();
    // m_monster stays empty without a parent or without that component on it; the part then does
    // nothing.
    if (!monster || monster->m_dead) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    // The health change is signed: a healthReducee of 20 is sent as -20.
    GameController::UpdateHealth(-monster->healthReducee, name(), "");
}

}  // namespace game
