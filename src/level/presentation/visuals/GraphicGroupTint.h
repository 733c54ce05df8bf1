#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

class Graphic;

// Tints all graphics on and below its object, always starting from the colours that they had when it woke.
class GraphicGroupTint : public Behaviour {
    DESCRIBED(GraphicGroupTint, Behaviour)

public:
    // A strength of 0 restores them, and 1 multiplies them by the colour.
    void Tint(Color color, float strength);

private:
    struct TintItem {
        Color originalColor;
        Ref<Graphic> target;
    };

    void OnAwake() override;

    std::vector<TintItem> m_items;
};

// Keeps the graphic beside it out of tint groups.
class IgnoreGraphicGroup : public Behaviour {
    DESCRIBED(IgnoreGraphicGroup, Behaviour)
};
