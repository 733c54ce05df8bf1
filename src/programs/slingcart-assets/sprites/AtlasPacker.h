#pragma once

#include "programs/slingcart-assets/sprites/Raster.h"

#include <cstddef>
#include <vector>

// Finds places for rectangles on as few pages as it can, each at the lowest free spot of a page's skyline.
namespace AtlasPacker {

// Pages are tall, since sprites that alternate between two pages cost a draw call each.
constexpr int PageWidth = 2048;
constexpr int PageHeight = 4096;
// For an atlas of which a screen shows only a part at once, as the map's: the device holds only the pages drawn.
constexpr int SmallPageSide = 1024;

struct Placement {
    // Which of the given rectangles.
    size_t index;
    PixelBox box;
};

// No larger than its rectangles need.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Only the sizes of the boxes count. One too large for a page gets a larger page.
std::vector<Page> Pack(const std::vector<PixelBox>& boxes, int pageWidth = PageWidth, int pageHeight = PageHeight);

} // namespace AtlasPacker
