#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Sizes a ground piece in the editor: the drawn size, and a collider half a unit lower.
class ObjectTileGround final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTileGround)

    /// Width of the ground (units).
    float m_width = 1.0f;
    /// Height of the ground (units; its box is half a unit lower).
    float m_height = 1.0f;
    /// The ground's picture, sized to it.
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    /// The ground's box, sized to it.
    engine::Ref<engine::BoxCollider2D> m_boxCollider;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void UpdateTileGround();
};

}  // namespace game
