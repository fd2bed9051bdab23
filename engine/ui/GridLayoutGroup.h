/*
 * Declares a grid whose cells all take m_cellSize, so the children's own sizes do not shape it.
 * The setters store a value and mark the layout dirty with Change::Settings, while placing the
 * children is left to SetLayout. PreferredSize and MinSize answer for one axis at a time, 0 for
 * width and 1 for height.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays children out in a grid of equal cells, filling rows (or columns) from a start corner.
/// The number of columns follows the width (Flexible) or is fixed, or the number of rows is.
class GridLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)

    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    // A friend defined inside the class, so argument-dependent lookup finds it from a Corner value
    // without naming the class. A new corner needs an entry in this table too.
    friend EnumNameTable EnumNamesOf(Corner) {
        static constexpr EnumName names[] = {{"UpperLeft", Corner::UpperLeft},
                                             {"UpperRight", Corner::UpperRight},
                                             {"LowerLeft", Corner::LowerLeft},
                                             {"LowerRight", Corner::LowerRight}};
        return {names};
    }
    enum class Axis { Horizontal = 0, Vertical = 1 };
    friend EnumNameTable EnumNamesOf(Axis) {
        static constexpr EnumName names[] = {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}};
        return {names};
    }
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    friend EnumNameTable EnumNamesOf(Constraint) {
        static constexpr EnumName names[] = {{"Flexible", Constraint::Flexible},
                                             {"FixedColumnCount", Constraint::FixedColumnCount},
                                             {"FixedRowCount", Constraint::FixedRowCount}};
        return {names};
    }

    Vector2 cellSize() const { return m_cellSize; }
    // Marks the layout dirty even when the size is unchanged, so callers that set it repeatedly
    // should compare first.
    void SetCellSize(Vector2 size) {
        m_cellSize = size;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) {
        m_spacing = spacing;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) {
        m_startCorner = corner;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    Axis startAxis() const { return m_startAxis; }
    // Chooses which index runs fastest: Horizontal fills a row before starting the next, Vertical
    // fills a column first.
    void SetStartAxis(Axis axis) {
        m_startAxis = axis;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }
    Constraint constraint() const { return m_constraint; }
    // Takes the mode and its count together; a count below 1 is stored as 1.
    void SetConstraint(Constraint constraint, int count);
    int constraintCount() const { return m_constraintCount; }

    void SetLayout() override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override;
    void Fields(FieldVisitor& v) override;

private:
    /// Cells across and down for n children in the current rectangle.
    void CellCounts(int n, int& columns, int& rows) const;

    // Width in x and height in y, given to every child that is laid out.
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    // Columns or rows depending on m_constraint, and not read when that is Flexible. Kept at 1 or
    // more by SetConstraint and Fields, since it serves as a divisor.
    int m_constraintCount = 2;
};

}  // namespace engine
