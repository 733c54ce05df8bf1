/*
 * Derives the opponents' progress from the clock: each gets a total time from the tier's
 * configuration, spread evenly over the levels. Levels and finish times come from that total, the
 * placement sorts them together with the player's recorded progress, and the checks for the end of
 * the race compare levels with the level count. The same event and time give the same answer.
 * CalculatePlacement and the helpers that read Progress need a joined race; the other functions
 * check for it.
 */
#include "meta/events/race/RaceSimulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/responses/RaceEventResponse.h"
#include "core/util/random/GameRandom.h"

namespace RaceSimulation {
namespace {

// The opponents whose finish ends the race: the podium's places.
constexpr int PodiumOpponents = 3;
// The start rule looks at this many opponents, whatever the list holds.
constexpr int StartRuleOpponents = 4;
// Attempts that an opponent beyond the configurations may take on top of the last one's.
constexpr int ExtraAttemptsLimit = 6;

// The level is the one being run, counted from 1; the time is when the level before it was
// finished, in seconds from the tier's start, or NoTime.
struct Entry {
    bool isPlayer;
    int level;
    int time;
};

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

const RaceEventTier* CurrentTier(const RaceEventResponse& evt) {
    const int index = evt.Progress->TierIndex;
    return index >= 0 && index < static_cast<int>(evt.Tiers.size()) ? &evt.Tiers[index] : nullptr;
}

int GetTotalAttempts(int opponent, const RaceEventResponse& evt) {
    const RaceEventTier* tier = CurrentTier(evt);
    if (!tier || tier->PlacementConfigs.empty()) return 0;
    const auto& configs = tier->PlacementConfigs;
    if (opponent < static_cast<int>(configs.size())) return configs[opponent].TotalAttemptsAllowed;
    // The same draw for each opponent beyond the list, all tier long. The generator takes no seed of 0.
    const std::int64_t started = evt.Progress->TierStartedOn;
    const int extra = GameRandom(started == 0 ? 1 : started).NextInt(ExtraAttemptsLimit);
    // With 10 attempts in the last configuration and a draw of 2, the opponent gets 13.
    return configs.back().TotalAttemptsAllowed + 1 + extra;
}

bool TimingSort(const Entry& first, const Entry& second) {
    if (first.level != second.level) return first.level > second.level;
    return first.time < second.time;
}

double SecondsSinceTierStart(const RaceEventResponse& evt, std::int64_t time) {
    return static_cast<double>(time - evt.Progress->TierStartedOn) / 1000.0;
}

} // namespace

bool IsJoined(const RaceEventResponse& evt) {
    return evt.Progress != nullptr;
}

int GetTotalCompletionTimeForOpponent(int opponent, const RaceEventResponse& evt) {
    if (!IsJoined(evt) || evt.Progress->TierIndex >= static_cast<int>(evt.Tiers.size())) return NoTime;
    const int attempts = GetTotalAttempts(opponent, evt);
    if (attempts <= 0) return NoTime;
    // No downtime follows the last attempt: 3 attempts of 60 seconds with 30 between them take 3 *
    // 90 - 30 = 240. The product is 64-bit and clamped before it becomes an int.
    const auto total =
        static_cast<std::int64_t>(attempts) * (evt.AverageAttemptTimeSec + evt.DowntimeSec) - evt.DowntimeSec;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, NoTime));
}

int GetCurrentLevelForOpponent(int opponent, const RaceEventResponse& evt, std::int64_t now) {
    if (!IsJoined(evt)) return -1;
    const int levels = evt.TotalNumberOfLevels;
    const double perLevel = static_cast<double>(GetTotalCompletionTimeForOpponent(opponent, evt)) / levels;
    const auto ratio = static_cast<float>(SecondsSinceTierStart(evt, now) / perLevel);
    // A total of 0 makes the ratio infinite or NaN, which must not be converted to an int.
    if (!std::isfinite(ratio)) return 1;
    const double done = std::floor(ratio);
    if (done < 0) return 1;
    // With 240 seconds for 4 levels, 130 seconds in gives a ratio of 2.17 and level 3. The result
    // stops at one past the last level, here 5, which means finished.
    return static_cast<int>(std::min(done, static_cast<double>(levels))) + 1;
}

int GetLevelTimeForOpponent(int level, int opponent, const RaceEventResponse& evt) {
    const auto total = static_cast<float>(GetTotalCompletionTimeForOpponent(opponent, evt));
    return RoundHalfEven(total / static_cast<float>(evt.TotalNumberOfLevels) * static_cast<float>(level));
}

int CalculatePlacement(const RaceEventResponse& evt, std::int64_t now) {
    const RaceEventProgress& progress = *evt.Progress;
    std::vector<Entry> entries;
    for (int i = 0; i < static_cast<int>(progress.Members.size()); ++i) {
        const int level = GetCurrentLevelForOpponent(i, evt, now);
        entries.push_back({false, level, level < 2 ? NoTime : GetLevelTimeForOpponent(level - 1, i, evt)});
    }
    if (progress.LevelIndex < 0) {
        entries.push_back({true, 1, NoTime});
    } else {
        const auto time = static_cast<float>(SecondsSinceTierStart(evt, progress.LastLevelCompletionTime));
        // LevelIndex is the last level finished, counted from 0: after the first level it is 0 and
        // the player runs level 2.
        entries.push_back({true, progress.LevelIndex + 2, RoundHalfEven(time)});
    }
    // The player was added last and the sort is stable, so a tie goes to the opponents. With 4
    // opponents and everyone on level 1 the player comes fifth.
    std::ranges::stable_sort(entries, TimingSort);
    return static_cast<int>(std::ranges::find_if(entries, &Entry::isPlayer) - entries.begin()) + 1;
}

int GetPlacement(const RaceEventResponse& evt, std::int64_t now, bool hasUnclaimedRewards) {
    if (!IsJoined(evt)) return -1;
    const RaceEventProgress& progress = *evt.Progress;
    if (progress.LastRewardedTierIndex == progress.TierIndex) {
        // Until the rewards are claimed the recorded place stands, however the opponents move on.
        if (hasUnclaimedRewards) return progress.Placement;
        return CalculatePlacement(evt, now);
    }
    // Past the last tier there is no configuration to simulate from.
    if (progress.TierIndex == static_cast<int>(evt.Tiers.size())) return progress.Placement;
    if (progress.LevelIndex == -1) {
        bool allAtStart = true;
        for (int i = 0; i < StartRuleOpponents; ++i) {
            allAtStart = allAtStart && GetCurrentLevelForOpponent(i, evt, now) == 1;
        }
        // While nobody has finished a level the player is shown third, not last as the tie rule
        // would have it.
        if (allAtStart) return 3;
    }
    return CalculatePlacement(evt, now);
}

bool PlayerHasFinishedTheRace(const RaceEventResponse& evt) {
    // Counted from 0, the last of 5 levels is 4.
    return IsJoined(evt) && evt.Progress->LevelIndex >= evt.TotalNumberOfLevels - 1;
}

bool OpponentsHaveFinishedTheRace(const RaceEventResponse& evt, std::int64_t now) {
    if (!IsJoined(evt)) return false;
    for (int i = 0; i < PodiumOpponents; ++i) {
        if (GetCurrentLevelForOpponent(i, evt, now) <= evt.TotalNumberOfLevels) return false;
    }
    return true;
}

bool HasCurrentRaceEnded(const RaceEventResponse& evt, std::int64_t now) {
    return IsJoined(evt) && (PlayerHasFinishedTheRace(evt) || OpponentsHaveFinishedTheRace(evt, now));
}

bool IsRaceOngoing(const RaceEventResponse& evt, std::int64_t now) {
    // Not the plain opposite of HasCurrentRaceEnded: both are false for a race not joined.
    return IsJoined(evt) && !PlayerHasFinishedTheRace(evt) && !OpponentsHaveFinishedTheRace(evt, now);
}

bool PlayerMissedTheRace(const RaceEventResponse& evt, std::int64_t now) {
    // The end is exclusive, so at End itself the race is already off its dates.
    const bool onDate = evt.Start <= now && now < evt.End;
    return IsJoined(evt) && OpponentsHaveFinishedTheRace(evt, now) && !PlayerHasFinishedTheRace(evt) && !onDate;
}

} // namespace RaceSimulation
