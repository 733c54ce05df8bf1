/*
 * Turns a press into a selection in the TabSystem found among the tab's parents. Going down stores
 * the position and plays a sound, leaving the tab cancels the press, and letting go selects if the
 * press still stands.
 */
#include "social/teams/Tab.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "social/teams/TabSystem.h"

DESCRIBE(Tab) {
    FIELDS(maxTouchMoveDistanceToPress);
    OPTIONAL_FIELDS(background);
}

void Tab::OnStart() {
    tabSystem = GetSceneObject()->GetComponentInParent<TabSystem>();
}

Ref<Image> Tab::Background() {
    if (!background) background = GetSceneObject()->GetComponentInChildren<Image>();
    return background;
}

void Tab::OnPointerDown(const PointerEvent& event) {
    isTouching = true;
    touchDownPosition = event.position;
    EventManager::Send(Event_UIAudio_Button("select"));
}

void Tab::OnPointerUp(const PointerEvent& event) {
    // With the default limit of 32, going down at (100, 50) and up at (120, 65) is a move of 25
    // and selects; a move of 40 does not.
    if (isTouching && tabSystem && glm::distance(touchDownPosition, event.position) <= maxTouchMoveDistanceToPress) {
        tabSystem->TabSelected(this);
    }
    isTouching = false;
}

void Tab::OnPointerExit(const PointerEvent& /*event*/) {
    isTouching = false;
}
