/*
 * Writes sorting values to the renderer on the same object, fixed ones at the start or relative
 * ones on waking.
 */
#include "ui/layout/Sorting.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"

DESCRIBE(Sorting) {
    FIELDS(m_layer, m_order);
}

DESCRIBE(SortingOrderOffset) {
    FIELDS(Offset);
    OPTIONAL_FIELDS(OffsetFromTarget);
}

void Sorting::OnStart() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    renderer->SetSortingLayer(m_layer);
    renderer->SetSortingOrder(m_order);
}

void SortingOrderOffset::OnAwake() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        // An offset of 2 on a target of order 5 gives 7. The target is read just once, so later
        // changes to it are not followed.
        renderer->SetSortingOrder((OffsetFromTarget ? OffsetFromTarget : renderer)->SortingOrder() + Offset);
    }
}
