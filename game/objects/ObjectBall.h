#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Effector2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// A captive "ball" character, the goal of some levels: calls for help until anything reaches
/// its trigger (which colliders can is the template's layers' choice), then is freed.
class ObjectBall final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBall)

    /// The solid body.
    engine::Ref<engine::BoxCollider2D> m_body;
    /// Its top.
    engine::Ref<engine::BoxCollider2D> m_top;
    /// The effector acting on the top.
    engine::Ref<engine::Effector2D> m_effector;
    /// With "help" and "hit".
    engine::Ref<engine::SkeletonAnimation> m_spine;
    bool m_dead = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
