#pragma once

// What the fail popup asks of either of its layouts.
class ILevelFailLayout {
public:
    virtual ~ILevelFailLayout() = default;

    virtual void SetActive(bool active) = 0;
    virtual void SetWinStreak(bool showsLostStages) = 0;
    virtual void SetRetry() = 0;
    virtual void SetSLTNoLife() = 0;
    // Offers a retry while there is an SLT life, and else counts down to the next. Negative `lives` are read from the
    // SLT lives themselves.
    virtual void SetSLT(int lives) = 0;
};
