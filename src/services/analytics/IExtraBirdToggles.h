#pragma once

// What the analytics read of the pre-level extra bird: how many paid birds the player has equipped since the last win.
class IExtraBirdToggles {
public:
    virtual ~IExtraBirdToggles() = default;

    virtual int ToggleCountSinceWin() const = 0;
};
