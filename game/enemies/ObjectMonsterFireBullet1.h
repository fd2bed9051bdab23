#pragma once

#include <string>

#include "game/enemies/MonsterTimedBullet.h"

namespace game {

/// The bomb flyer's bullet: explodes also on wooden platforms; the player's shots pass through it,
/// and it hurts the player by touch or by trigger alike.
class ObjectMonsterFireBullet1 final : public MonsterTimedBullet {
    ENGINE_COMPONENT(ObjectMonsterFireBullet1)

    /// bulletType is accepted for the firers' sake; the picture keeps its template's animation.
    void Init(int damage, float bulletSpeed, int direction, const std::string& bulletType, bool soundDefault);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    bool IsTerrain(const std::string& tag) const override;
};

}  // namespace game
