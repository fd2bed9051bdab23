#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

/// The rectangle of a UI element, placed against its parent's rectangle: anchors (fractions of
/// the parent's rectangle, min and max corner), a pivot (fraction of its own rectangle), the
/// anchored position (pivot relative to the anchors) and the size delta (size beyond the
/// distance between the anchors). It drives its object's Transform: the local position follows
/// the anchored position and the parent's size. Moving the Transform directly moves the
/// anchored position with it; until an anchored position is given (in code or data), the
/// object's own position sets it. Sits beside the Transform on UI objects.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    /// Sets both anchors.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    /// Position of the pivot relative to the anchor point, in parent units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size);
    /// Lower-left corner relative to the lower-left anchor, and the same for upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    /// The rectangle in local units, its origin at the pivot.
    Rect rect() const;
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge and places the rectangle `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// World corners: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 corners[4]) const;
    /// The parent's rectangle (zero when the parent is not a UI element).
    Rect parentRect() const;
    /// The parent's RectTransform, or nullptr.
    RectTransform* parentRectTransform() const;

    /// Brings the Transform up to date with the anchored position and the parent's size.
    void Apply();
    /// Apply on this element and everything under it.
    void ApplyTree();
    /// Set by a root canvas that places this rectangle itself.
    void SetDrivenByCanvas(bool driven) { m_drivenByCanvas = driven; }
    /// Counts rectangle changes of any element (anchors, pivot, size): equal values mean none
    /// was set in between.
    static uint64_t changes() { return s_changes; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;

private:
    static inline uint64_t s_changes = 0;

    Vector2 AnchorReference() const;
    void Adopt() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    mutable Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable bool m_applied = false;
    bool m_anchoredSet = false;
    mutable Vector2 m_writtenLocal;
    bool m_drivenByCanvas = false;
};

}  // namespace engine
