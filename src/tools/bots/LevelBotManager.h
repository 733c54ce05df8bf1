#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// Plays levels by itself, for testing. TODO(level-bots)
class ILevelBotManager {
public:
    virtual ~ILevelBotManager() = default;
    virtual bool IsActive() const = 0;
    // Whether the bot plays through a list of levels, and the number of the one that it plays.
    virtual bool UseLevelListToPlay() const = 0;
    virtual int CurrentLevel() const = 0;
};

// What players get: no bot ever plays.
class DummyLevelBotManager : public Object, public ILevelBotManager {
    DESCRIBED(DummyLevelBotManager, Object)

public:
    bool IsActive() const override { return false; }
    bool UseLevelListToPlay() const override { return false; }
    int CurrentLevel() const override { return 0; }
};
