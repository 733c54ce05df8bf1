#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace detail {

// Whole pixels of a target, from its lower left.
struct PixelBox {
    Vector2Int min{0, 0}, max{0, 0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    int64_t Area() const { return IsEmpty() ? 0 : int64_t(max.x - min.x) * (max.y - min.y); }
    PixelBox Union(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    PixelBox Intersection(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const PixelBox&) const = default;
};

// What the screen's picture was painted from in one frame, the clears and the lists in their order, so that the next
// frame can repaint only the pixels where its own differ. Two pictures are told apart by their triangles, the state
// of their draw calls, the values that their shaders are given and the versions of the textures that they show; a
// shader that reads the clock differs in every frame, and one that moves its vertices anywhere in its viewport.
class ScreenRecord {
public:
    void Clear() { m_steps.clear(); }
    bool IsEmpty() const { return m_steps.empty(); }
    void AddClear(const Rect& viewport, Color color);
    void AddDraw(const DrawList& list, const Rect& viewport);

    // The pixels of a target of `size` that differ from the picture of `before`, in a few boxes; none where the
    // pictures are the same, and null where they differ too much or too widely to be worth telling apart.
    std::optional<std::vector<PixelBox>> ChangesSince(const ScreenRecord& before, Vector2Int size) const;

    struct Step {
        std::optional<DrawList> list;
        Rect viewport;
        Color color;
        // By batch of the list: what must be the same for two batches to be matched, and then what must be the same
        // for their triangles to be compared one by one.
        std::vector<std::vector<uint64_t>> keys;
        std::vector<std::vector<uint64_t>> looks;
        std::vector<bool> movesVertices;
    };
    const std::vector<Step>& Steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

} // namespace detail
