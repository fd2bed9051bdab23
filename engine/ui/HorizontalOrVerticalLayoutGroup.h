#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays children out in a row (horizontal) or a column (vertical) with spacing. With "control
/// size" on an axis the group sets the children's sizes from their min / preferred / flexible
/// sizes; off, they keep their own. "Force expand" shares spare room out along an axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) {
        m_spacing = spacing;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    bool childControlWidth() const { return m_childControlWidth; }
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControl(bool width, bool height) {
        m_childControlWidth = width;
        m_childControlHeight = height;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        m_childForceExpandWidth = width;
        m_childForceExpandHeight = height;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    bool reverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool reverse) {
        m_reverseArrangement = reverse;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }

    void SetLayout() override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override;
    void Fields(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    float Total(int axis, bool preferred) const;
    void LayoutAlong(int axis);
    void LayoutAcross(int axis);

    bool m_vertical;
    float m_spacing = 0.0f;
    bool m_childControlWidth = false;
    bool m_childControlHeight = false;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_reverseArrangement = false;
};

}  // namespace engine
