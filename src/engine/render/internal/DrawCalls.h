#pragma once

#include "engine/render/DrawList.h"

namespace detail {

// A list's triangles in fewer draw calls, giving the same picture: a batch joins an earlier one of the same state when
// it overlaps nothing that is painted between the two.
struct DrawCalls {
    explicit DrawCalls(const DrawList& list);

    // Stretches of the list's indices, in their new order, by which the batches count.
    std::vector<std::span<const uint32_t>> indices;
    std::vector<DrawList::Batch> batches;
};

} // namespace detail
