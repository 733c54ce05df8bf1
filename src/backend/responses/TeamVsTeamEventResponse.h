/*
 * Plain data for a team event: its settings, rewards and prompts, and beneath them the player's
 * progress with the members and scores of both sides. Numbers start at zero and lists start empty,
 * so a zero alone does not tell whether a value was ever filled in. Progress, and TeamScores
 * inside it, start as null pointers and need a check before use.
 */
#pragma once

#include "backend/responses/EventResponse.h"
#include "backend/responses/PlayerBase.h"
#include "config/items/InventoryItems.h"

#include <vector>

struct TeamVsTeamMember : PlayerBase {
    DESCRIBED(TeamVsTeamMember, PlayerBase)

    int Score = 0;
};

// One score for each round.
struct TeamVsTeamScores {
    DESCRIBED(TeamVsTeamScores)

    std::vector<int> TeamAScores;
    // Nothing here keeps the two lists equally long, so test the size of each before using a round
    // as an index.
    std::vector<int> TeamBScores;
};

struct TeamVsTeamEventProgress {
    DESCRIBED(TeamVsTeamEventProgress)

    int Team = 0;
    int TugOfWarScore = 0;
    int Score = 0;
    std::int64_t ScoreTime = 0;
    int GroupId = 0;
    std::vector<TeamVsTeamMember> Members;
    int OpponentGroupId = 0;
    std::vector<TeamVsTeamMember> Opponents;
    int TeamAScore = 0;
    int TeamBScore = 0;
    int NumTeamAPlayers = 0;
    int NumTeamBPlayers = 0;
    int LastRoundRewarded = 0;
    int LastClaimedRound = 0;
    int LastProcessedRound = 0;
    std::int64_t TeamSelectedOn = 0;
    // Null by default, even when the progress around it exists, so it needs a check of its own.
    std::shared_ptr<TeamVsTeamScores> TeamScores;
};

// An event in which the player takes a side in each round.
struct TeamVsTeamEventResponse : EventResponse {
    DESCRIBED(TeamVsTeamEventResponse, EventResponse)

    struct DailyRewardSlot {
        DESCRIBED(DailyRewardSlot)

        int Day = 0;
        std::vector<InventoryItemStacked> Items;
    };

    struct CompletionRewardItem {
        DESCRIBED(CompletionRewardItem)

        // The item's id.
        std::string ItemType;
        int Amount = 0;
    };

    struct CompletionReward {
        DESCRIBED(CompletionReward)

        int Team = 0;
        std::vector<CompletionRewardItem> Rewards;
    };

    // A round's question, and each team's answer to it.
    struct PromptAndResponses {
        DESCRIBED(PromptAndResponses)

        int Round = 0;
        std::string Prompt;
        std::string ResponseA;
        std::string ResponseB;
    };

    int RequiredSagaLevel = 0;
    int CoolDownMinutes = 0;
    int TugOfWarCap = 0;
    std::vector<DailyRewardSlot> DailyRewards;
    int DailyRewardTimerMinutes = 0;
    std::vector<CompletionReward> CompletionRewards;
    std::vector<PromptAndResponses> PromptsAndResponses;
    std::shared_ptr<TeamVsTeamEventProgress> Progress;
};
