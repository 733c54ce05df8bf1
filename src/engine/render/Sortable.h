#pragma once

#include "engine/render/SortingLayers.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>

class SortingGroup;

// What has a place in the painting order: by sorting layer, then by order in the layer, then from far (high z) to near,
// and last in the order of creation.
class Sortable : public Behaviour {
    DESCRIBED(Sortable, Behaviour)

public:
    const std::string& SortingLayerName() const { return m_sortingLayer; }
    void SetSortingLayer(std::string_view name);
    // Its layer's place among the layers; nothing for an unknown name.
    std::optional<int> SortingLayerRank() const;
    int SortingLayerId() const { return SortingLayers::IdOf(m_sortingLayer); }
    void SetSortingLayerId(int id) { m_sortingLayer = SortingLayers::NameOf(id); }
    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }
    // The nearest enabled group on or above its object, itself aside.
    SortingGroup* OuterGroup() const;

protected:
    void OnParentChanged() override { m_outerGroup.reset(); }

private:
    friend class SortingGroup;

    mutable std::optional<SortingGroup*> m_outerGroup;
    std::string m_sortingLayer = SortingLayers::Default;
    // The rank is kept with the name it is for, since loading writes the name without the setter.
    mutable std::string m_rankedLayer;
    mutable std::optional<int> m_rank;
    int m_order = 0;
};

// Makes all renderers on and below its object take one place in the painting order. Their own layers and orders
// then only sort them among themselves.
class SortingGroup : public Sortable {
    DESCRIBED(SortingGroup, Sortable)

private:
    void OnRunningChanged(bool runs) override;
};
