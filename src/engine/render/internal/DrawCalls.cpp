#include "engine/render/internal/DrawCalls.h"

#include "engine/base/PerRun.h"
#include "engine/render/Extent.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace detail {
namespace {

// Keeps the search short in a long list.
constexpr size_t MostCallsPassed = 32;

// A batch, where it paints, and the call that it joins.
struct Member {
    const DrawList::Batch* batch;
    Rect area;
    size_t call;
};

// Kept from list to list, with their memory.
struct Gathering {
    std::vector<Member> members;
    // The first batch of each call.
    std::vector<const DrawList::Batch*> calls;

    bool Overlaps(size_t call, const Rect& area) const {
        return std::ranges::any_of(
            members, [&](const Member& member) { return member.call == call && member.area.Overlaps(area); });
    }
};

PerRun<Gathering> s_gathering;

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

size_t CallFor(const DrawList::Batch& batch, const Rect& area, Gathering& gathering) {
    std::vector<const DrawList::Batch*>& calls = gathering.calls;
    for (size_t passed = 0; passed < std::min(calls.size(), MostCallsPassed); ++passed) {
        const size_t call = calls.size() - 1 - passed;
        if (calls[call]->state == batch.state) return call;
        if (gathering.Overlaps(call, area)) break;
    }
    calls.push_back(&batch);
    return calls.size() - 1;
}

} // namespace

DrawCalls::DrawCalls(const DrawList& list) {
    Gathering& gathering = *s_gathering;
    gathering.members.clear();
    gathering.calls.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect area = AreaOf(batch, list);
        gathering.members.push_back({&batch, area, CallFor(batch, area, gathering)});
    }

    size_t count = 0;
    for (size_t call = 0; call < gathering.calls.size(); ++call) {
        const size_t first = count;
        m_firstStretches.push_back(indices.size());
        for (const Member& member : gathering.members) {
            if (member.call != call) continue;
            indices.push_back(IndicesOf(*member.batch, list));
            count += member.batch->indexCount;
        }
        batches.push_back({gathering.calls[call]->state, first, count - first});
    }
    m_firstStretches.push_back(indices.size());
}

std::span<const std::span<const uint32_t>> DrawCalls::StretchesOf(size_t batch) const {
    return std::span(indices).subspan(m_firstStretches[batch], m_firstStretches[batch + 1] - m_firstStretches[batch]);
}

} // namespace detail
