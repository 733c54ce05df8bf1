/*
 * At each enabling, clears the button's click listeners before adding its own, which would
 * otherwise be cleared too.
 */
#include "ui/widgets/UIButtonEvent.h"

#include "core/events/EventManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(UIButtonEvent) {
    FIELDS(evt, button);
}

void UIButtonEvent::OnEnable() {
    button->OnClick().ClearListeners();
    button->OnClick().Add(WhileEnabled(), [this] { EventManager::Send(evt); });
}
