/*
 * Casts as its base does while input is unlocked, and otherwise passes on just the hits that
 * TutorialInputBlocker lets through.
 */
#include "tutorial/LumoGraphicRaycaster.h"

#include "tutorial/TutorialInputBlocker.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LumoGraphicRaycaster) {}

void LumoGraphicRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
    if (!TutorialInputBlocker::InputLocked()) {
        Super::Raycast(event, hits);
        return;
    }
    m_filteredResultList.clear();
    // Gathered apart, so that hits the caller already holds escape the filter.
    Super::Raycast(event, m_filteredResultList);
    for (const RaycastHit& hit : m_filteredResultList) {
        if (TutorialInputBlocker::FilterRaycast(hit)) hits.push_back(hit);
    }
}
