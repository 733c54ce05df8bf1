#pragma once

// What the analytics read of the win streak: the number of levels won in a row, 0 while the streak is disabled.
class IWinStreakLevel {
public:
    virtual ~IWinStreakLevel() = default;

    virtual int Level() const = 0;
};
