#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFlyBomb;

/// The kamikaze flyer's body: a live player touching it starts the bomber's suicide, once.
class ObjectMonsterFlyBombBody final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFlyBombBody)

    /// The flyer this body belongs to.
    engine::Ref<ObjectMonsterFlyBomb> m_monster;
    /// The suicide has been started.
    bool m_isVision = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void See(const engine::Collider2D& other);
};

}  // namespace game
