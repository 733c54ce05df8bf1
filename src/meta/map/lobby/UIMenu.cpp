/*
 * From its start, passes each menu toggle event on to the panels controller: true in enableMenu
 * shows the panels, false hides them.
 */
#include "meta/map/lobby/UIMenu.h"

#include "core/events/records/MapEvents.h"
#include "engine/reflect/Describe.h"
#include "meta/map/lobby/UIPanelsController.h"

DESCRIBE(UIMenu) {
    INJECTS(m_panelsController);
}

void UIMenu::OnStart() {
    EventManager::Connect(this, &UIMenu::OnMenuToggle);
}

void UIMenu::OnMenuToggle(const Event_MenuToggle& toggle) {
    toggle.enableMenu ? m_panelsController->ShowPanels() : m_panelsController->HidePanels();
}
