#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Json;

// Holds while a switch of the emitter, or else the state group of that name, has one of the values.
struct SoundCondition {
    std::string group;
    std::vector<std::string> values;
};

// Turns a parameter into a factor: a straight line between two points, level beyond them.
struct SoundResponse {
    std::string parameter;
    float low = 0;
    float factorAtLow = 1;
    float high = 1;
    float factorAtHigh = 1;

    float FactorAt(float value) const;
};

struct SoundClip {
    std::string name;
    float seconds = 0;
};

// One thing that an event does: it stops sounds, sets states, and plays one of its clips. Times are in seconds.
struct SoundAction {
    // Tested once, when the event is posted.
    std::vector<SoundCondition> when;
    // Names of events, slots and buses.
    std::vector<std::string> stops;
    std::vector<std::pair<std::string, std::string>> states;

    std::vector<SoundClip> clips;
    // With these the clip starts each time they come to hold, and fades out when they no longer do.
    std::vector<SoundCondition> during;
    std::string bus;
    float volume = 1;
    float pitch = 1;
    // The most by which a play's pitch differs at random, as a fraction.
    float variation = 0;
    // Before the clip starts, and before the stops and states take effect.
    float delay = 0;
    // Of the start of the clip, and of what the action stops.
    float fade = 0;
    bool loops = false;
    std::optional<SoundResponse> pitchResponse;
    std::optional<SoundResponse> volumeResponse;
};

// What happens when a name is posted.
struct SoundEvent {
    static constexpr int DefaultLimit = 4;

    std::string name;
    std::vector<SoundAction> actions;
    // A slot holds one event at a time: another takes its place, and the same one just plays on.
    std::string slot;
    // Beyond this many at once, the oldest gives way.
    int limit = DefaultLimit;

    // Reads an entry of a built bank; throws JsonError.
    static SoundEvent Read(std::string name, const Json& json);
};

// A volume shared by many sounds, which states can lower.
struct SoundBus {
    struct Rule {
        SoundCondition condition;
        float factor = 1;
    };

    std::string name;
    float volume = 1;
    // Whether its sounds lean towards their emitters.
    bool spatial = false;
    std::vector<Rule> rules;

    static SoundBus Read(std::string name, const Json& json);
};
