#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Described.h"

// The least and the most seconds between two posts of an event. With either at 0 there is no cooldown.
struct CooldownRange {
    DESCRIBED(CooldownRange)

    float Min = 0;
    float Max = 0;
};

// The least and the most seconds by which an event starts late.
struct DelayRange {
    DESCRIBED(DelayRange)

    float Min = 0;
    float Max = 0;
};

// One row of the event table.
struct AudioEvent {
    using Table = std::unordered_map<std::string, AudioEvent>;

    // Of rows with one name the first counts. None when the text is not an event table.
    static std::optional<Table> ParseTable(std::string_view xml);

    std::string Name;
    std::string Soundbank;
    float Probability = 0;
    CooldownRange Cooldown;
    DelayRange Delay;
    std::string AudioEventPreset;
};

// A sound designer's note on a kind of event. It is carried, not applied.
struct AudioEventPreset {
    DESCRIBED(AudioEventPreset)

    std::string Name;
    float Probability = 0;
    CooldownRange Cooldown;
    DelayRange Delay;
    std::vector<std::string> Keywords;
};

// The same for a single event.
struct AudioEventConfig {
    DESCRIBED(AudioEventConfig)

    std::string EventName;
    std::string AudioEventPreset;
    float Probability = 1;
    CooldownRange Cooldown;
    DelayRange Delay;
};
