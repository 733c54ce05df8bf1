#pragma once

#include "engine/ui/layout/LayoutGroup.h"

// Lines its children up along one axis. They keep their sizes unless it stretches them or they ask to grow. One that
// wraps starts a new line beside the last when a child would run past its end: a line to the right of the first when
// the group aligns to its left, and to the left otherwise (a column at the screen's right edge grows inwards).
class LineLayout : public LayoutGroup {
    DESCRIBED(LineLayout, LayoutGroup)

public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

    Vector2 Measure(const Items& items) const override;
    void Arrange(const Items& items, const Rect& area) override;

private:
    void SizeItems(const Items& items, Vector2 room) const;
    void ArrangeLine(const Items& items, const Rect& area, float across);
    std::vector<Items> Lines(const Items& items, float room) const;

    float m_spacing = 0;
    // Makes every child as broad as the group.
    bool m_stretch = false;
    bool m_wrap = false;
    // A row whose order stands for something that runs from the left whatever the language, such as the stops of a
    // road through a level, or buttons that keep their places, keeps it where lines read from the right.
    bool m_alwaysFromLeft = false;
    int m_axis;
};

// From left to right, or in a language read from the right, from right to left.
class RowLayout : public LineLayout {
    DESCRIBED(RowLayout, LineLayout)

public:
    RowLayout() : LineLayout(0) {}

    // For every row at once; the rows that are there are laid out again.
    static void SetRightToLeft(bool rightToLeft);
    static bool IsRightToLeft();
};

// From the top down.
class ColumnLayout : public LineLayout {
    DESCRIBED(ColumnLayout, LineLayout)

public:
    ColumnLayout() : LineLayout(1) {}
};
