#include "engine/render/internal/PaintOrder.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace detail {
namespace {

struct Place {
    int layer;
    int order;
    float nearness;
    int age;

    auto operator<=>(const Place&) const = default;
};

// Its places are those of its sorting groups, the outermost first, and then its own.
struct Item {
    std::span<const Place> groups;
    Place own;
    Renderer* renderer;

    const Place& PlaceAt(size_t depth) const { return depth < groups.size() ? groups[depth] : own; }
};

bool IsBehind(const Item& a, const Item& b) {
    size_t depth = 0;
    while (depth < std::min(a.groups.size(), b.groups.size()) && a.groups[depth].age == b.groups[depth].age)
        ++depth;
    return a.PlaceAt(depth) < b.PlaceAt(depth);
}

// An item's outermost place as two numbers that compare as the places do, so that most comparisons are two of
// integers. Items whose outermost places are alike share a group, and only those are compared in full.
struct Ranked {
    uint64_t high, low;
    const Item* item;

    bool operator<(const Ranked& other) const {
        if (high != other.high) return high < other.high;
        if (low != other.low) return low < other.low;
        return IsBehind(*item, *other.item);
    }
};

uint32_t Biased(int value) {
    return static_cast<uint32_t>(value) ^ 0x80000000u;
}

// Adding zero makes -0 into 0, which compares equal to it.
uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

Ranked RankedOf(const Item& item) {
    const Place& place = item.PlaceAt(0);
    return {uint64_t{Biased(place.layer)} << 32 | Biased(place.order),
            uint64_t{Ordered(place.nearness)} << 32 | Biased(place.age), &item};
}

Place PlaceOf(Sortable& sortable) {
    const std::optional<int> rank = sortable.SortingLayerRank();
    if (!rank) {
        Log::Error("There is no sorting layer \"{0}\"", sortable.SortingLayerName());
        sortable.SetSortingLayer(SortingLayers::Default);
    }
    const float z = sortable.GetTransform()->Position().z;
    return {rank.value_or(0), sortable.SortingOrder(), std::isnan(z) ? 0 : -z, sortable.InstanceId()};
}

// Gives the places of a sorting group and of those round it, the outermost first.
class GroupPlaces {
public:
    std::span<const Place> Of(SortingGroup* group) {
        if (!group) return {};
        const auto [entry, isNew] = m_places.try_emplace(group);
        std::vector<Place>& places = entry->second;
        if (isNew) {
            std::ranges::copy(Of(group->OuterGroup()), std::back_inserter(places));
            places.push_back(PlaceOf(*group));
        }
        return places;
    }

private:
    std::unordered_map<const SortingGroup*, std::vector<Place>> m_places;
};

struct Sharing {
    int openings = 0;
    bool isFound = false;
    // Kept from frame to frame, with its memory.
    std::vector<PaintCandidate> candidates;
};

PerRun<Sharing> s_sharing;
// The memory of the last list of items, for the next one to use.
PerRun<std::vector<Item>> s_spareItems;
PerRun<std::vector<Ranked>> s_spareOrder;

void FindCandidates(std::vector<PaintCandidate>& candidates) {
    candidates.clear();
    for (Renderer* renderer : Renderer::AllActive()) {
        if (!renderer->IsBlank() && !renderer->IsOverlay())
            candidates.push_back({renderer, renderer->Bounds(), renderer->CameraLayer()});
    }
}

} // namespace

SharedCandidates::SharedCandidates() {
    if (s_sharing->openings++ == 0) s_sharing->isFound = false;
}

SharedCandidates::~SharedCandidates() {
    if (--s_sharing->openings == 0) s_sharing->isFound = false;
}

const std::vector<PaintCandidate>& SharedCandidates::Get() {
    Sharing& sharing = *s_sharing;
    if (!sharing.isFound || sharing.openings == 0) {
        FindCandidates(sharing.candidates);
        sharing.isFound = true;
    }
    return sharing.candidates;
}

void SharedCandidates::Forget() {
    s_sharing->isFound = false;
}

void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list) {
    // A canvas that paints may paint in order again, so each call has its own items.
    std::vector<Item> items = std::exchange(*s_spareItems, {});
    items.clear();
    items.reserve(renderers.size());
    GroupPlaces groups;
    for (Renderer* renderer : renderers) {
        if (renderer->IsEmbedded()) continue;
        items.push_back({groups.Of(renderer->OuterGroup()), PlaceOf(*renderer), renderer});
    }
    std::vector<Ranked> order = std::exchange(*s_spareOrder, {});
    order.clear();
    std::ranges::transform(items, std::back_inserter(order), RankedOf);
    std::sort(order.begin(), order.end());
    for (const Ranked& ranked : order) {
        list.SetTint(Color::White);
        Guarded("drawing", [&] { ranked.item->renderer->DrawInto(list); });
    }
    list.SetTint(Color::White);
    if (items.capacity() > s_spareItems->capacity()) *s_spareItems = std::move(items);
    if (order.capacity() > s_spareOrder->capacity()) *s_spareOrder = std::move(order);
}

} // namespace detail
