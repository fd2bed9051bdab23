#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A spike bed. Its two halves (`ObjectFlaxChild`) hurt the player on every entry, and each
/// half's area effector pushes him off toward its own side: the left half to the left, the
/// right half to the right.
class ObjectFlax final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectFlax)

    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// Width of the bed; ResizeWidth fits the halves and the picture to it.
    float m_width = 5.0f;
    /// Force of the push-off; UpdateForce gives it to both halves' effectors.
    int m_forceMagnitude = 10000;
    /// The halves' trigger boxes, each on an object with its area effector.
    engine::Ref<engine::BoxCollider2D> m_left;
    /// The right half's push zone.
    engine::Ref<engine::BoxCollider2D> m_right;
    /// The spikes' picture.
    engine::Ref<engine::SpriteRenderer> m_item;

    void Fields(engine::FieldVisitor& v) override;
    int GetDamage() const { return m_healthReduce; }

    /// Level-editor operations (nothing calls them in play): each half becomes `m_width`/2 wide
    /// and centred at ∓`m_width`/4, the picture `m_width` wide.
    void ResizeWidth();
    /// Both halves' effectors push with `m_forceMagnitude`.
    void UpdateForce();
};

}  // namespace game
