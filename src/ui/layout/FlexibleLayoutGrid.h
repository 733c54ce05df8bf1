#pragma once

#include "engine/reflect/Enum.h"
#include "engine/ui/layout/LayoutGroup.h"

// Divides its rectangle among its children, in a grid that is as near to a square as it can be.
class FlexibleLayoutGrid : public LayoutGroup {
    DESCRIBED(FlexibleLayoutGrid, LayoutGroup)

public:
    // Width drops the rows that would stay empty, and Height the columns.
    enum class FitType { Uniform, Width, Height };
    friend ENUM_NAMES(FitType, Uniform, Width, Height);

private:
    void Arrange(const Items& items, const Rect& area) override;

    FitType gridType = FitType::Uniform;
    Vector2 spacing{0};
    // What the last arrangement found.
    int rows = 0;
    int columms = 0;
    Vector2 cellSize{0};
};
