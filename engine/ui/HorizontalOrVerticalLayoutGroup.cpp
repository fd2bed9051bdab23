/*
 * Arranges children in a single row or column, as m_vertical says, and measures the room they
 * need. ChildSizes is the common source: it gives a minimum, preferred and flexible size per child
 * and axis, which Total combines for measuring and the two layout passes turn into positions.
 * LayoutAlong shares the length of the line among the children, while LayoutAcross fits each child
 * to the line's thickness on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("m_spacing", m_spacing);
    v.Field("m_childControlWidth", m_childControlWidth);
    v.Field("m_childControlHeight", m_childControlHeight);
    v.Field("m_childForceExpandWidth", m_childForceExpandWidth);
    v.Field("m_childForceExpandHeight", m_childForceExpandHeight);
    v.Field("m_reverseArrangement", m_reverseArrangement);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
    bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    bool expand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    Sizes s;
    if (control) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        // Preferred is never below the minimum; the clamp in LayoutAcross and the interpolation in
        // LayoutAlong depend on that order.
        s.preferred = std::max(s.min, LayoutUtility::GetPreferredSize(child, axis));
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled counts with its present rectangle, as both minimum
        // and preferred, so it is never squeezed in the sums.
        Rect r = child.rect();
        s.min = s.preferred = axis == 0 ? r.width : r.height;
    }
    // Forced expansion gives a child at least one share of the surplus, even if it asks for none;
    // a larger flexible size is kept.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    std::vector<RectTransform*> children = LayoutChildren();
    // True for width in a row and for height in a column. Along the line sizes add up; across it
    // the largest child decides.
    bool along = (axis == 1) == m_vertical;
    float total = 0.0f;
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        float v = preferred ? s.preferred : s.min;
        total = along ? total + v : std::max(total, v);
    }
    if (along && children.size() > 1) total += m_spacing * static_cast<float>(children.size() - 1);
    return total + static_cast<float>(PaddingTotal(axis));
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return Total(axis, true); }
float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return Total(axis, false); }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    int along = m_vertical ? 1 : 0;
    LayoutAcross(1 - along);
    LayoutAlong(along);
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    // Only the order along the line is reversed; across it each child is placed independently, so
    // order has no effect there.
    if (m_reverseArrangement) std::reverse(children.begin(), children.end());
    bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    float available = RectSize(axis) - static_cast<float>(PaddingTotal(axis));
    std::vector<Sizes> sizes;
    float totalMin = 0.0f, totalPreferred = 0.0f, totalFlexible = 0.0f;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, axis));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }
    float gaps = children.size() > 1 ? m_spacing * static_cast<float>(children.size() - 1) : 0.0f;
    totalMin += gaps;
    totalPreferred += gaps;
    float position = static_cast<float>(PaddingStart(axis));
    float flexibleShare = 0.0f;
    float surplus = available - totalPreferred;
    // With 400 available, 300 preferred and flexible sizes totalling 2, each flexible unit
    // receives 50. If nothing is flexible, the children keep their preferred sizes and the whole
    // line is aligned instead.
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f)
            position = StartOffset(axis, totalPreferred);
        else
            flexibleShare = surplus / totalFlexible;
    }
    float minToPreferred = 0.0f;
    // When space is short, children shrink together: 250 available between a minimum of 200 and a
    // preferred 300 gives 0.5, halfway for each child. Below the total minimum the factor stays 0
    // and the line overflows. The test avoids dividing by zero when the totals are equal.
    if (totalMin != totalPreferred)
        minToPreferred = std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        const Sizes& s = sizes[i];
        float size = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*children[i], axis, position, size);
        } else {
            // An uncontrolled child keeps its size and is only moved within its slot: a slot of
            // 150, an own size of 100 and an alignment of 0.5 shift it by 25.
            Rect r = children[i]->rect();
            float own = axis == 0 ? r.width : r.height;
            SetChildAlongAxis(*children[i], axis, position + (size - own) * AlignmentOnAxis(axis));
        }
        // Advances by the slot rather than the child's own size, so space granted to an
        // uncontrolled child stays around it.
        position += size + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutAcross(int axis) {
    bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    float available = RectSize(axis) - static_cast<float>(PaddingTotal(axis));
    for (RectTransform* child : LayoutChildren()) {
        Sizes s = ChildSizes(*child, axis);
        // With a minimum of 50 and a preferred 120, 200 available gives 120, or the full 200 if
        // the child is flexible; 30 available still gives 50. The upper bound cannot fall below
        // the minimum, as std::clamp requires.
        float required = std::clamp(available, s.min, s.flexible > 0.0f ? std::max(available, s.min) : s.preferred);
        float start = StartOffset(axis, required);
        if (control) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            Rect r = child->rect();
            float own = axis == 0 ? r.width : r.height;
            SetChildAlongAxis(*child, axis, start + (required - own) * AlignmentOnAxis(axis));
        }
    }
}

}  // namespace engine
