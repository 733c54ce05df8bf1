#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/rules/LevelDifficulty.h"

class SLTProgress;
struct SinglePlayerEventResponse;

// What the operations, the analytics and the level read of the SLT event, and the start of the next level of its set.
class ISLTEventManager {
public:
    virtual ~ISLTEventManager() = default;

    // Null when no listed event has that id.
    virtual std::shared_ptr<SinglePlayerEventResponse> GetEvent(const std::string& id) const = 0;
    virtual SLTProgress& Progress() const = 0;

    // From 1: the place in the set of the level being played, or of the next.
    virtual int SltLevelNumber() const = 0;
    // The running or last level was started from the popup, and the player has not been to the map since.
    virtual bool LevelStartedFromPopup() const = 0;
    virtual std::string EventIdAtLevelStart() const = 0;
    // Of each level of the current set.
    virtual std::vector<LevelDifficulty> LevelDifficulties() const = 0;

    // Plays the next level of the set, for an SLT life. False when there is none to play: no event runs, or its set is
    // done.
    virtual bool StartLevel() = 0;
};
