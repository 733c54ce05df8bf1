/*
 * Packs boxes onto pages from the tallest to the shortest. Each box tries the pages in the order
 * they were opened, and a new page is opened when none has room. A page and its skyline share an
 * index, so they must be added together.
 */
#include "programs/slingcart-assets/sprites/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace {

// Places and page sizes are multiples of this, which keeps sprites apart in the smaller mipmaps.
constexpr int Cell = 4;

// Rounds up, so 4 pixels take one cell and 5 take two.
int CellsFor(int pixels) {
    return (pixels + Cell - 1) / Cell;
}

// How far down each column of cells is filled.
class Skyline {
public:
    Skyline(int width, int height) : m_filled(CellsFor(width), 0), m_rows(CellsFor(height)) {}

    std::optional<PixelBox> Place(const PixelBox& box) {
        const int columns = CellsFor(box.width);
        const int rows = CellsFor(box.height);
        int bestColumn = -1;
        // Starts one past the last row where the box fits, so the single comparison below checks
        // both the page's height and the improvement. With 8 rows and a box of 3 it starts at 6,
        // which admits rows 0 to 5.
        int bestRow = m_rows - rows + 1;
        for (int column = 0; column + columns <= std::ssize(m_filled); ++column) {
            // Starting one column further left, at the same height, can never give a worse row, so
            // this column need not be tried.
            if (column > 0 && m_filled[column] == m_filled[column - 1]) {
                continue;
            }
            const int row = *std::max_element(m_filled.begin() + column, m_filled.begin() + column + columns);
            if (row < bestRow) {
                bestColumn = column;
                bestRow = row;
            }
        }
        if (bestColumn < 0) {
            return std::nullopt;
        }
        // Any gap between the box and shorter columns above it is given up, since a column keeps
        // only one number.
        std::fill_n(m_filled.begin() + bestColumn, columns, bestRow + rows);
        // The box keeps its true size in pixels, and only the reserved space is rounded up to
        // cells.
        return PixelBox{bestColumn * Cell, bestRow * Cell, box.width, box.height};
    }

private:
    std::vector<int> m_filled;
    int m_rows;
};

void Add(AtlasPacker::Page& page, size_t index, const PixelBox& box) {
    page.placements.push_back({index, box});
    page.width = std::max(page.width, CellsFor(box.x + box.width) * Cell);
    page.height = std::max(page.height, CellsFor(box.y + box.height) * Cell);
}

} // namespace

std::vector<AtlasPacker::Page> AtlasPacker::Pack(const std::vector<PixelBox>& boxes, int pageWidth, int pageHeight) {
    // Indices are sorted rather than boxes, because a placement refers to the caller's index. The
    // stable sort keeps boxes of equal height in their given order.
    std::vector<size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [&boxes](size_t first, size_t second) { return boxes[first].height > boxes[second].height; });

    std::vector<Page> pages;
    std::vector<Skyline> skylines;
    for (const size_t index : tallestFirst) {
        const PixelBox& box = boxes[index];
        for (size_t page = 0;; ++page) {
            if (page == pages.size()) {
                pages.emplace_back();
                // A new page is at least as large as the box, so the box is sure to fit there and
                // the loop ends.
                skylines.emplace_back(std::max(pageWidth, box.width), std::max(pageHeight, box.height));
            }
            if (const std::optional<PixelBox> place = skylines[page].Place(box)) {
                Add(pages[page], index, *place);
                break;
            }
        }
    }
    return pages;
}
