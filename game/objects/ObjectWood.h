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

    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    float m_width = 1.0f;
    float m_height = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void UpdateDrawSize();
};

}  // namespace game
