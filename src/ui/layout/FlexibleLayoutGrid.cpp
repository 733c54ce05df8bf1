/*
 * Works out a grid from the number of children, then fills it row by row from the top left.
 */
#include "ui/layout/FlexibleLayoutGrid.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(FlexibleLayoutGrid) {
    FIELDS(gridType, spacing);
}

void FlexibleLayoutGrid::Arrange(const Items& items, const Rect& area) {
    const int count = GetTransform()->ChildCount();
    if (count == 0) {
        return;
    }
    // Five children give a side of 3 and a need of 2: Uniform makes 3 by 3, Width 3 columns and 2
    // rows, Height 2 columns and 3 rows.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    const int needed = (count + side - 1) / side;
    columms = gridType == FitType::Height ? needed : side;
    rows = gridType == FitType::Width ? needed : side;
    const Vector2 cells(columms, rows);
    // There is one gap fewer than there are cells.
    cellSize = (Vector2(area.width, area.height) - spacing * (cells - 1.0f)) / cells;

    for (int index = 0; index < std::ssize(items); ++index) {
        const Vector2 offset = (cellSize + spacing) * Vector2(index % columms, index / columms);
        Resize(*items[index], 0, cellSize.x);
        Resize(*items[index], 1, cellSize.y);
        // The y axis points up, so rows are counted down from the top edge.
        Place(*items[index], {area.x + offset.x, area.y + area.height - offset.y - cellSize.y});
    }
}
