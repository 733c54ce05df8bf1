/*
 * Defines the interface to a level's cheats and an implementation whose methods do nothing. Code
 * that holds the interface can call it without first asking whether cheats exist.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

class CoreLevel;
// A scoped enum has int as its underlying type by default, so this declaration is enough to pass
// it by value.
enum class BirdType;

// The cheats of a running level.
class ICoreCheatManager {
public:
    // Virtual, so that deleting through the interface runs the derived destructor.
    virtual ~ICoreCheatManager() = default;

    virtual void SetFullGrumbleMeter() = 0;
    virtual void SetBird(BirdType type) = 0;
    virtual void LoadNextLevel(CoreLevel& level) = 0;
    virtual void LoadPreviousLevel(CoreLevel& level) = 0;
    virtual void ReloadLevel(CoreLevel& level) = 0;
    virtual void NextCheckpointClicked() = 0;
    virtual void LevelFail() = 0;
    virtual void LevelWin() = 0;
    virtual void OnSlingClicked() = 0;
};

// Players have none.
class CoreCheatManagerRelease : public Object, public ICoreCheatManager {
    DESCRIBED(CoreCheatManagerRelease, Object)

public:
    void SetFullGrumbleMeter() override {}
    void SetBird(BirdType) override {}
    void LoadNextLevel(CoreLevel&) override {}
    void LoadPreviousLevel(CoreLevel&) override {}
    void ReloadLevel(CoreLevel&) override {}
    void NextCheckpointClicked() override {}
    void LevelFail() override {}
    void LevelWin() override {}
    void OnSlingClicked() override {}
};
