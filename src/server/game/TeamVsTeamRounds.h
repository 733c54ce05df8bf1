#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/TeamVsTeamEventResponse.h"
#include "engine/base/Json.h"
#include "engine/reflect/Described.h"

namespace Server {

struct PlayerRecord;

// A player's part in one team-vs-team event, as the server keeps it.
struct TeamVsTeamEntry {
    DESCRIBED(TeamVsTeamEntry)

    std::string eventId;
    // By round, from round 1: the side taken (0 for none) and the tokens won.
    std::vector<int> teams;
    std::vector<int> scores;
    // The event's total that the client last reported.
    int reported = 0;
    // When the side that the player holds now was taken.
    std::int64_t teamSelectedOn = 0;
    // Rounds 1 to this one have been concluded.
    int concludedRounds = 0;
};

// The build's "teamVsTeam.json": one event that runs back to back, as a new event every "everyDays", in rounds of its
// "dailyRewardTimerMinutes". The server pairs each player's group with another of the other side; where there are too
// few real players it fills both with players of its own, whose tokens come in through the round, the same for
// everyone who asks. A round is won by the side that holds the rope at its end; the winners of a round get its
// reward, and everyone who took part gets the completion reward once the event is over.
class TeamVsTeamRounds {
public:
    explicit TeamVsTeamRounds(const Json& document);

    // The event that runs, and the one before it while the player still has its end to see.
    std::vector<std::shared_ptr<TeamVsTeamEventResponse>> EventsFor(const PlayerRecord& player, std::int64_t now) const;

    // Each gives the reason for a refusal, having changed nothing. The others ignore what does not apply.
    std::optional<std::string> Join(PlayerRecord& player, const std::string& eventId, int team, std::int64_t now) const;
    std::optional<std::string> SetTeam(PlayerRecord& player, const std::string& eventId, int team,
                                       std::int64_t now) const;
    void Conclude(PlayerRecord& player, const std::string& eventId, std::int64_t now) const;
    // Winds up the events that are over: their rounds are concluded and the completion reward is granted.
    void Settle(PlayerRecord& player, std::int64_t now) const;
    // A won level reports the event's tokens so far; the new ones count for the round that runs: one, or two while the
    // player held a token doubler when the level was won.
    void Tally(PlayerRecord& player, const Json& eventScores, std::int64_t wonAt, std::int64_t now) const;

    // For tests: how many tokens the server's own players win in a round at most.
    void SetBotTokensPerRound(int tokens) { m_botTokensPerRound = std::max(tokens, 0); }

    static constexpr int MostTokensPerLevel = 2;

private:
    struct Schedule {
        TeamVsTeamEventResponse event;
        int index = 0;
    };

    Schedule EventAt(std::int64_t index) const;
    // Null unless the id names one of the calendar's events.
    std::unique_ptr<Schedule> Find(const std::string& eventId) const;
    int RoundAt(const TeamVsTeamEventResponse& event, std::int64_t time) const;
    int Rounds() const;
    std::int64_t RoundLength() const;
    // The tokens that each side's group holds in a round, and so the rope.
    std::vector<TeamVsTeamMember> Group(const PlayerRecord& player, const TeamVsTeamEventResponse& event, int round,
                                        bool own, std::int64_t now) const;
    static int Total(const std::vector<TeamVsTeamMember>& group);
    int Rope(const TeamVsTeamEventResponse& event, int round, int teamA, int teamB) const;
    int WinnerOf(const PlayerRecord& player, const TeamVsTeamEventResponse& event, const TeamVsTeamEntry& entry,
                 int round) const;
    // Whether a round before this one has paid, or may still pay, a reward that the player has not claimed.
    static bool OwesEarlierReward(const PlayerRecord& player, const TeamVsTeamEntry& entry, int round);
    std::shared_ptr<TeamVsTeamEventResponse> Describe(const PlayerRecord& player, const Schedule& schedule,
                                                      std::int64_t now) const;

    TeamVsTeamEventResponse m_template;
    std::string m_idPrefix;
    std::int64_t m_period = 0;
    int m_groupSize = 5;
    // The most tokens that one of the server's players wins in a round.
    int m_botTokensPerRound = 12;
    std::vector<std::string> m_botNames;
    std::vector<std::vector<InventoryItemStacked>> m_completionItems;
};

} // namespace Server
