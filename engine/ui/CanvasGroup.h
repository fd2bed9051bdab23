#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

/// Fades and switches a whole UI subtree: its alpha multiplies every element under it, it can
/// make the controls under it not interactable, and it can let pointer hits fall through the
/// elements under it (blocksRaycasts off). Groups multiply down the tree unless one ignores
/// its parents.
class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup)

    float alpha() const { return m_alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) {
        m_interactable = interactable;
        ++s_changes;
    }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    void Fields(FieldVisitor& v) override;

    /// Counts settings set on any canvas group: equal values mean none was in between.
    static uint64_t changes() { return s_changes; }

private:
    static inline uint64_t s_changes = 0;

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
