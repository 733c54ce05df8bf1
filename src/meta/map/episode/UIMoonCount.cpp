/*
 * Writes the page's moon count on a plate, such as "3/7", with the numbers taken from the episode
 * handler. It asks every frame until the handler has a page, and after that only when
 * Event_MenuToggle brings the menu back.
 */
#include "meta/map/episode/UIMoonCount.h"

#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "meta/map/episode/UIEpisodeSceneHandler.h"

DESCRIBE(UIMoonCount) {
    FIELDS(m_plate, m_count);
    INJECTS(m_episodeSceneHandler);
}

void UIMoonCount::OnStart() {
    m_plate->SetActive(false);
    EventManager::Connect<Event_MenuToggle>(this, [this](const Event_MenuToggle& event) {
        if (event.enableMenu) Show();
    });
}

// Disabling ends the asking per frame; the connection made in OnStart goes on calling Show.
void UIMoonCount::OnFrame() {
    // The page loads after the map has started; once it has been counted, the reveals' ends keep the count.
    if (Show()) SetEnabled(false);
}

bool UIMoonCount::Show() {
    const std::optional<std::pair<int, int>> moons = m_episodeSceneHandler->MoonsOnPage();
    // A page without moons hides the plate but still counts as built, so the result is true and
    // the asking ends.
    const bool shown = moons && moons->second > 0;
    if (m_plate->IsActive() != shown) m_plate->SetActive(shown);
    if (shown) m_count->SetText(Format("{0}/{1}", moons->first, moons->second));
    return moons.has_value();
}
