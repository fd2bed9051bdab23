/*
 * Flies a bullet on the base class's straight motion, with a lifetime coroutine started at launch
 * and a bounds check after each move.
 */
#include "game/enemies/ObjectMonsterShootBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/LevelBounds.h"

namespace game {

void ObjectMonsterShootBullet::Init(int damage, engine::Vector2 direction, float speed) {
    Launch(damage, direction, speed);
    StartCoroutine(ILifetime());
}

void ObjectMonsterShootBullet::Update() {
    if (!m_active) return;
    MonsterStraightBullet::Update();
    const engine::Vector3 at = transform().position();
    // Tested after the move, on the new position. Leaving the level removes the bullet without the
    // Burst that EndFlight uses.
    if (!LevelBounds::Contains({at.x, at.y})) engine::Destroy(&gameObject());
}

void ObjectMonsterShootBullet::EndFlight() {
    if (m_active) Burst();
}

}  // namespace game
