#pragma once

#include <string>

#include "backend/responses/LeagueEventResponse.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/collection/CollectionEventManager.h"

// The race for a place on a leaderboard by collecting tokens. TODO(bonfire-event)
class BonfireEventManager : public CollectionEventManager<CollectionEventResponse> {
    DESCRIBED(BonfireEventManager, Meta::EventManagerBase)

public:
    std::string EventName() const override { return "Bonfire"; }
};
