/*
 * Lays children out in equal cells. Shape turns the item count into columns and rows, Measure
 * turns that into the size the group asks for, and Arrange then sizes and places each item. A set
 * number of rows takes precedence over the columns, whether set or derived from the width.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LineLayout.h"

namespace {

constexpr float RoundingSlack = 0.01f;

} // namespace

DESCRIBE(GridLayout) {
    FIELDS(m_cell, m_spacing, m_columns, m_rows, m_followsReading);
}

int GridLayout::Columns() const {
    if (m_columns > 0) {
        return m_columns;
    }
    // Three cells have only two gaps, so one spacing is added: 320 wide with cells of 100 and gaps
    // of 10 gives 330.01 / 110, three columns. The slack saves a column when rounding leaves the
    // width a hair short.
    const float room = GetRect()->Width() - Padding().Total().x + m_spacing.x + RoundingSlack;
    // At least one column, however narrow the group, which also keeps Shape from dividing by zero.
    return std::max(1, Math::FloorToInt(room / (m_cell.x + m_spacing.x)));
}

Vector2Int GridLayout::Shape(int count) const {
    if (m_rows > 0) {
        // Rounds up: 7 items in 3 rows need (7 + 2) / 3 = 3 columns.
        return {(count + m_rows - 1) / m_rows, std::min(count, m_rows)};
    }
    const int columns = Columns();
    return {std::min(count, columns), (count + columns - 1) / columns};
}

Vector2 GridLayout::Measure(const Items& items) const {
    const int count = int(items.size());
    if (count == 0) {
        return Vector2(0);
    }
    return Vector2(Shape(count)) * (m_cell + m_spacing) - m_spacing;
}

void GridLayout::Arrange(const Items& items, const Rect& area) {
    const Vector2 alignment = Alignment().Fraction();
    const Vector2 origin = area.PointAt(alignment);
    const Vector2 step = m_cell + m_spacing;
    const float top = origin.y + Measure(items).y * (1 - alignment.y);
    const int count = int(items.size());
    // Zero for an empty group, but then the loop that divides by it never runs.
    const int columns = Shape(count).x;
    const bool byColumns = m_rows > 0;
    const bool fromRight = m_followsReading && RowLayout::IsRightToLeft();

    for (int i = 0; i < count; ++i) {
        const int row = byColumns ? i % m_rows : i / columns;
        // With 7 items in 3 columns the last row holds 7 - 6 = 1 cell and is aligned by that width
        // alone. When filling by columns, each row is aligned as if full.
        const int cellsAcross = byColumns ? columns : std::min(columns, count - row * columns);
        const int read = byColumns ? i / m_rows : i % columns;
        // In a row of three cells read from the right, the first item takes column 2.
        const int column = fromRight ? cellsAcross - 1 - read : read;
        const float rowWidth = float(cellsAcross) * step.x - m_spacing.x;
        const float left = origin.x - rowWidth * alignment.x;
        Resize(*items[i], 0, m_cell.x);
        Resize(*items[i], 1, m_cell.y);
        Place(*items[i], {left + float(column) * step.x, top - float(row) * step.y - m_cell.y});
    }
}
