/*
 * Stores a canvas group's settings, counts each change in a counter shared by all groups, and
 * marks the UI frame dirty for those set here.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
    ++s_changes;  // a writer may set any of them
    v.Field("m_alpha", m_alpha);
    v.Field("m_interactable", m_interactable);
    v.Field("m_blocksRaycasts", m_blocksRaycasts);
    v.Field("m_ignoreParentGroups", m_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    float clamped = Mathf::Clamp01(alpha);
    // Compared after clamping, so setting 1.5 on a group already at 1 counts and marks nothing.
    if (clamped == m_alpha) return;
    m_alpha = clamped;
    ++s_changes;
    UiFrame::MarkDirty(*this);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    m_blocksRaycasts = blocks;
    ++s_changes;
    UiFrame::MarkDirty(*this);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    m_ignoreParentGroups = ignore;
    ++s_changes;
    UiFrame::MarkDirty(*this);
}

}  // namespace engine
