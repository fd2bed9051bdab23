#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;

/// Base of the layout groups: while enabled, it places its active children (those not
/// ignoring layout) inside its rectangle less the padding, every frame before drawing.
/// Switched off, it leaves them where they were. Axis 0 is horizontal, 1 vertical; positions
/// run from the left and from the top.
class LayoutGroup : public Component {
public:
    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset padding) {
        m_padding = padding;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    /// Where the children sit when they do not fill the rectangle.
    TextAlignment childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAlignment alignment) {
        m_childAlignment = alignment;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }

    /// Places the children.
    virtual void SetLayout() = 0;
    /// The size the group wants along an axis, and the least it needs.
    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }

    /// The children it lays out, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    void Fields(FieldVisitor& v) override;

protected:
    /// Places a child `position` from the left (axis 0) or top (axis 1) edge with a size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    /// The same, keeping the child's own size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    /// 0, 0.5 or 1 by the alignment along an axis.
    float AlignmentOnAxis(int axis) const;
    /// Where content of `required` size starts along an axis.
    float StartOffset(int axis, float required) const;
    float RectSize(int axis) const;
    int PaddingStart(int axis) const { return axis == 0 ? m_padding.left : m_padding.top; }
    int PaddingTotal(int axis) const { return axis == 0 ? m_padding.horizontal() : m_padding.vertical(); }

private:
    RectOffset m_padding;
    TextAlignment m_childAlignment = TextAlignment::UpperLeft;
};

}  // namespace engine
