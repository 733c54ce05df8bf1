/*
 * Passes clicked objects and mask highlights between features that need not know each other. A
 * click carries a reference that does not keep its object alive, while a highlight is shared and
 * lives at least as long as its event.
 */
#pragma once

#include "core/events/EventManager.h"

// Clicks, and highlights that other features ask of the tutorial mask.

class SceneObject;
// A declaration is enough: shared_ptr needs the full type only where an element is created.
struct TAHighlightElement;

struct Event_UIElementClicked : EventManager::Event {
    Event_UIElementClicked() = default;
    explicit Event_UIElementClicked(Ref<SceneObject> uiElement) : m_uiElement(std::move(uiElement)) {}

    // Tests false once the object is gone.
    Ref<SceneObject> UIElement() const { return m_uiElement; }

private:
    Ref<SceneObject> m_uiElement;
};

struct Event_AddTutorialMaskElement : EventManager::Event {
    Event_AddTutorialMaskElement() = default;
    explicit Event_AddTutorialMaskElement(std::shared_ptr<TAHighlightElement> definition)
        : Definition(std::move(definition)) {}

    // Null when the event is default-constructed.
    std::shared_ptr<TAHighlightElement> Definition;
};

struct Event_RemoveTutorialMaskElement : EventManager::Event {
    Event_RemoveTutorialMaskElement() = default;
    explicit Event_RemoveTutorialMaskElement(std::shared_ptr<TAHighlightElement> definition)
        : Definition(std::move(definition)) {}

    std::shared_ptr<TAHighlightElement> Definition;
};
