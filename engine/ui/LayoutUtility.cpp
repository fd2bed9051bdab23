/*
 * Answers what size an element asks of layout, trying sources in order and stopping at the first
 * that has an answer. Disabled layout elements, groups and graphics count as absent. Asking a
 * group can lead back here for its children, so a query may walk down a subtree.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const LayoutElement* ElementOf(const RectTransform& rect) {
    auto* e = rect.GetComponent<LayoutElement>();
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& rect) {
    auto* g = rect.GetComponent<LayoutGroup>();
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

}  // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = ElementOf(rect);
    return e && e->ignoreLayout();
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->minWidth() : e->minHeight();
        // Zero counts as an override; only a negative value falls through to the group.
        if (v >= 0.0f) return v;
    }
    if (const LayoutGroup* g = GroupOf(rect)) return g->MinSize(axis);
    return 0.0f;
}

// The minimum is worked out first and is a floor for every source: an override of 30 with a
// minimum of 50 gives 50.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        if (v >= 0.0f) return std::max(v, min);
    }
    if (const LayoutGroup* g = GroupOf(rect)) return std::max(g->PreferredSize(axis), min);
    float natural = 0.0f;
    // Reached only without an override or a group, so a group's own background image does not
    // affect its size. Of several graphics the largest counts, separately per axis.
    for (Graphic* graphic : rect.gameObject().GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) continue;
        natural = std::max(natural, axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight());
    }
    return std::max(natural, min);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
        if (v >= 0.0f) return v;
    }
    // Groups are not asked here: without an override an element has no flexible size.
    return 0.0f;
}

}  // namespace engine
