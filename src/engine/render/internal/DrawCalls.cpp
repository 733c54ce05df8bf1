#include "engine/render/internal/DrawCalls.h"

#include "engine/render/Extent.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace detail {
namespace {

// Keeps the search short in a long list.
constexpr size_t MostCallsPassed = 32;

struct Call {
    std::vector<const DrawList::Batch*> batches;
    std::vector<Rect> areas;

    const DrawList::State& State() const { return batches.front()->state; }
    bool Overlaps(const Rect& area) const {
        return std::ranges::any_of(areas, [&](const Rect& own) { return own.Overlaps(area); });
    }
};

std::span<const uint32_t> IndicesOf(const DrawList::Batch& batch, const DrawList& list) {
    return std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
}

Rect AreaOf(const DrawList::Batch& batch, const DrawList& list) {
    if (batch.state.material->GetShader().MovesVertices()) return list.View();
    Extent extent;
    for (const Vertex& vertex : std::span(list.Vertices()).subspan(batch.firstVertex, batch.vertexCount))
        extent.Add(vertex.position);
    return extent.ToRect();
}

Call& CallFor(const DrawList::State& state, const Rect& area, std::vector<Call>& calls) {
    for (size_t passed = 0; passed < std::min(calls.size(), MostCallsPassed); ++passed) {
        Call& call = calls[calls.size() - 1 - passed];
        if (call.State() == state) return call;
        if (call.Overlaps(area)) break;
    }
    return calls.emplace_back();
}

} // namespace

DrawCalls::DrawCalls(const DrawList& list) {
    std::vector<Call> calls;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect area = AreaOf(batch, list);
        Call& call = CallFor(batch.state, area, calls);
        call.batches.push_back(&batch);
        call.areas.push_back(area);
    }

    size_t count = 0;
    for (const Call& call : calls) {
        const size_t first = count;
        for (const DrawList::Batch* batch : call.batches) {
            indices.push_back(IndicesOf(*batch, list));
            count += batch->indexCount;
        }
        batches.push_back({call.State(), first, count - first});
    }
}

} // namespace detail
