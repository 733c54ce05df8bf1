#pragma once

#include <string>

struct PlayerStateResponseBase;

// Any kind of live event, for those who need not know which.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    // Empty while there is no current event.
    virtual std::string EventId() const = 0;
    // The kind's name, which also begins its keys in the save file.
    virtual std::string EventName() const = 0;
    virtual int CurrentEventScore() const = 0;

    // Takes the kind's events from a new player state.
    virtual void SetData(const PlayerStateResponseBase& state) = 0;
    // Has the screens show invented players.
    virtual void SetMockData(bool mockData) = 0;

    // Whether an event is on date, for this player or not.
    virtual bool IsEventActive() const = 0;
    virtual bool IsTokenDoublerActive() const = 0;
    virtual bool ShouldParticipatingInEvent() const = 0;
    virtual bool IsParticipatingInEvent() const = 0;
};
