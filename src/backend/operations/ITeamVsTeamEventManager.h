#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/ReactiveValue.h"
#include "engine/base/DateTime.h"

struct TeamVsTeamEventResponse;

// What the operations, the analytics and the level read of the team-vs-team event, and the joins and choices of side
// that the operations record in it.
class ITeamVsTeamEventManager {
public:
    using TeamVsTeamEvent = std::shared_ptr<TeamVsTeamEventResponse>;

    virtual ~ITeamVsTeamEventManager() = default;

    // Each gives null when there is no such event.
    virtual TeamVsTeamEvent GetEvent(const std::string& id) const = 0;
    virtual TeamVsTeamEvent GetCurrentEvent() const = 0;

    virtual bool AnyEventEnabled() const = 0;
    virtual bool ShouldParticipatingInEvent() const = 0;
    virtual bool IsEventUnlocked(const TeamVsTeamEvent& event) const = 0;
    virtual int GetCurrentRewardDay(const TeamVsTeamEvent& event) const = 0;
    virtual int GetActiveRound(const std::string& eventId) const = 0;
    virtual bool HasUnresolvedRound(const TeamVsTeamEvent& event) const = 0;

    // The token doubler, a timed item.
    virtual bool HasTokenDoubler() const = 0;
    virtual DateTime GetTokenDoublerLocalEndTime() const = 0;
    virtual const ReactiveValue<bool>& TokenDoublerActive() const = 0;

    // Joining, and the side of each later round. Both are applied even when already recorded.
    virtual void OnEventJoined(const std::string& eventId, int team, int round, int maxRound,
                               std::int64_t joinTime) = 0;
    virtual void OnTeamSet(const std::string& eventId, int team, int round) = 0;
};
