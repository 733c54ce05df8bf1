/*
 * Derives a player's place, rewards and analytics from the event's leaderboard. Nothing is cached:
 * each question searches the board again for the player's tag, and the resulting index also picks
 * the reward.
 */
#include "meta/events/LeaderboardEventManager.h"

#include "backend/profile/PlayerProfileBase.h"
#include "backend/responses/EventResponse.h"
#include "backend/responses/PlayerBase.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

DESCRIBE(LeaderboardEventManagerBase) {
    INJECTS(m_playerProfile);
}

namespace {

// The cast is unchecked, so the overrides below must be given events that really are league
// events.
const LeagueEventResponse& League(const EventResponse& event) {
    return static_cast<const LeagueEventResponse&>(event);
}

} // namespace

int LeaderboardEventManagerBase::GetPlayerPosition(const LeagueEventResponse& event) const {
    if (!event.Leaderboard || event.Leaderboard->Size < 1) return -1;

    const auto& players = event.Leaderboard->Players;
    // The index in the list is the place, so this relies on `Players` being in ranking order.
    const auto player = std::ranges::find(players, m_playerProfile->GetPlayerTag(), &PlayerBase::Tag);
    return player == players.end() ? -1 : static_cast<int>(player - players.begin());
}

bool LeaderboardEventManagerBase::HasReward(const LeagueEventResponse& event, int position) {
    // With three rewards, places 0 to 2 win. The first test turns away the -1 of a player who is
    // not on the board.
    return position >= 0 && position < std::ssize(event.Rewards);
}

int LeaderboardEventManagerBase::CalculateTotalCooperativeScore(const LeagueEventResponse& event) {
    if (!event.Leaderboard) return 0;

    // Summed unsigned, because a signed sum that overflows is undefined behaviour while an
    // unsigned one wraps.
    unsigned total = 0;
    for (const EventLeaderboardResponse::Player& player : event.Leaderboard->Players) {
        total += static_cast<unsigned>(player.Score);
    }
    return static_cast<int>(total);
}

auto LeaderboardEventManagerBase::GetReachedRewards(const EventResponse& event) const -> Items {
    const int position = GetPlayerPosition(League(event));
    // The place is checked before it is used as an index; without a reward the result is empty.
    return HasReward(League(event), position) ? League(event).Rewards[position] : Items();
}

AnalyticsParameters LeaderboardEventManagerBase::GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                                                     int) const {
    return StandingOf(League(event));
}

AnalyticsParameters LeaderboardEventManagerBase::GetAnalyticsParametersEndEvent(const EventResponse& event) const {
    AnalyticsParameters parameters = StandingOf(League(event));
    parameters.Set("co_op_score", ToText(CalculateTotalCooperativeScore(League(event))));
    return parameters;
}

// Analytics count places from 1, and use 0 for none.
AnalyticsParameters LeaderboardEventManagerBase::StandingOf(const LeagueEventResponse& event) const {
    // The third player, at position 2, is sent as place 3; with only two rewards the tier is 0. A
    // position of -1 gives 0 for both.
    const int position = GetPlayerPosition(event);
    return {{"leaderboard_id", event.Leaderboard ? ToText(event.Leaderboard->GroupId) : ""},
            {"leaderboard_position", ToText(position + 1)},
            {"reward_tier", ToText(HasReward(event, position) ? position + 1 : 0)}};
}
