#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/base/OrderedMap.h"

// How much of each kind of goal is still to be collected.
using GoalCounts = OrderedMap<GoalType, int>;
