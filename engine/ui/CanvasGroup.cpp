#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("m_alpha", m_alpha);
    v.Field("m_interactable", m_interactable);
    v.Field("m_blocksRaycasts", m_blocksRaycasts);
    v.Field("m_ignoreParentGroups", m_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }

}  // namespace engine
