#pragma once

#include <string>

#include "backend/responses/RaceEventResponse.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/IdleEventManager.h"

// The race through a number of levels against simulated opponents. TODO(race-event)
class RaceEventManager : public IdleEventManager<RaceEventResponse> {
    DESCRIBED(RaceEventManager, Meta::EventManagerBase)

public:
    std::string EventName() const override { return "RaceEvent"; }

    Event GetEventWithUnclaimedRewards() const { return nullptr; }
    bool EventHasActions(const Event& /*event*/) const { return false; }

    // For the client operations of the same names.
    void OnEventJoined(const std::string& /*eventId*/) {}
    void OnTierStarted(const std::string& /*eventId*/) {}
    void OnTierConcluded(const std::string& /*eventId*/) {}
};
