#pragma once

#include <memory>
#include <string>

struct RaceEventResponse;

// What the operations and the level read of the race event, and the steps of a race that the operations record in it.
class IRaceEventManager {
public:
    virtual ~IRaceEventManager() = default;

    // Each gives null when there is no such event.
    virtual std::shared_ptr<RaceEventResponse> GetEvent(const std::string& id) const = 0;
    virtual std::shared_ptr<RaceEventResponse> GetCurrentEvent() const = 0;

    virtual void OnEventJoined(const std::string& eventId) = 0;
    virtual void OnTierStarted(const std::string& eventId) = 0;
    virtual void OnTierConcluded(const std::string& eventId) = 0;
};
