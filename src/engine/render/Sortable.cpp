/*
 * Answers where a renderer stands in the painting order, keeping its layer's rank until the
 * layer's name changes, and its outer group until its parent changes or a group starts or stops
 * running.
 */
#include "engine/render/Sortable.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/Transform.h"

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

std::optional<int> Sortable::SortingLayerRank() const {
    // An unknown layer is remembered too, as an empty rank, so its name is not looked up again
    // each time.
    if (m_rankedLayer != m_sortingLayer) {
        m_rank = SortingLayers::RankOf(m_sortingLayer);
        m_rankedLayer = m_sortingLayer;
    }
    return m_rank;
}

SortingGroup* Sortable::OuterGroup() const {
    // Only a component that is awake hears of a new parent.
    if (m_outerGroup && IsAwake()) return *m_outerGroup;
    // Null here means that the search found no group, while an empty optional means that none was
    // made. The loop's condition needs the optional filled.
    m_outerGroup = nullptr;
    for (const Transform* place = GetTransform(); place && !*m_outerGroup; place = place->Parent()) {
        SortingGroup* group = place->GetComponent<SortingGroup>();
        if (group && group != this && group->IsActiveAndEnabled()) m_outerGroup = group;
    }
    return *m_outerGroup;
}

void SortingGroup::OnRunningChanged(bool runs) {
    // Inactive members are included, since they may hold an answer from before that would be wrong
    // once they are active again.
    for (const Ref<Sortable>& member : GetComponentsInChildren<Sortable>(Inactive::Include))
        member->m_outerGroup.reset();
}
