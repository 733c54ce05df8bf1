/*
 * Holds a race event as plain data: the tiers with their placements and rewards, and the player's
 * progress through them. Numbers start at 0 and flags at false until a state is read into them.
 */
#pragma once

#include "backend/responses/EventResponse.h"

#include <vector>

struct RaceEventReward {
    DESCRIBED(RaceEventReward)

    std::string Id;
    int Amount = 0;
};

// What a place in a race takes, and what it gives.
struct RaceEventPlacementConfig {
    DESCRIBED(RaceEventPlacementConfig)

    int Placement = 0;
    // Kept for each placement, so places in the same tier can differ in it.
    int TotalAttemptsAllowed = 0;
    std::vector<RaceEventReward> Rewards;
};

struct RaceEventTier {
    DESCRIBED(RaceEventTier)

    std::vector<RaceEventPlacementConfig> PlacementConfigs;
};

struct RaceEventMember {
    DESCRIBED(RaceEventMember)

    std::string Nick;
    int Avatar = 0;
};

struct RaceEventProgress {
    DESCRIBED(RaceEventProgress)

    std::string Type;
    std::string EventId;
    int GroupId = 0;
    int Score = 0;
    std::int64_t ScoreTime = 0;
    std::int64_t LastLevelCompletionTime = 0;
    int LevelIndex = 0;
    int TierIndex = 0;
    std::vector<RaceEventMember> Members;
    std::int64_t TierStartedOn = 0;
    int LastProcessedTierIndex = 0;
    int LastRewardedTierIndex = 0;
    int Placement = 0;
    bool TierConcluded = false;
};

struct RaceEventPlacement {
    DESCRIBED(RaceEventPlacement)

    int Placement = 0;
    int Race = 0;
    // Minutes with a fraction, so 90 seconds are 1.5, while the event's own durations are whole
    // seconds.
    double PlacingTimeMinutes = 0;
};

// A series of races through a number of levels, one race to a tier.
struct RaceEventResponse : EventResponse {
    DESCRIBED(RaceEventResponse, EventResponse)

    int RequiredSagaLevel = 0;
    int AverageAttemptTimeSec = 0;
    int TotalNumberOfLevels = 0;
    int DowntimeSec = 0;
    std::vector<RaceEventTier> Tiers;
    // Null until it is set, so check it before use. Copies of the event share this one record, and
    // a change through one shows in the others.
    std::shared_ptr<RaceEventProgress> Progress;
};
