/*
 * Scrolls by writing the content's anchored position. The drag handlers place the content relative
 * to where the drag began, and the wheel adds a step. LateUpdate then springs back or glides,
 * measures the velocity during a drag and raises the change event. All of them rely on
 * CalculateOffset, which compares content and view in the viewport's local units and returns the
 * shift that closes a gap at an edge.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Share of an overshoot that stays visible, with the sign of the input. It grows ever more slowly
// and stays below viewSize: in a view of 100, an overshoot of 20 gives about 9.9 and one of 100
// about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::Fields(FieldVisitor& v) {
    v.Field("m_content", m_content);
    v.Field("m_viewport", m_viewport);
    v.Field("m_horizontal", m_horizontal);
    v.Field("m_vertical", m_vertical);
    v.Field("m_movementType", m_movementType);
    v.Field("m_elasticity", m_elasticity);
    v.Field("m_inertia", m_inertia);
    v.Field("m_decelerationRate", m_decelerationRate);
    v.Field("m_scrollSensitivity", m_scrollSensitivity);
    v.Field("m_onValueChanged", m_onValueChanged.persistentCalls());
}

RectTransform* ScrollRect::content() const { return m_content.Get(); }
void ScrollRect::SetContent(RectTransform* content) { m_content = content; }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport = viewport; }

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = viewport();
    RectTransform* c = content();
    if (!view || !c) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Rect r;
    for (int i = 0; i < 4; ++i) {
        // Going through world corners brings the content's scale and rotation into the box.
        Vector2 p = view->transform().InverseTransformPoint(corners[i]);
        r = i == 0 ? Rect::FromMinMax(p, p) : r.Encapsulate(p);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Rect v = ViewBounds();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float size = axis == 0 ? r.width : r.height, viewSize = axis == 0 ? v.width : v.height;
        if (size >= viewSize) continue;
        // The missing size is split by the pivot. Content 60 high in a view of 100 with pivot y 1
        // grows by 40 at the bottom, so its top edge is the one that gets aligned.
        float grow = viewSize - size;
        if (axis == 0)
            r = {r.x - grow * pivot.x, r.y, viewSize, r.height};
        else
            r = {r.x, r.y - grow * pivot.y, r.width, viewSize};
    }
    return r;
}

// Correction needed after the content has moved by delta. With the view at 0 to 100 and content at
// 0 to 300, a move of 20 leaves a gap at the low edge and returns -20; a move of -220 puts the far
// edge at 80 and returns 20. ContentBounds is at least view-sized, so both gaps cannot occur on
// one axis, and the 0.001 tolerance ignores rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    Vector2 min = c.min() + delta, max = c.max() + delta;
    const bool enabled[2] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float minOffset = Axis(v.min(), axis) - Axis(min, axis);
        float maxOffset = Axis(v.max(), axis) - Axis(max, axis);
        if (minOffset < -0.001f)
            Axis(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    // Writing an equal position would still mark the layout dirty.
    if (position != current) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalPointer(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = viewport();
    if (!view) return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, data.eventCamera, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* c = content();
    if (data.button != 0 || !c || !isActiveAndEnabled()) return;
    if (!LocalPointer(data, m_pointerStart)) return;
    m_contentStart = c->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content();
    Vector2 local;
    if (!m_dragging || !c || !LocalPointer(data, local)) return;
    // Counted from the start of the drag and not from the last move, so the rubber band's
    // shortening doesn't add up and the content meets the pointer again on the way back.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The offset has already put the content at the edge; this gives part of the overshoot back.
    // The offset points against the pull, hence the subtraction.
    if (m_movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    if (data.button == 0) m_dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;
    // A view that scrolls along one axis also takes the other wheel direction when that is the
    // stronger one. The y flip comes first, so the borrowed value carries the same sign.
    if (m_vertical && !m_horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (m_horizontal && !m_vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = c->anchoredPosition() + delta * (m_scrollSensitivity * 20.0f);
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!m_dragging && dt > 0.0f && (offset != Vector2::zero() || m_velocity != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring works per axis and even with inertia off, so one axis can return to its
            // edge while the other glides.
            if (m_movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float speed = Axis(m_velocity, axis);
                float at = Axis(position, axis);
                Axis(position, axis) =
                    Mathf::SmoothDamp(at, at + Axis(offset, axis), speed, m_elasticity, Mathf::INFINITY_F, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Axis(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is down to 135 after one second. Below 1 it becomes 0,
                // which ends the glide.
                float speed = Axis(m_velocity, axis) * std::pow(m_decelerationRate, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Axis(m_velocity, axis) = speed;
                Axis(position, axis) += speed * dt;
            } else {
                Axis(m_velocity, axis) = 0.0f;
            }
        }
        if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vector2 now = c->anchoredPosition();
    // Without a previous position the first frame would measure a false jump as speed.
    if (m_dragging && m_inertia && dt > 0.0f && m_hasPrevious) {
        Vector2 fresh = (now - m_previousPosition) / dt;
        // Blending smooths uneven pointer moves: at a dt of 0.02 the fresh speed counts for a
        // fifth.
        m_velocity = Vector2::Lerp(m_velocity, fresh, dt * 10.0f);
    }
    // Comparing positions between frames reports moves from code as well, at most once per frame.
    // A listener that moves the content is reported in the next frame, since now was read before
    // the call.
    if (m_hasPrevious && now != m_previousPosition) m_onValueChanged.Invoke(normalizedPosition());
    m_previousPosition = now;
    m_hasPrevious = true;
}

// Drops the drag and the glide, so neither resumes when the component is enabled again.
void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = Vector2::zero();
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // Room is the distance the content can travel. Content of 300 in a view of 100 has 200, so
        // a low edge 50 below the view's gives 0.25.
        float room = Axis(c.size(), axis) - Axis(v.size(), axis);
        Axis(out, axis) = room > 0.001f ? (Axis(v.min(), axis) - Axis(c.min(), axis)) / room : 0.0f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Rect cb = ContentBounds(), v = ViewBounds();
    Vector2 anchored = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = Axis(cb.size(), axis) - Axis(v.size(), axis);
        if (room <= 0.001f) continue;
        // Reverses normalizedPosition: with a room of 200, 0.25 wants the content's low edge 50
        // below the view's. Values outside 0 to 1 are clamped.
        float wantedMin = Axis(v.min(), axis) - Mathf::Clamp01(Axis(position, axis)) * room;
        Axis(anchored, axis) += wantedMin - Axis(cb.min(), axis);
    }
    // Bypasses SetContentAnchoredPosition, so an axis disabled for dragging can still be set from
    // code.
    c->SetAnchoredPosition(anchored);
}

}  // namespace engine
