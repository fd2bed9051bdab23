/*
 * Holds per-element layout overrides that LayoutUtility reads while the component is active and
 * enabled. The setters store values unchecked and then mark the layout dirty, even when nothing
 * differs.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

/// Overrides the sizes a layout group reads from an element (-1: not overridden), or takes the
/// element out of its parent's layout.
class LayoutElement final : public Component {
    ENGINE_COMPONENT(LayoutElement)

    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) {
        m_ignoreLayout = ignore;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    float minWidth() const { return m_minWidth; }
    float minHeight() const { return m_minHeight; }
    float preferredWidth() const { return m_preferredWidth; }
    float preferredHeight() const { return m_preferredHeight; }
    float flexibleWidth() const { return m_flexibleWidth; }
    float flexibleHeight() const { return m_flexibleHeight; }
    // Both axes are written, so pass the current value, or -1, for the one to leave alone. Zero is
    // a real override: it hides the minimum of a layout group on the same object.
    void SetMinSize(float width, float height) {
        m_minWidth = width;
        m_minHeight = height;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    // LayoutUtility raises a preferred size below the minimum: preferred 30 with minimum 50 is
    // read as 50.
    void SetPreferredSize(float width, float height) {
        m_preferredWidth = width;
        m_preferredHeight = height;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    // A negative value is read as 0.
    void SetFlexibleSize(float width, float height) {
        m_flexibleWidth = width;
        m_flexibleHeight = height;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }

    void Fields(FieldVisitor& v) override;

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
};

}  // namespace engine
