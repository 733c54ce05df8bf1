/*
 * Registers the seven template references with the reflection system, under the names of their
 * members.
 */
#include "content/catalog/RaceEventAssetReferences.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RaceEventAssetReferences) {
    FIELDS(m_raceEventButton, m_raceEventStartScreen, m_raceEventStartOverlayScreen, m_raceEventMainScreen,
           m_raceEventEndScreen, m_raceEventTutorialScreen, m_raceEventRewardChestPopup);
}
