#pragma once

#include <string>

#include "engine/base/OrderedMap.h"

// The analytics, for the services below them: the event goes out as `AnalyticsManager::SendAnalyticEvent` sends it,
// with the player's present state, and is dropped before the analytics have started.
namespace AnalyticsEvents {

void Send(const std::string& name, OrderedMap<std::string, std::string> parameters = {});

} // namespace AnalyticsEvents
