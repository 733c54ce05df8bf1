/*
 * Splits the leaderboard logic from the typed event access. The base class needs only what league
 * events have in common, so it is no template; the alias at the end puts it beneath
 * `Meta::EventManager`, which adds the accessors for one record type.
 */
#pragma once

#include "backend/responses/LeagueEventResponse.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/MetaEventManager.h"
#include "services/analytics/AnalyticsManager.h"

struct EventResponse;

namespace PaddockMeta {
class PlayerProfile;
}

// What the kinds of event with a leaderboard share. Positions count from 0.
class LeaderboardEventManagerBase : public Meta::EventManagerBase {
    DESCRIBED(LeaderboardEventManagerBase, Meta::EventManagerBase)

public:
    // -1 when the player is not on the board.
    int GetPlayerPosition(const LeagueEventResponse& event) const;
    // Takes -1 as well, so the result of `GetPlayerPosition` can be passed straight in.
    static bool HasReward(const LeagueEventResponse& event, int position);
    // The sum over the player's group.
    static int CalculateTotalCooperativeScore(const LeagueEventResponse& event);

    Items GetReachedRewards(const EventResponse& event) const override;

protected:
    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;

private:
    // The parameters that the progress and end events share.
    AnalyticsParameters StandingOf(const LeagueEventResponse& event) const;

    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
};

// The constraint backs the base's unchecked casts to `LeagueEventResponse`: a record type that
// does not derive from it fails to compile.
template <std::derived_from<LeagueEventResponse> T>
using LeaderboardEventManager = Meta::EventManager<T, LeaderboardEventManagerBase>;
