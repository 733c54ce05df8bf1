#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/DataAsset.h"

// The race event's templates, which come with its own catalog. TODO(race-event): none is set.
class RaceEventAssetReferences : public DataAsset {
    DESCRIBED(RaceEventAssetReferences, DataAsset)

public:
    AssetReference m_raceEventButton;
    AssetReference m_raceEventRewardChestPopup;
};
