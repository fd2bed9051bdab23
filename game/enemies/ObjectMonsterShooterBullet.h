#pragma once

#include "engine/core/Vector2.h"
#include "game/enemies/MonsterStraightBullet.h"

namespace game {

/// The turrets' bullet: a straight monster bullet heard up to 100 units away, removed at once
/// by the helicopter hub's kill-bullet event. Its life counts from its first frame, so missed
/// shots do not pile up.
class ObjectMonsterShooterBullet final : public MonsterStraightBullet {
    ENGINE_COMPONENT(ObjectMonsterShooterBullet)

    static constexpr float HEARING_DISTANCE = 100.0f;

    ObjectMonsterShooterBullet() : MonsterStraightBullet(HEARING_DISTANCE, false) {}

    void Start() override;
    void OnDestroy() override;

    void Init(int damage, engine::Vector2 direction, float speed);
    void StartDestroy();
    void OnKillBullet();

private:
    bool m_subscribed = false;
};

}  // namespace game
