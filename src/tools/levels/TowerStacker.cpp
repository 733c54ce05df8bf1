/*
 * Places the pieces of a tower row by row, letting each down onto the ground, a ledge or the
 * bodies already stacked. Stack works out the horizontal positions, LetDown finds the height, and
 * CheckBalance refuses a piece that its supports would not hold. The bodies are remembered between
 * calls, and only those already there can support a piece, so a tower's rows must be stacked from
 * the last, which is the lowest, to the first.
 */
#include "tools/levels/TowerStacker.h"

#include "tools/levels/GroundOutline.h"
#include "tools/levels/LevelSourceError.h"

namespace {

constexpr float Tolerance = 0.01f;
// How far inside its supports a piece's middle must lie.
constexpr float LeastFoothold = 0.05f;

using Row = TowerStacker::Row;
using Slot = TowerStacker::Slot;

// A slot with neither a piece nor a fixed gap, which stretches to share the row's spare width.
bool IsSpring(const Slot& slot) {
    return !slot.piece && !slot.gap;
}

int SpringCount(const Row& row) {
    return static_cast<int>(std::ranges::count_if(row.slots, IsSpring));
}

// A spring counts as zero. Stack measures the whole row through this before placing anything, so
// LetDown can rely on the bounds being there.
float WidthOf(const Slot& slot) {
    if (!slot.piece) return slot.gap.value_or(0);
    if (!slot.piece->bounds) throw LevelSourceError("{0} has no size to stack by: use 'put'", slot.piece->templateName);
    return slot.piece->bounds->width;
}

float FixedWidth(const Row& row) {
    float width = 0;
    for (const Slot& slot : row.slots) {
        width += WidthOf(slot);
    }
    return width;
}

// A row with springs is as wide as the nearest row without any above it, or else below it.
float RowWidth(const std::vector<Row>& rows, size_t index) {
    // The test runs before the decrement takes effect in the body, so the search begins with the
    // row itself and ends at row 0. A row without springs thus gets its own width.
    for (size_t above = index + 1; above-- > 0;) {
        if (SpringCount(rows[above]) == 0) return FixedWidth(rows[above]);
    }
    for (const Row& below : std::span(rows).subspan(index)) {
        if (SpringCount(below) == 0) return FixedWidth(below);
    }
    throw LevelSourceError("'~' needs a row without one, to take its width from");
}

bool HoldsItselfUp(const Piece& piece) {
    return std::ranges::any_of(piece.marks,
                               [](const Piece::Mark& mark) { return mark.name == "fixed" || mark.name == "floating"; });
}

} // namespace

void TowerStacker::Stack(const Tower& tower, size_t rowIndex, const Place& place) {
    const Row& row = tower.rows[rowIndex];
    const float width = RowWidth(tower.rows, rowIndex);
    const float spare = width - FixedWidth(row);
    if (spare < -Tolerance) throw LevelSourceError("this row is {0:0.##} wider than the one that it fills", -spare);

    float left = tower.centre - width / 2;
    for (const Slot& slot : row.slots) {
        if (slot.piece) place(*slot.piece, LetDown(*slot.piece, left, tower.ledge));
        // In a width of 6, two pieces of width 1 with a spring between them leave 4 spare, so they
        // stand at the two ends.
        left += IsSpring(slot) ? spare / SpringCount(row) : WidthOf(slot);
    }
}

Vector2 TowerStacker::LetDown(const Piece& piece, float left, std::optional<float> ledge) {
    const float right = left + piece.bounds->width;
    float floor = ledge.value_or(m_ground.HeightAt((left + right) / 2));
    std::vector<Body> supports;
    for (const Body& body : m_bodies) {
        // The tolerance keeps neighbours that merely touch side by side from counting as supports.
        if (body.ledge != ledge || body.bounds.XMax() < left + Tolerance || body.bounds.x > right - Tolerance) continue;
        supports.push_back(body);
        floor = std::max(floor, body.bounds.YMax());
    }
    // Has to wait until the floor is final: lower bodies do not touch the piece and must not widen
    // its base.
    std::erase_if(supports, [floor](const Body& body) { return body.bounds.YMax() < floor - Tolerance; });

    const Rect bounds{left, floor, piece.bounds->width, piece.bounds->height};
    if (!HoldsItselfUp(piece)) {
        if (!supports.empty()) {
            CheckBalance(piece, bounds, supports);
        } else if (!ledge && !m_ground.IsFlat(left, right)) {
            throw LevelSourceError("{0} stands on a slope", piece.templateName);
        }
    }
    m_bodies.push_back({bounds, ledge, piece.hasFlatTop, piece.templateName});
    // The bounds lie around the piece's origin: with a left edge of -1 there, a piece put at left
    // 3 has its origin at 4.
    return bounds.Min() - piece.bounds->Min();
}

void TowerStacker::CheckBalance(const Piece& piece, const Rect& bounds, const std::vector<Body>& supports) {
    std::optional<Rect> base;
    for (const Body& support : supports) {
        const Vector2 centre = support.bounds.Center();
        // A support without a flat top bears only at its centre. One alone gives a base of width
        // 0, while two at 1 and 3 hold a piece whose middle lies from 1.05 to 2.95.
        const Rect bearing = support.hasFlatTop ? support.bounds : Rect::FromMinMax(centre, centre);
        base = base ? base->Including(bearing) : bearing;
    }
    if (base->width == 0) throw LevelSourceError("{0} would slip off {1}", piece.templateName, supports.front().name);

    const float middle = bounds.Center().x;
    if (middle < base->x + LeastFoothold || middle > base->XMax() - LeastFoothold) {
        throw LevelSourceError("{0} would topple off {1}", piece.templateName, supports.front().name);
    }
}
