/*
 * Turns a click on a Selectable into one Event_UIElementClicked, and leaves the list of hits
 * untouched.
 */
#include "services/analytics/AnalyticsUIListener.h"

#include "core/events/EventManager.h"
#include "core/events/records/InterfaceEvents.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/pointer/PointerEvent.h"

DESCRIBE(AnalyticsUIListener) {}

namespace {

// Shared, since every canvas sees every click.
PerRun<float> s_lastEventTime;

} // namespace

void AnalyticsUIListener::Raycast(const PointerEvent& event, std::vector<RaycastHit>&) {
    if (event.clickTime == *s_lastEventTime || !event.clicked || !event.clicked->GetComponent<Selectable>()) return;

    *s_lastEventTime = event.clickTime;
    // The time is stored before sending, so a raycast made while listeners run can't announce the
    // same click again.
    EventManager::Send(Event_UIElementClicked(event.clicked));
}
