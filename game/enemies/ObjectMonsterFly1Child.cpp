/*
 * Caches the parent's ObjectMonsterFly1 in Awake; without a parent, or without that component on
 * it, m_monster stays empty.
 */
#include "game/enemies/ObjectMonsterFly1Child.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/ObjectMonsterFly1.h"

namespace game {

void ObjectMonsterFly1Child::Awake() {
    if (engine::Transform* parent = transform().parent())
        m_monster = parent->gameObject().GetComponent<ObjectMonsterFly1>();
}

}  // namespace game
