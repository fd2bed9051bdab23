#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A scroll view: dragging inside the viewport moves the content rectangle along the enabled
/// axes. The content is kept covering the viewport — pulled back with a spring (Elastic), held
/// at the edge (Clamped) or left free (Unrestricted) — and glides on after a release (inertia).
/// Motion runs on real time. Put a RectMask2D on the viewport to clip the content.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    friend EnumNameTable EnumNamesOf(MovementType) {
        static constexpr EnumName names[] = {{"Unrestricted", MovementType::Unrestricted},
                                             {"Elastic", MovementType::Elastic},
                                             {"Clamped", MovementType::Clamped}};
        return {names};
    }

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    /// The visible window (its own rectangle unless set).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    float elasticity() const { return m_elasticity; }
    float decelerationRate() const { return m_decelerationRate; }
    float scrollSensitivity() const { return m_scrollSensitivity; }

    /// Content speed in units per second.
    Vector2 velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = Vector2::zero(); }
    bool isDragging() const { return m_dragging; }
    /// 0..1 along each axis: 0 left / bottom, 1 right / top (0 when the content fits).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Raised with the normalised position when the content moved.
    UiEvent<Vector2>& onValueChanged() { return m_onValueChanged; }
    /// Moves the content to an anchored position (no checks).
    void SetContentAnchoredPosition(Vector2 position);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;
    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;
    void OnDisable() override;

    /// The content's rectangle and the viewport's, in viewport units.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

private:
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalPointer(const PointerEventData& data, Vector2& local) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    UiEvent<Vector2> m_onValueChanged;

    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    bool m_hasPrevious = false;
};

}  // namespace engine
