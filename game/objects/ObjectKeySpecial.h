#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace game {

/// A treasure key lying in the level: the player's touch adds one to the level's treasure keys.
class ObjectKeySpecial final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectKeySpecial)

    bool m_stop = false;
    engine::Vector3 m_baseScale = engine::Vector3::one();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Take(engine::Collider2D& other);
};

}  // namespace game
