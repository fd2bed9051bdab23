/*
 * Caches the parent's ObjectMonsterFly3 in Awake; without a parent, or without that component on
 * it, m_monster stays empty.
 */
#include "game/enemies/ObjectMonsterFly3Child.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/ObjectMonsterFly3.h"

namespace game {

void ObjectMonsterFly3Child::Awake() {
    if (engine::Transform* parent = transform().parent())
        m_monster = parent->gameObject().GetComponent<ObjectMonsterFly3>();
}

}  // namespace game
