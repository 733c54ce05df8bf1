#pragma once

#include "engine/ui/layout/LayoutGroup.h"

// Puts its children in cells of one size, row by row from the top left. A last row that is short follows the alignment.
// With a number of rows set, it fills column by column instead, and grows sideways. One that follows the reading
// direction starts each row at the right where lines read from the right, as a row does.
class GridLayout : public LayoutGroup {
    DESCRIBED(GridLayout, LayoutGroup)

public:
    Vector2 CellSize() const { return m_cell; }
    void SetCellSize(Vector2 size) { Change(m_cell, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Change(m_spacing, spacing); }
    // With none set, as many as fit the width.
    int Columns() const;
    void SetColumns(int columns) { Change(m_columns, columns); }

protected:
    Vector2 Measure(const Items& items) const override;
    void Arrange(const Items& items, const Rect& area) override;

private:
    // Columns and rows.
    Vector2Int Shape(int count) const;

    Vector2 m_cell{100};
    Vector2 m_spacing{0};
    int m_columns = 0;
    int m_rows = 0;
    bool m_followsReading = false;
};
