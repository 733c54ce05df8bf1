/*
 * Registers the race's button and reward chest templates as described fields.
 */
#include "meta/events/race/RaceEventAssetReferences.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RaceEventAssetReferences) {
    FIELDS(m_raceEventButton, m_raceEventRewardChestPopup);
}
