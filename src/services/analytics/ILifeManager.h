#pragma once

// What the analytics read of the saga's lives.
class ILifeManager {
public:
    virtual ~ILifeManager() = default;

    virtual int MaxLifeCount() const = 0;
    virtual int GetLives(bool applyRefills = true) = 0;
    virtual bool IsUnlimitedLivesEnabled() = 0;
};
