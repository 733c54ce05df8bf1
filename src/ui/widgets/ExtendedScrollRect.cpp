/*
 * Hands a drag to the base scroll view only when its press canvas has a camera; other drags are
 * dropped.
 */
#include "ui/widgets/ExtendedScrollRect.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

DESCRIBE(ExtendedScrollRect) {}

DESCRIBE(MainNavigationNestedScroll) {}

void ExtendedScrollRect::OnDrag(const PointerEvent& event) {
    if (event.pressCanvas && event.pressCanvas->GetCamera()) {
        Super::OnDrag(event);
    }
}
