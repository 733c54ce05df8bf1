#include "engine/render/Sortable.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetCheck.h"

namespace {

const NameCheck s_layerCheck("sorting layer",
                             [](const std::string& name, Object*) { return SortingLayers::RankOf(name).has_value(); });

} // namespace

DESCRIBE(Sortable) {
    FIELD(m_sortingLayer).Names("sorting layer");
    FIELDS(m_order);
}

DESCRIBE(SortingGroup) {}

void Sortable::SetSortingLayer(std::string_view name) {
    if (!SortingLayers::RankOf(name)) {
        Log::Error("There is no sorting layer \"{0}\"", name);
        return;
    }
    m_sortingLayer = name;
}
