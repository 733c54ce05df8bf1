#pragma once

#include "config/parameters/WinStreakConfig.h"

enum class LevelType;

// The number of levels won in a row, and the extra anger charges that it brings.
class IWinStreakManager {
public:
    virtual ~IWinStreakManager() = default;

    // Both are 0 while the streak is disabled.
    virtual int MaxLevel() const = 0;
    virtual int Level() const = 0;
    // Before the last change.
    virtual int PreviousLevel() const = 0;
    // Enabled, and the player has come far enough.
    virtual bool Visible() const = 0;
    // Whether it works in the current saga level or, with `previousLevel`, in the one just won. It does not in
    // tutorials.
    virtual bool Unlocked(bool previousLevel) const = 0;
    virtual bool UnlockPopupShown() const = 0;
    virtual WinStreakLevel CurrentLevelRewards() const = 0;
    // For the level just won.
    virtual WinStreakLevel PreviousLevelRewards() const = 0;

    // Whether it is shown as three stages, and not as the orb meter.
    virtual bool ShowsStages() const = 0;
    // False for the SLT event, unless that is configured to take part.
    virtual bool CountsIn(LevelType levelType) const = 0;

    float FillPercentage() const { return FractionOf(Level()); }
    float FractionOf(int level) const { return MaxLevel() > 0 ? static_cast<float>(level) / MaxLevel() : 0; }
};
