#pragma once

#include <string>

#include "game/enemies/MonsterTimedBullet.h"

namespace game {

/// The stick fighter's, fire monster's and path flyer's bullet: explodes on ground, walls and boxes and
/// when the player's shot meets it (hurting no one).
class ObjectMonsterFireBullet final : public MonsterTimedBullet {
    ENGINE_COMPONENT(ObjectMonsterFireBullet)

    /// bulletType is accepted for the firers' sake; the picture keeps its template's animation.
    void Init(int damage, float bulletSpeed, int direction, const std::string& bulletType, bool soundDefault);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
