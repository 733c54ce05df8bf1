#include "meta/events/UITooltipHandler.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/pointer/Pointer.h"
#include "tutorial/TutorialInputBlocker.h"

DESCRIBE(UITooltipHandler) {}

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
    if (!TutorialInputBlocker::InputLocked()) GetSceneObject()->SetActive(false);
}
