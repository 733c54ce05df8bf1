/*
 * Declares the settings for a new player's first steps.
 */
#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

enum class IntroMode { None, Comic, Video };
// Repeats the enumerators by name, so a new mode belongs in both lists.
ENUM_NAMES(IntroMode, None, Comic, Video)

// What a new player sees first.
struct IntroConfig {
    DESCRIBED(IntroConfig)

    bool welcomeStarChestEnabled = false;
    bool directToLevel = false;
    IntroMode introMode = IntroMode::None;
};
