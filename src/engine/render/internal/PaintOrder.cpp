#include "engine/render/internal/PaintOrder.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <memory_resource>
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

Place PlaceOf(Sortable& sortable) {
    std::optional<int> rank = SortingLayers::RankOf(sortable.SortingLayerName());
    if (!rank) {
        Log::Error("There is no sorting layer \"{0}\"", sortable.SortingLayerName());
        sortable.SetSortingLayer(SortingLayers::Default);
    }
    const float z = sortable.GetTransform()->Position().z;
    return {rank.value_or(0), sortable.SortingOrder(), std::isnan(z) ? 0 : -z, sortable.InstanceId()};
}

// Finds the places of the sorting groups on and above an object, the outermost first. Each object is searched once.
class GroupFinder {
public:
    const std::pmr::vector<Place>& PlacesOver(const Transform* transform) {
        const auto [entry, isNew] = m_places.try_emplace(transform);
        std::pmr::vector<Place>& places = entry->second;
        if (isNew && transform) {
            places = PlacesOver(transform->Parent());
            const Ref<SortingGroup> group = transform->GetComponent<SortingGroup>();
            if (group && group->IsActiveAndEnabled()) places.push_back(PlaceOf(*group));
        }
        return places;
    }

private:
    std::pmr::monotonic_buffer_resource m_memory;
    std::pmr::unordered_map<const Transform*, std::pmr::vector<Place>> m_places{&m_memory};
};

} // namespace

void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list) {
    std::vector<Item> items;
    items.reserve(renderers.size());
    GroupFinder groups;
    for (Renderer* renderer : renderers) {
        if (renderer->IsEmbedded()) continue;
        items.push_back({groups.PlacesOver(renderer->GetTransform()), PlaceOf(*renderer), renderer});
    }
    std::sort(items.begin(), items.end(), IsBehind);
    for (const Item& item : items) {
        list.SetTint(Color::White);
        Guarded("drawing", [&] { item.renderer->DrawInto(list); });
    }
    list.SetTint(Color::White);
}

} // namespace detail
