/*
 * Keeps the object's Transform in step with anchors, pivot, size delta and anchored position, and
 * takes moves made directly on the Transform back into the anchored position. A setter calls Adopt
 * before it changes its field, then writes the result through Apply or ApplyTree. m_writtenLocal
 * holds the position last written, which is how an outside move is recognised. Rectangles are not
 * stored but computed up the parent chain, so a change of anchors, pivot or size has to be passed
 * down to the children.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
    if (m_applied) Adopt();
    // A writer that carries an anchored position sets it, even to the value it has; one that
    // does not leaves the object's own placement in charge.
    const bool writer = dynamic_cast<FieldWriter*>(&v) != nullptr;
    const Vector2 anchored = m_anchoredPosition;
    // NaN marks the field as not given: if the writer leaves it alone, the NaN survives and the
    // old position is put back. Comparing old and new values would miss a writer that sets the
    // same position again.
    if (writer) m_anchoredPosition = {std::nanf(""), std::nanf("")};
    Vector2 before[4] = {m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta};
    v.Field("m_anchorMin", m_anchorMin);
    v.Field("m_anchorMax", m_anchorMax);
    v.Field("m_pivot", m_pivot);
    v.Field("m_anchoredPosition", m_anchoredPosition);
    v.Field("m_sizeDelta", m_sizeDelta);
    bool changed = false;
    if (writer) {
        if (std::isnan(m_anchoredPosition.x) || std::isnan(m_anchoredPosition.y)) {
            m_anchoredPosition = anchored;
        } else {
            m_anchoredSet = true;
            changed = true;
        }
    }
    Vector2 after[4] = {m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta};
    for (int i = 0; i < 4; ++i) changed = changed || before[i] != after[i];
    if (changed) {
        ++s_changes;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Rectangle);
        // Makes Apply treat this as a first placement: it writes the Transform without comparing
        // and, if no anchored position was ever given, derives one from the object's position with
        // the new anchors.
        m_applied = false;
        Apply();
    }
}

void RectTransform::OnEnable() { Apply(); }

RectTransform* RectTransform::parentRectTransform() const {
    Transform* parent = transform().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

// The size delta is added to the span between the anchors. With a parent 200 wide, anchors 0 and 1
// and a size delta of -20 the width is 180, and a pivot of 0.5 puts x at -90.
Rect RectTransform::rect() const {
    Rect p = parentRect();
    Vector2 size{p.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 p.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// The point in the parent's local units from which the anchored position counts, found by going
// from the min to the max anchor by the pivot fraction. For a parent spanning -100 to 100, anchors
// 0 and 1 and pivot 0.25 it is -50.
Vector2 RectTransform::AnchorReference() const {
    Rect p = parentRect();
    Vector2 a{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
              m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

// Must run before anchors or pivot change, because the moved position is converted with the
// AnchorReference of that moment.
void RectTransform::Adopt() const {
    // Someone moved the Transform since we last wrote it: keep that placement.
    if (!m_applied || m_drivenByCanvas) return;
    Vector2 local = transform().localPosition();
    if (local != m_writtenLocal) {
        m_anchoredPosition = local - AnchorReference();
        m_writtenLocal = local;
    }
}

void RectTransform::Apply() {
    if (m_drivenByCanvas) return;
    Adopt();
    Vector3 local = transform().localPosition();
    // Until an anchored position is given, the object's own placement decides it.
    if (!m_applied && !m_anchoredSet) m_anchoredPosition = Vector2(local) - AnchorReference();
    Vector2 target = AnchorReference() + m_anchoredPosition;
    // Only x and y are laid out, so z is carried over. An unchanged position is not written again.
    if (!m_applied || Vector2(local) != target) transform().SetLocalPosition({target.x, target.y, local.z});
    // Read back from the Transform, so that the exact comparison in Adopt doesn't mistake a
    // rounding difference for an outside move.
    m_writtenLocal = transform().localPosition();
    m_applied = true;
}

void RectTransform::ApplyTree() {
    ++s_changes;
    LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Rectangle);
    Apply();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // A child without a RectTransform ends the walk on its branch.
        if (auto* child = t.GetChild(i)->GetComponent<RectTransform>()) child->ApplyTree();
    }
}

Vector2 RectTransform::anchoredPosition() const {
    // A move of the Transform since the last write has to be taken in before the value is
    // returned.
    const_cast<RectTransform*>(this)->Apply();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // The adopted value is overwritten at once, but m_writtenLocal is now current. Without this,
    // Adopt inside Apply would find the outside move and replace the new position with it.
    Adopt();
    m_anchoredPosition = position;
    m_anchoredSet = true;
    // The rectangle keeps its size, so the children's local positions still hold and Apply is
    // enough here.
    LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Position);
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Adopt();
    m_anchorMin = anchor;
    ApplyTree();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Adopt();
    m_anchorMax = anchor;
    ApplyTree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Adopt();
    m_anchorMin = min;
    m_anchorMax = max;
    ApplyTree();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Adopt();
    m_pivot = pivot;
    ApplyTree();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Adopt();
    m_sizeDelta = size;
    ApplyTree();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2{m_sizeDelta.x * m_pivot.x, m_sizeDelta.y * m_pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2{m_sizeDelta.x * (1.0f - m_pivot.x), m_sizeDelta.y * (1.0f - m_pivot.y)};
}

// Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5 and
// position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// offsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 delta = offset - offsetMin();
    Adopt();
    m_anchoredSet = true;
    m_sizeDelta -= delta;
    m_anchoredPosition += Vector2{delta.x * (1.0f - m_pivot.x), delta.y * (1.0f - m_pivot.y)};
    ApplyTree();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 delta = offset - offsetMax();
    Adopt();
    m_anchoredSet = true;
    m_sizeDelta += delta;
    m_anchoredPosition += Vector2{delta.x * m_pivot.x, delta.y * m_pivot.y};
    ApplyTree();
}

// Solves rect() for the size delta: a width of 150 in a parent 200 wide with anchors 0 and 1 needs
// -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = parentRect();
    Adopt();
    if (axis == Axis::Horizontal)
        m_sizeDelta.x = size - p.width * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = size - p.height * (m_anchorMax.y - m_anchorMin.y);
    ApplyTree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Adopt();
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromMax = edge == Edge::Right || edge == Edge::Top;
    const int axis = horizontal ? 0 : 1;
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    const float anchor = fromMax ? 1.0f : 0.0f;
    const float pivot = axis == 0 ? m_pivot.x : m_pivot.y;
    // Distance of the pivot from the chosen edge, negative when measured back from the right or
    // top. Right edge, inset 10, size 50 and pivot 0.5 give -10 - 25 = -35.
    const float position = fromMax ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    // Repeating the same placement must not mark the layout dirty or raise the change counter, as
    // ApplyTree would.
    if (at(m_anchorMin) == anchor && at(m_anchorMax) == anchor && at(m_sizeDelta) == size &&
        at(m_anchoredPosition) == position) {
        Apply();
        return;
    }
    m_anchoredSet = true;
    at(m_anchorMin) = anchor;
    at(m_anchorMax) = anchor;
    at(m_sizeDelta) = size;
    at(m_anchoredPosition) = position;
    ApplyTree();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const_cast<RectTransform*>(this)->Apply();
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
