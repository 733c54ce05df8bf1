/*
 * Records the colours of an object's graphics once, when it wakes, and blends each later tint from
 * that record, so repeated tints do not add up.
 */
#include "level/presentation/visuals/GraphicGroupTint.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"

DESCRIBE(GraphicGroupTint) {}
DESCRIBE(IgnoreGraphicGroup) {}

void GraphicGroupTint::OnAwake() {
    // Inactive children are recorded too, so they have the tint when they are shown later.
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Inactive::Include)) {
        if (!graphic->GetComponent<IgnoreGraphicGroup>()) m_items.push_back({graphic->GetColor(), graphic});
    }
}

void GraphicGroupTint::Tint(Color color, float strength) {
    for (const TintItem& item : m_items) {
        // An original red of 0.8 under a tint red of 0.5 aims at 0.4; a strength of 0.5 gives 0.6.
        if (item.target) item.target->SetColor(Color::Lerp(item.originalColor, item.originalColor * color, strength));
    }
}
