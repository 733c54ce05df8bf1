/*
 * Ties the field names of a team event's data to the members that hold them, with one DESCRIBE
 * block for each struct. Nested parts such as members, daily rewards and progress have blocks of
 * their own, so a new member needs its line in the block of the struct that declares it. The
 * quoted names stand apart from the members' own, so a member can be renamed while its field name
 * stays.
 */
#include "backend/responses/TeamVsTeamEventResponse.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TeamVsTeamMember) {
    // Only the score is added here; PlayerBase is named as the base in the header's DESCRIBED
    // line.
    type.Field("score", &Self::Score);
}

DESCRIBE(TeamVsTeamScores) {
    type.Field("teamAScores", &Self::TeamAScores).Field("teamBScores", &Self::TeamBScores);
}

DESCRIBE(TeamVsTeamEventProgress) {
    type.Field("team", &Self::Team).Field("tugOfWarScore", &Self::TugOfWarScore);
    type.Field("score", &Self::Score).Field("scoreTime", &Self::ScoreTime);
    type.Field("groupId", &Self::GroupId).Field("members", &Self::Members);
    type.Field("opponentGroupId", &Self::OpponentGroupId).Field("opponents", &Self::Opponents);
    type.Field("teamAScore", &Self::TeamAScore).Field("teamBScore", &Self::TeamBScore);
    type.Field("numTeamAPlayers", &Self::NumTeamAPlayers).Field("numTeamBPlayers", &Self::NumTeamBPlayers);
    type.Field("lastRoundRewarded", &Self::LastRoundRewarded).Field("lastClaimedRound", &Self::LastClaimedRound);
    type.Field("lastProcessedRound", &Self::LastProcessedRound).Field("teamSelectedOn", &Self::TeamSelectedOn);
    type.Field("teamScores", &Self::TeamScores);
}

DESCRIBE(TeamVsTeamEventResponse::DailyRewardSlot) {
    // Items goes under "rewards", the field name that CompletionReward also uses, though for a
    // list of another item type.
    type.Field("day", &Self::Day).Field("rewards", &Self::Items);
}

DESCRIBE(TeamVsTeamEventResponse::CompletionRewardItem) {
    type.Field("id", &Self::ItemType).Field("amount", &Self::Amount);
}

DESCRIBE(TeamVsTeamEventResponse::CompletionReward) {
    type.Field("team", &Self::Team).Field("rewards", &Self::Rewards);
}

DESCRIBE(TeamVsTeamEventResponse::PromptAndResponses) {
    type.Field("round", &Self::Round).Field("prompt", &Self::Prompt);
    type.Field("responseA", &Self::ResponseA).Field("responseB", &Self::ResponseB);
}

DESCRIBE(TeamVsTeamEventResponse) {
    type.Field("requiredSagaLevel", &Self::RequiredSagaLevel);
    type.Field("coolDownMinutes", &Self::CoolDownMinutes);
    type.Field("tugOfWarCap", &Self::TugOfWarCap);
    type.Field("dailyRewards", &Self::DailyRewards);
    type.Field("dailyRewardTimerMinutes", &Self::DailyRewardTimerMinutes);
    type.Field("completionRewards", &Self::CompletionRewards);
    type.Field("promptsAndResponses", &Self::PromptsAndResponses);
    type.Field("progress", &Self::Progress);
}
