#pragma once

#include <cstdint>
#include <string>

#include "backend/responses/TeamVsTeamEventResponse.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/async/ReactiveValue.h"
#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/IdleEventManager.h"

// The tug of war between two teams, in daily rounds. TODO(team-vs-team)
class TeamVsTeamEventManager : public IdleEventManager<TeamVsTeamEventResponse> {
    DESCRIBED(TeamVsTeamEventManager, Meta::EventManagerBase)

public:
    std::string EventName() const override { return "TeamVsTeam"; }

    // The seasonal variants.
    bool HalloweenEventEnabled() const { return false; }
    bool ChristmasEventEnabled() const { return false; }
    bool AnyEventEnabled() const { return HalloweenEventEnabled() || ChristmasEventEnabled(); }

    bool IsEventUnlocked(const Event& /*event*/) const { return false; }
    bool IsEventJoined(const Event& /*event*/) const { return false; }
    bool HasUnresolvedRound(const Event& /*event*/) const { return false; }
    int GetCurrentRewardDay(const Event& /*event*/) const { return 0; }
    int GetActiveRound(const std::string& /*eventId*/) const { return 0; }

    const ReactiveValue<bool>& TokenDoubler() const { return m_tokenDoubler; }
    bool HasTokenDoubler() const { return false; }
    // When the doubler ends, in local time; local now without one.
    DateTime GetTokenDoublerLocalEndTime() const { return DateTimeUtils::LocalNow(); }

    void StartEvent(const Event& /*event*/, Delegate<> onDone) { onDone(); }
    void CompleteEvent(const Event& /*event*/, Delegate<> onDone) { onDone(); }

    // For the client operations.
    void OnEventJoined(const std::string& /*eventId*/, int /*team*/, int /*round*/, int /*maxRound*/,
                       std::int64_t /*joinTime*/) {}
    void OnTeamSet(const std::string& /*eventId*/, int /*team*/, int /*round*/) {}

private:
    ReactiveValue<bool> m_tokenDoubler;
};
