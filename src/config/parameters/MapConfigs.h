#pragma once

#include "engine/reflect/Described.h"

// Switches of the map's sequences.
struct MetaFlowConfig {
    DESCRIBED(MetaFlowConfig)

    bool StarBoxDialogEnabled = false;
    // A reveal waits for a tap, instead of closing by itself.
    bool TapToRevealEnabled = false;
    bool MoonBubblesEnabled = false;
};

// The chapter browser's pace, in seconds.
struct ChapterBrowserConfig {
    DESCRIBED(ChapterBrowserConfig)

    float imageChangeTime = 0;
    float zoomInTime = 0;
};

// The offer of one more bird before a level.
struct PreLevelExtraBirdConfig {
    DESCRIBED(PreLevelExtraBirdConfig)

    bool Enabled = false;
    int UnlockLevel = 0;
    bool ShowPreLevelPopup = false;
};
