/*
 * Launches through MonsterTimedBullet, adds the wood tag to its terrain test, and sorts trigger
 * contacts by tag into a hit on the player or a plain explosion.
 */
#include "game/enemies/ObjectMonsterFireBullet1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterFireBullet1::Init(int damage, float bulletSpeed, int direction, const std::string& /*bulletType*/,
                                    bool soundDefault) {
    Launch(damage, bulletSpeed, direction, soundDefault);
}

bool ObjectMonsterFireBullet1::IsTerrain(const std::string& tag) const {
    return tag == GameConstant::TAG_WOOD || MonsterTimedBullet::IsTerrain(tag);
}

void ObjectMonsterFireBullet1::OnTriggerEnter2D(engine::Collider2D& other) {
    // A bullet that is already dead must neither hurt the player nor start its destruction again.
    if (m_dead) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) {
        HitPlayer();
    } else if (IsTerrain(tag)) {
        StartDestroy();
    }
}

}  // namespace game
