#pragma once

#include "core/events/EventManager.h"

#include <optional>
#include <string>

// Requests to the global and the interface audio handlers.

struct Event_PlayStinger : EventManager::Event {
    Event_PlayStinger() = default;
    Event_PlayStinger(std::string levelState, std::optional<std::string> triggerType, bool playMusic, bool playSound,
                      float soundDelay)
        : LevelState(std::move(levelState)),
          TriggerType(std::move(triggerType)),
          PlayMusic(playMusic),
          PlaySound(playSound),
          SoundDelay(soundDelay) {}

    std::string LevelState;
    // Without one the stinger is the level state's; an empty one is a trigger all the same.
    std::optional<std::string> TriggerType;
    bool PlayMusic = false;
    bool PlaySound = false;
    float SoundDelay = 0;
};

struct Event_PlayStoryTransition : EventManager::Event {
    Event_PlayStoryTransition() = default;
    Event_PlayStoryTransition(std::string transitionType, bool setState, bool playMusic, bool playSound,
                              bool stopEarlierSounds, bool playMusicAndAmbience)
        : TransitionType(std::move(transitionType)),
          SetState(setState),
          PlayMusic(playMusic),
          PlaySound(playSound),
          StopEarlierSounds(stopEarlierSounds),
          PlayMusicAndAmbience(playMusicAndAmbience) {}

    std::string TransitionType;
    bool SetState = false;
    bool PlayMusic = false;
    bool PlaySound = false;
    bool StopEarlierSounds = false;
    bool PlayMusicAndAmbience = false;
};

// The id is that of the biome's music.
struct Event_OnBiomeLoaded : EventManager::Event {
    Event_OnBiomeLoaded() = default;
    Event_OnBiomeLoaded(std::string biomeID, bool onChapterTransition)
        : BiomeID(std::move(biomeID)), OnChapterTransition(onChapterTransition) {}

    std::string BiomeID;
    bool OnChapterTransition = false;
};

struct Event_ReplayMusic : EventManager::Event {};

struct Event_StopMusicAndAmbience : EventManager::Event {};

struct Event_SeasonalEventComplete : EventManager::Event {};

// The action is "select", "back", "open" or "close".
struct Event_UIAudio_Button : EventManager::Event {
    Event_UIAudio_Button() = default;
    explicit Event_UIAudio_Button(std::string action, std::string customEvent = {})
        : Action(std::move(action)), CustomEvent(std::move(customEvent)) {}

    std::string Action;
    std::string CustomEvent;
};

// The action is "open" or "close". With a state group, that group is also set to the state.
struct Event_UIAudio_Popup : EventManager::Event {
    Event_UIAudio_Popup() = default;
    explicit Event_UIAudio_Popup(std::string action, std::string customEvent = {}, std::string stateGroup = {},
                                 std::string state = {})
        : Action(std::move(action)),
          CustomEvent(std::move(customEvent)),
          StateGroup(std::move(stateGroup)),
          State(std::move(state)) {}

    std::string Action;
    std::string CustomEvent;
    std::string StateGroup;
    std::string State;
};

struct Event_UIAudio_Custom : EventManager::Event {
    Event_UIAudio_Custom() = default;
    explicit Event_UIAudio_Custom(std::string eventID, std::string audioEventPreset = {})
        : EventID(std::move(eventID)), AudioEventPreset(std::move(audioEventPreset)) {}

    std::string EventID;
    std::string AudioEventPreset;
};
