#pragma once

#include "core/util/runtime/SceneBehaviour.h"

// Marks the layer of the popup host in which reward items fly.
class FloatingRewardManager : public SceneBehaviour {
    DESCRIBED(FloatingRewardManager, SceneBehaviour)
};
