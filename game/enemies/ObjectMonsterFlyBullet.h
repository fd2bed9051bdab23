#pragma once

#include <string>

#include "game/enemies/MonsterTimedBullet.h"

namespace game {

/// The gunner flyers' bullet: heard from 100 units, explodes on any trigger it enters (hurting
/// only the player), and vanishes when the helicopter hub clears the bullets.
class ObjectMonsterFlyBullet final : public MonsterTimedBullet {
    ENGINE_COMPONENT(ObjectMonsterFlyBullet)

    void Init(int damage, float bulletSpeed, int direction, bool soundDefault);
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnKillBullet();

protected:
    float HearingDistance() const override { return 100.0f; }
};

}  // namespace game
