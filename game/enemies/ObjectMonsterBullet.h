#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace game {

/// A boss's straight bullet: flies 100 units along its direction in 100 / speed seconds and
/// ends there; its first trigger contact of any kind shows its hit effect and ends it, hurting
/// only the player (with its own name as the source).
class ObjectMonsterBullet final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterBullet)

    static constexpr float RANGE = 100.0f;
    static constexpr float HIT_EFFECT_SECONDS = 0.5f;

    /// The impact effect shown where the bullet hits.
    engine::Ref<engine::GameObject> m_effect;
    /// The hit sound's clip name.
    std::string m_audio;
    int m_damage = 0;
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Init(int damage, engine::Vector2 direction, float speed);
};

}  // namespace game
