#pragma once

#include <string_view>

// What the level needs of the power-ups' unlocks on the map: which boosters the player may use yet, and whether a
// power-up waits to be unlocked or handed over after a level. Ids are the boosters' names.
class IPowerUpUnlocks {
public:
    virtual ~IPowerUpUnlocks() = default;

    virtual bool HasAnyPowerUpToUnlock() const = 0;
    // Whether the gift waits in the inventory.
    virtual bool HasUnlockablePowerUp() const = 0;

    virtual int GetUnlockLevel(std::string_view powerUpId) const = 0;
    virtual bool IsUnlocked(std::string_view powerUpId) const = 0;
    virtual bool IsUnlockedNow(std::string_view powerUpId) const = 0;
};
