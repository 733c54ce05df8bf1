#pragma once

#include "engine/base/PerRun.h"

// Keeps touches from the game while a tutorial step says so. TODO(tutorials): only the flag exists.
class TutorialInputBlocker {
public:
    static bool InputLocked() { return *s_inputLocked; }
    static void SetInputBlock(bool locked) { *s_inputLocked = locked; }

private:
    static inline PerRun<bool> s_inputLocked;
};
