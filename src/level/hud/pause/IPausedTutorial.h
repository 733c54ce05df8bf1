#pragma once

// What the pause menu asks of the tutorial that it opens over: to let taps through while the menu is open and to lock
// them again as they were when it closes, and to hide the tutorial's pointer beneath the menu's blur.
class IPausedTutorial {
public:
    virtual ~IPausedTutorial() = default;

    virtual bool IsTutorialInputLocked() const = 0;
    virtual void LockTutorialInput(bool locked) = 0;
    virtual void CoverTutorialPointer(bool covered) = 0;
};
