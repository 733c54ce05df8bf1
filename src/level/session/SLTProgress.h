#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class IUserPrefs;

// The player's progress in the SLT event, kept in the save file: every read goes there and every write is stored at
// once. Beside it, the counters as of the last won SLT level, which the event's popup animates from.
class SLTProgress : public Object {
    DESCRIBED(SLTProgress, Object)

public:
    static constexpr const char* COMPLETED_LEVELS_KEY = "SLTCompletedLevels";
    static constexpr const char* EVENTS_COMPLETED_KEY = "SLTEventsCompleted";
    static constexpr const char* CLAIMED_SMALL_CHEST_KEY = "SLTClaimedSmallChest";
    static constexpr const char* CLAIMED_BIG_CHEST_KEY = "SLTClaimedBigChest";

    // Within the current set.
    int LevelsCompleted() const;
    void SetLevelsCompleted(int levels);
    // Sets, in all.
    int EventsCompleted() const;
    void SetEventsCompleted(int events);
    // The ids of the events whose chests were claimed last.
    std::string LastClaimedSmallChestEvent() const;
    void SetLastClaimedSmallChestEvent(const std::string& eventId);
    std::string LastClaimedBigChestEvent() const;
    void SetLastClaimedBigChestEvent(const std::string& eventId);

    void UpdateProgress(int levelsCompleted, int eventsCompleted);
    void StoreLastValues();

    int LastLevelsCompleted = 0;
    int LastEventsCompleted = 0;

private:
    Inject<IUserPrefs> m_userPrefs;
};
