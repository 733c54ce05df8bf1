#pragma once

#include "backend/profile/GameProgress.h"

class GameEvent;

class ICoreProgressBase {
public:
    virtual ~ICoreProgressBase() = default;
    // The number of the next level to play, from 1.
    virtual int CurrentSagaLevel() const = 0;
    virtual int PlayerXp() const = 0;
};

// How far the player has come in the saga.
class CoreProgressBase : public GameProgress, public ICoreProgressBase {
    DESCRIBED(CoreProgressBase, GameProgress)

public:
    // May be authored; the game raises no event when the progress changes, so nothing may wait for it.
    Ref<GameEvent> ProgressChangedEvent;
};
