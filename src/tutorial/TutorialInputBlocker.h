#pragma once

#include "engine/base/PerRun.h"

// Keeps touches from the game while a tutorial step says so. TODO(tutorials): only the flag exists.
class TutorialInputBlocker {
public:
    static bool IsInputLocked() { return *s_isInputLocked; }
    static void SetInputLocked(bool locked) { *s_isInputLocked = locked; }

private:
    static inline PerRun<bool> s_isInputLocked;
};
