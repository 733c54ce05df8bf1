/*
 * Arranges items along m_axis, 0 for a row and 1 for a column. Arrange splits them into lines if
 * the group wraps, then for each line shares out the spare length in SizeItems before ArrangeLine
 * places the items, since places depend on the final sizes. The reading direction is one setting
 * shared by the rows, and by the grids and mirrors that ask for it.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/RightToLeftMirror.h"

namespace {

PerRun<bool> s_rightToLeft;

float GrowOf(const RectTransform& item) {
    const Ref<LayoutItem> options = item.GetComponent<LayoutItem>();
    return options ? options->Grow() : 0;
}

} // namespace

DESCRIBE(LineLayout) {
    FIELDS(m_spacing, m_stretch, m_wrap, m_alwaysFromLeft);
}

DESCRIBE(RowLayout) {}

DESCRIBE(ColumnLayout) {}

Vector2 LineLayout::Measure(const Items& items) const {
    const int across = 1 - m_axis;
    Vector2 size(0);
    // Gaps lie only between items: three items at a spacing of 10 start from 20.
    size[m_axis] = items.empty() ? 0 : m_spacing * float(items.size() - 1);
    for (const Ref<RectTransform>& item : items) {
        size[m_axis] += item->Size()[m_axis];
        // A child that stretches with the group cannot also size it.
        if (item->AnchorMin()[across] == item->AnchorMax()[across]) {
            size[across] = std::max(size[across], item->Size()[across]);
        }
    }
    return size;
}

void RowLayout::SetRightToLeft(bool rightToLeft) {
    // The new direction is stored before anything is told, because rows and grids read it when
    // they are laid out. Setting the same direction again does nothing.
    if (std::exchange(*s_rightToLeft, rightToLeft) == rightToLeft) return;
    for (const Ref<RowLayout>& row : Scenes::FindComponents<RowLayout>(Inactive::Include)) {
        row->InvalidateLayout();
    }
    for (const Ref<GridLayout>& grid : Scenes::FindComponents<GridLayout>(Inactive::Include)) {
        grid->InvalidateLayout();
    }
    // Mirrors change the settings of their objects instead of reading the direction at layout, so
    // inactive ones are turned here as well.
    for (const Ref<RightToLeftMirror>& mirror : Scenes::FindComponents<RightToLeftMirror>(Inactive::Include)) {
        mirror->Apply(rightToLeft);
    }
}

bool RowLayout::IsRightToLeft() {
    return *s_rightToLeft;
}

void LineLayout::Arrange(const Items& items, const Rect& area) {
    if (!m_wrap) {
        SizeItems(items, area.Size());
        ArrangeLine(items, area, 0);
        return;
    }
    const int across = 1 - m_axis;
    // A fraction below one half means the left or the bottom, from where further lines go right or
    // up. Rows aligned to the top go down: at a height of 40 and a spacing of 10 the offsets are
    // 0, -50 and -100.
    const float direction = Alignment().Fraction()[across] < 0.5f ? 1.0f : -1.0f;
    float offset = 0;
    for (const Items& line : Lines(items, area.Size()[m_axis])) {
        SizeItems(line, area.Size());
        ArrangeLine(line, area, offset);
        offset += direction * (Measure(line)[across] + m_spacing);
    }
}

std::vector<LineLayout::Items> LineLayout::Lines(const Items& items, float room) const {
    std::vector<Items> lines;
    float used = 0;
    for (const Ref<RectTransform>& item : items) {
        const float length = item->Size()[m_axis];
        // With a room of 100 and a spacing of 10, lengths 50 and 40 fill a line exactly, and a
        // further 30 starts the next. An item longer than the room still gets a line.
        if (lines.empty() || (!lines.back().empty() && used + m_spacing + length > room)) {
            lines.emplace_back();
            // Cancels the gap that is added with the first item of the line.
            used = -m_spacing;
        }
        lines.back().push_back(item);
        used += m_spacing + length;
    }
    return lines;
}

void LineLayout::ArrangeLine(const Items& line, const Rect& area, float across) {
    // A row that is read from the right places its first child there.
    Items items = line;
    // Only the order along the row changes; the alignment and the side on which further lines go
    // stay the same.
    if (m_axis == 0 && RowLayout::IsRightToLeft() && !m_alwaysFromLeft) std::ranges::reverse(items);
    const Vector2 alignment = Alignment().Fraction();
    const float length = Measure(items)[m_axis];
    // A line of 100 centred in an area from 0 to 300 starts at 150 - 50 = 100.
    const float start = area.PointAt(alignment)[m_axis] - length * alignment[m_axis];
    float used = 0;
    for (const Ref<RectTransform>& item : items) {
        const Vector2 size = item->Size();
        Vector2 corner = area.PointAt(alignment) - size * alignment;
        // Upwards is positive, so a column is filled from its upper end: in a length of 100
        // starting at 0, a first item 40 high has its lower corner at 60.
        corner[m_axis] = m_axis == 0 ? start + used : start + length - used - size.y;
        corner[1 - m_axis] += across;
        Place(*item, corner);
        used += size[m_axis] + m_spacing;
    }
}

void LineLayout::SizeItems(const Items& items, Vector2 room) const {
    // Growing items give their present length back to the spare room and then split it by share.
    // In a room of 300 without spacing, a fixed item of 100 and two growing ones of 50 leave 100 +
    // 50 + 50 = 200; shares of 1 and 3 make them 50 and 150. If the fixed items overflow the room,
    // Resize stops at zero.
    float spare = room[m_axis] - Measure(items)[m_axis];
    float shares = 0;
    for (const Ref<RectTransform>& item : items) {
        if (GrowOf(*item) > 0) {
            spare += item->Size()[m_axis];
            shares += GrowOf(*item);
        }
    }
    for (const Ref<RectTransform>& item : items) {
        if (m_stretch) {
            Resize(*item, 1 - m_axis, room[1 - m_axis]);
        }
        if (GrowOf(*item) > 0) {
            Resize(*item, m_axis, spare * GrowOf(*item) / shares);
        }
    }
}
