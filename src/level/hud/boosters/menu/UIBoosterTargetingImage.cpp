/*
 * Passes each drag on as a global event that carries only the pointer's movement, not its
 * position.
 */
#include "level/hud/boosters/menu/UIBoosterTargetingImage.h"

#include "core/events/EventManager.h"
#include "core/events/records/BoosterEvents.h"
#include "engine/reflect/Describe.h"

DESCRIBE(UIBoosterTargetingImage) {}

void UIBoosterTargetingImage::OnDrag(const PointerEvent& event) {
    EventManager::Send(Event_OnBoosterTargetZoneDrag(event.delta));
}
