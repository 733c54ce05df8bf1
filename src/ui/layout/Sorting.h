#pragma once

#include "core/util/runtime/SceneBehaviour.h"

class Renderer;

// Puts the renderer beside it in a layer and order when it starts.
class Sorting : public SceneBehaviour {
    DESCRIBED(Sorting, SceneBehaviour)

    void OnStart() override;

    std::string m_layer;
    int m_order = 0;
};

// Orders the renderer beside it relative to another one or, without one, to its own authored order.
class SortingOrderOffset : public SceneBehaviour {
    DESCRIBED(SortingOrderOffset, SceneBehaviour)

    void OnAwake() override;

    int Offset = 0;
    Ref<Renderer> OffsetFromTarget;
};
