/*
 * Keeps the tooltip selected from the moment it is enabled, so that losing the selection can serve
 * as the signal to hide it.
 */
#include "meta/events/UITooltipHandler.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/pointer/Pointer.h"
#include "meta/map/tutorials/IMapTutorials.h"

DESCRIBE(UITooltipHandler) {
    INJECTS(m_tutorials);
}

void UITooltipHandler::OnEnable() {
    Pointer::Select(GetSceneObject());
}

void UITooltipHandler::OnPointerEnter(const PointerEvent& /*event*/) {
    Pointer::Select(GetSceneObject());
}

void UITooltipHandler::OnPointerExit(const PointerEvent& /*event*/) {
    Pointer::Select(GetSceneObject());
}

void UITooltipHandler::OnDeselect() {
    // Without a tutorials service nothing can hold the tooltip open, so it closes.
    if (!(m_tutorials && m_tutorials->IsTutorialInputLocked())) GetSceneObject()->SetActive(false);
}
