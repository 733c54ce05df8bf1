#include "engine/render/internal/PaintOrder.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace detail {
namespace {

struct Place {
    int layer;
    int order;
    float nearness;
    int age;

    auto operator<=>(const Place&) const = default;
};

struct Item {
    // The outermost sorting group's first, the renderer's own last.
    std::vector<Place> places;
    Renderer* renderer;
};

Place PlaceOf(Sortable& sortable) {
    std::optional<int> rank = SortingLayers::RankOf(sortable.SortingLayerName());
    if (!rank) {
        Log::Error("There is no sorting layer \"{0}\"", sortable.SortingLayerName());
        sortable.SetSortingLayer(SortingLayers::Default);
    }
    const float z = sortable.GetTransform()->Position().z;
    return {rank.value_or(0), sortable.SortingOrder(), std::isnan(z) ? 0 : -z, sortable.InstanceId()};
}

Item ItemOf(Renderer& renderer) {
    Item item{{PlaceOf(renderer)}, &renderer};
    for (Ref<Transform> above = renderer.GetTransform(); above; above = above->Parent()) {
        const Ref<SortingGroup> group = above->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) item.places.insert(item.places.begin(), PlaceOf(*group));
    }
    return item;
}

} // namespace

void PaintInOrder(std::span<Renderer* const> renderers, DrawList& list) {
    std::vector<Item> items;
    for (Renderer* renderer : renderers) {
        if (!renderer->IsEmbedded()) items.push_back(ItemOf(*renderer));
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.places < b.places; });
    for (const Item& item : items) {
        list.SetTint(Color::White);
        Guarded("drawing", [&] { item.renderer->DrawInto(list); });
    }
    list.SetTint(Color::White);
}

} // namespace detail
