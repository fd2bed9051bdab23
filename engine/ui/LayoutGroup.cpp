/*
 * Shared arithmetic for layout groups: which children take part, where content starts inside the
 * padding, and how a child is placed from the left or top edge. Derived groups supply the sizes
 * and the order of placement.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Field("m_padding", m_padding);
    v.Field("m_childAlignment", m_childAlignment);
}

// Built anew on each call, in sibling order. Only direct children count, and those without a
// RectTransform are left out.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (!child->gameObject().activeInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::RectSize(int axis) const {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return 0.0f;
    Rect r = rect->rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    // Reads the alignment as a cell of a three-column grid: value 5 is column 2 and row 1, giving
    // 1 across and 0.5 down.
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    float available = RectSize(axis) - static_cast<float>(PaddingTotal(axis));
    // With width 200, padding 10 on both sides, required 100 and centred, this is 10 + (180 - 100)
    // * 0.5 = 50. Content larger than the room makes the difference negative, so centred content
    // overflows both sides equally.
    return static_cast<float>(PaddingStart(axis)) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
    Rect r = child.rect();
    SetChildAlongAxis(child, axis, position, axis == 0 ? r.width : r.height);
}

}  // namespace engine
