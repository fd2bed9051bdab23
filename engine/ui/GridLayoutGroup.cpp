/*
 * Places children in equal cells and reports how much room the grid wants. CellCounts turns the
 * constraint and the current rectangle into columns and rows; SetLayout trims these to the number
 * of children, aligns the block and positions each child by its index. PreferredSize and MinSize
 * use the same cell arithmetic, and the flexible height depends on the rectangle's current width,
 * so the width has to be settled before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less returns a unchanged instead of dividing.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("m_cellSize", m_cellSize);
    v.Field("m_spacing", m_spacing);
    v.Field("m_startCorner", m_startCorner);
    v.Field("m_startAxis", m_startAxis);
    v.Field("m_constraint", m_constraint);
    v.Field("m_constraintCount", m_constraintCount);
    // Clamped after the visit, so whatever value the visitor leaves in the field, the count is at
    // least 1.
    m_constraintCount = std::max(m_constraintCount, 1);
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    m_constraint = constraint;
    m_constraintCount = std::max(count, 1);
    LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = CeilDiv(n, columns);
        return;
    }
    if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = CeilDiv(n, rows);
        return;
    }
    // The last cell needs no gap after it, so one gap is added to the space first: 320 units with
    // cells of 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps float rounding from losing a
    // cell that fits exactly.
    auto fit = [](float space, float cell, float gap) {
        // A cell and gap that sum to zero or less would break the division, so the count is just
        // made very large; SetLayout clamps it to the children.
        if (cell + gap <= 0.0f) return 1 << 20;
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    columns = fit(RectSize(0) - static_cast<float>(PaddingTotal(0)), m_cellSize.x, m_spacing.x);
    rows = fit(RectSize(1) - static_cast<float>(PaddingTotal(1)), m_cellSize.y, m_spacing.y);
}

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which holds only when there is a child.
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    int perMainAxis, actualX, actualY;
    if (m_startAxis == Axis::Horizontal) {
        perMainAxis = std::max(columns, 1);
        actualX = std::clamp(columns, 1, n);
        // Rows beyond those the children fill are dropped, so alignment works on the occupied
        // block: 5 children at 3 per row use at most 2 rows.
        actualY = std::clamp(rows, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = std::max(rows, 1);
        actualY = std::clamp(rows, 1, n);
        actualX = std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    }
    // One gap fewer than cells: 3 columns of 100 with gaps of 10 need 320.
    Vector2 required{actualX * m_cellSize.x + (actualX - 1) * m_spacing.x,
                     actualY * m_cellSize.y + (actualY - 1) * m_spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    int corner = static_cast<int>(m_startCorner);
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands at column 2, row 1 when filling rows, and at column 1,
        // row 2 when filling columns.
        int x = m_startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Relies on the numeric values of Corner: odd ones are the right corners, and 2 and 3 the
        // lower ones. Mirroring 3 columns sends column 0 to 2.
        if (corner % 2 == 1) x = actualX - 1 - x;
        if (corner / 2 == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (m_cellSize.x + m_spacing.x) * x,
                          m_cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (m_cellSize.y + m_spacing.y) * y,
                          m_cellSize.y);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    if (axis == 0) {
        if (m_constraint == Constraint::FixedColumnCount)
            columns = m_constraintCount;
        else if (m_constraint == Constraint::FixedRowCount)
            columns = CeilDiv(n, m_constraintCount);
        else
            columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        return static_cast<float>(PaddingTotal(0)) + (m_cellSize.x + m_spacing.x) * columns - m_spacing.x;
    }
    if (m_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(n, m_constraintCount);
    else if (m_constraint == Constraint::FixedRowCount)
        rows = m_constraintCount;
    else {
        // Only the column count matters here: 7 children at 3 across need 3 rows, however many the
        // present height would hold.
        int across = 1, down = 1;
        CellCounts(n, across, down);
        rows = std::max(1, CeilDiv(n, across));
    }
    return static_cast<float>(PaddingTotal(1)) + (m_cellSize.y + m_spacing.y) * rows - m_spacing.y;
}

float GridLayoutGroup::MinSize(int axis) const {
    // A flexible grid can shrink to a single column, so its least width is one cell plus padding.
    if (axis == 0 && m_constraint == Constraint::Flexible) return static_cast<float>(PaddingTotal(0)) + m_cellSize.x;
    return PreferredSize(axis);
}

}  // namespace engine
