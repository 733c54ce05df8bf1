/*
 * Names the JSON keys of a race event, both its setup and the player's progress in it. The setup
 * nests: the event lists tiers, a tier lists its placements and a placement lists its rewards.
 * Progress stands beside the tiers and carries the other racers as members.
 */
#include "backend/responses/RaceEventResponse.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RaceEventReward) {
    type.Field("id", &Self::Id).Field("amount", &Self::Amount);
}

DESCRIBE(RaceEventPlacementConfig) {
    type.Field("placement", &Self::Placement).Field("totalAttemptsAllowed", &Self::TotalAttemptsAllowed);
    type.Field("rewards", &Self::Rewards);
}

DESCRIBE(RaceEventTier) {
    type.Field("placementConfigs", &Self::PlacementConfigs);
}

DESCRIBE(RaceEventMember) {
    type.Field("nick", &Self::Nick).Field("avatar", &Self::Avatar);
}

// Two keys differ from their members by more than case: "lastSuccessfulLevelCompleted" fills
// LastLevelCompletionTime, a 64-bit value like ScoreTime and not a level index, and
// "tierCompleted" fills TierConcluded.
DESCRIBE(RaceEventProgress) {
    type.Field("type", &Self::Type).Field("eventId", &Self::EventId).Field("groupId", &Self::GroupId);
    type.Field("score", &Self::Score).Field("scoreTime", &Self::ScoreTime);
    type.Field("lastSuccessfulLevelCompleted", &Self::LastLevelCompletionTime);
    type.Field("levelIndex", &Self::LevelIndex).Field("tierIndex", &Self::TierIndex);
    type.Field("members", &Self::Members).Field("tierStartedOn", &Self::TierStartedOn);
    type.Field("lastProcessedTierIndex", &Self::LastProcessedTierIndex);
    type.Field("lastRewardedTierIndex", &Self::LastRewardedTierIndex);
    type.Field("placement", &Self::Placement).Field("tierCompleted", &Self::TierConcluded);
}

// No record declared beside this one has a member of this type, so it travels apart from the
// event.
DESCRIBE(RaceEventPlacement) {
    type.Field("placement", &Self::Placement).Field("race", &Self::Race);
    type.Field("placingTimeMinutes", &Self::PlacingTimeMinutes);
}

DESCRIBE(RaceEventResponse) {
    type.Field("requiredSagaLevel", &Self::RequiredSagaLevel);
    type.Field("averageAttemptTimeSec", &Self::AverageAttemptTimeSec);
    type.Field("totalNumberOfLevels", &Self::TotalNumberOfLevels).Field("downtimeSec", &Self::DowntimeSec);
    type.Field("tiers", &Self::Tiers).Field("progress", &Self::Progress);
}
