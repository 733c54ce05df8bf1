#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/DataAsset.h"

// The data asset "physics": every layer that a collider may be on, each with the layers that it collides with. A pair
// needs naming on one side only. Without this asset, everything collides with everything.
class PhysicsSettings : public DataAsset {
    DESCRIBED(PhysicsSettings, DataAsset)

public:
    static constexpr const char* AssetName = "physics";

    OrderedMap<std::string, LayerMask> layers;
};
