#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class ObjectMonsterFly2;

/// The chasing flyer's detection range: a live player entering it switches the range off and
/// starts the chase; the range comes back on when the chase gives up.
class ObjectMonsterFly2Range final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFly2Range)

    /// The flyer this range belongs to (told when the player comes and goes).
    engine::Ref<ObjectMonsterFly2> _monster;
    engine::Ref<engine::Collider2D> m_collider;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
