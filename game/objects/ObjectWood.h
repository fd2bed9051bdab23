#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Sizes a wooden platform in the editor: drawn size and collider alike.
class ObjectWood final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectWood)

    /// The plank's picture, sized to it.
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    /// The plank's box, sized to it.
    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    /// Width of the plank (units).
    float m_width = 1.0f;
    /// Height of the plank (units).
    float m_height = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void UpdateDrawSize();
};

}  // namespace game
