#pragma once

#include <limits>
#include <memory>

struct EndGameEventResponse;
struct EventResponse;

// What the operations, the analytics and the level read of the end-game event, and what a level tells it.
class IEndGameEventManager {
public:
    virtual ~IEndGameEventManager() = default;

    // Each gives null when there is no such event.
    virtual std::shared_ptr<EndGameEventResponse> GetCurrentEvent() const = 0;
    // Null unless the player takes part in the current event.
    virtual std::shared_ptr<EndGameEventResponse> GetParticipatingEvent() const = 0;
    // The one that is still to be wound up.
    virtual std::shared_ptr<EndGameEventResponse> GetEndedEvent() const = 0;
    // False for no event.
    virtual bool HasEventEndBeenShown(const std::shared_ptr<EventResponse>& event) const = 0;
    virtual bool ShouldParticipatingInEvent() const = 0;
    virtual bool IsParticipatingInEvent() const = 0;
    virtual int CurrentEventScore() const = 0;
    // The round that a score leads to, the first for none; a score that the server gives as high as it can be names
    // its own.
    static int RoundAfter(int score) {
        return score < 0 ? 1 : score < std::numeric_limits<int>::max() ? score + 1 : score;
    }
    int NextRound() const { return RoundAfter(CurrentEventScore()); }
    // The last level of the saga.
    virtual bool HasReachedMaxSagaLevel() const = 0;

    // The levels won in the current event.
    virtual int LevelCount() const = 0;
    // The number of the saga level to play next, the same until it is won. Start no level on 0: there is none.
    virtual int GetNextLevelIndex() = 0;
    // Counts one won level.
    virtual void UpdateProgress() = 0;
};
