/*
 * Resizes a rectangle to its content's minimum or preferred size, one axis at a time. Width goes
 * first, so the height is asked for with the new width already set.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v.Field("m_horizontalFit", m_horizontalFit);
    v.Field("m_verticalFit", m_verticalFit);
}

void ContentSizeFitter::SetLayout() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const FitMode fits[2] = {m_horizontalFit, m_verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        float size = fits[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                    : LayoutUtility::GetPreferredSize(*rect, axis);
        Rect r = rect->rect();
        // An axis that already has the wanted size is not written, so a settled layout causes no
        // further resizing.
        if ((axis == 0 ? r.width : r.height) == size) continue;
        rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                        size);
    }
}

}  // namespace engine
