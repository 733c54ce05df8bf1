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
// A batch is told apart into at most this many pieces, each the extent of some of its triangles taken in turn, so
// that one that lies round another's pieces, as the interface's parts lie round its texts, need not stay behind them.
constexpr size_t MostPiecesABatch = 32;
// Two triangles to a piece at least: a quad.
constexpr size_t LeastIndicesAPiece = 6;

// A batch, where it paints, and the call that it joins.
struct Member {
    const DrawList::Batch* batch;
    Rect area;
    size_t call;
    // Among the gathering's pieces.
    size_t firstPiece, pieceCount;
};

// Kept from list to list, with their memory.
struct Gathering {
    std::vector<Member> members;
    std::vector<Rect> pieces;
    // The first batch of each call.
    std::vector<const DrawList::Batch*> calls;

    std::span<const Rect> PiecesOf(const Member& member) const {
        return std::span(pieces).subspan(member.firstPiece, member.pieceCount);
    }

    bool Overlaps(size_t call, const Member& batch) const {
        const std::span<const Rect> batchPieces = PiecesOf(batch);
        return std::ranges::any_of(members, [&](const Member& member) {
            if (member.call != call || !member.area.Overlaps(batch.area)) return false;
            for (const Rect& piece : PiecesOf(member)) {
                if (!piece.Overlaps(batch.area)) continue;
                if (std::ranges::any_of(batchPieces, [&](const Rect& other) { return piece.Overlaps(other); }))
                    return true;
            }
            return false;
        });
    }
};

PerRun<Gathering> s_gathering;

std::span<const uint32_t> IndicesOf(const DrawList::Batch& batch, const DrawList& list) {
    return std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
}

// Where a batch paints, as a whole and in pieces that the gathering is given.
Member MemberFor(const DrawList::Batch& batch, const DrawList& list, Gathering& gathering) {
    Member member{&batch, list.View(), 0, gathering.pieces.size(), 1};
    if (batch.state.material->GetShader().MovesVertices()) {
        gathering.pieces.push_back(member.area);
        return member;
    }
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::span<const uint32_t> indices = IndicesOf(batch, list);
    const size_t triangles = indices.size() / 3;
    const size_t perPiece = std::max(LeastIndicesAPiece, (triangles + MostPiecesABatch - 1) / MostPiecesABatch * 3);
    Extent whole;
    for (size_t first = 0; first < indices.size(); first += perPiece) {
        Extent piece;
        for (uint32_t index : indices.subspan(first, std::min(perPiece, indices.size() - first)))
            piece.Add(vertices[index].position);
        const Rect rect = piece.ToRect();
        gathering.pieces.push_back(rect);
        whole.Add(rect.Min());
        whole.Add(rect.Max());
    }
    member.area = whole.ToRect();
    member.pieceCount = gathering.pieces.size() - member.firstPiece;
    return member;
}

size_t CallFor(const Member& batch, Gathering& gathering) {
    std::vector<const DrawList::Batch*>& calls = gathering.calls;
    for (size_t passed = 0; passed < std::min(calls.size(), MostCallsPassed); ++passed) {
        const size_t call = calls.size() - 1 - passed;
        if (calls[call]->state == batch.batch->state) return call;
        if (gathering.Overlaps(call, batch)) break;
    }
    calls.push_back(batch.batch);
    return calls.size() - 1;
}

} // namespace

DrawCalls::DrawCalls(const DrawList& list) {
    Gathering& gathering = *s_gathering;
    gathering.members.clear();
    gathering.pieces.clear();
    gathering.calls.clear();
    Extent whole;
    for (const DrawList::Batch& batch : list.Batches()) {
        Member member = MemberFor(batch, list, gathering);
        member.call = CallFor(member, gathering);
        gathering.members.push_back(member);
        whole.Add(member.area.Min());
        whole.Add(member.area.Max());
    }
    extent = whole.ToRect();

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
