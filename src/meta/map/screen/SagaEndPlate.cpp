/*
 * Shows the end cover and the star total at start or, if episode actions are pending then, when
 * the menu is next enabled.
 */
#include "meta/map/screen/SagaEndPlate.h"

#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/episode/UIEpisodeSceneHandler.h"

DESCRIBE(SagaEndPlate) {
    FIELDS(m_cover, m_stars);
    INJECTS(m_chapterManager, m_episodeSceneHandler);
}

void SagaEndPlate::OnStart() {
    if (!m_episodeSceneHandler->HasActionsPending()) Show();
    EventManager::Connect<Event_MenuToggle>(this, [this](const Event_MenuToggle& event) {
        // Each enabling of the menu reads the chapter manager again, so a saga completed since the
        // start gets its cover.
        if (event.enableMenu) Show();
    });
}

void SagaEndPlate::Show() {
    m_cover->SetActive(m_chapterManager->IsSagaComplete());
    const int stars = m_chapterManager->GetTotalStarsInPreviousChapters(m_chapterManager->ChaptersAmount());
    // The one argument fills both places, so 120 stars read "120/120".
    m_stars->SetText(Format("{0}/{0}", stars));
}
