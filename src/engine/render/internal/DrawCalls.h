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
    // Where the triangles lie, but for those of shaders that move their vertices, which count as the list's view.
    Rect extent;

    // The stretches of indices that one of the batches draws.
    std::span<const std::span<const uint32_t>> StretchesOf(size_t batch) const;

private:
    // By batch, the first of its stretches, and then the end of the last.
    std::vector<size_t> m_firstStretches;
};

} // namespace detail
