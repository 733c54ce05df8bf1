#pragma once

#include "core/events/EventManager.h"

// The map screen and its live events.

enum class LevelType;
namespace TvT {
enum class Team;
}

// False while an unlock sequence plays.
struct Event_MenuToggle : EventManager::Event {
    Event_MenuToggle() = default;
    explicit Event_MenuToggle(bool enableMenu) : enableMenu(enableMenu) {}

    bool enableMenu = false;
};

// The map now shows this series of levels.
struct Event_UpdateMetaScreen : EventManager::Event {
    Event_UpdateMetaScreen() = default;
    explicit Event_UpdateMetaScreen(::LevelType levelType) : LevelType(levelType) {}

    ::LevelType LevelType{};
};

// Asks the map to show this series of levels.
struct Event_LevelTypeUpdated : EventManager::Event {
    Event_LevelTypeUpdated() = default;
    explicit Event_LevelTypeUpdated(::LevelType levelType) : LevelType(levelType) {}

    ::LevelType LevelType{};
};

struct Event_EndGameEventStarted : EventManager::Event {};

struct Event_EndGameEventEnded : EventManager::Event {};

// Asks for the mailbox's queued messages to be run now.
struct Event_RequestSequenceRun : EventManager::Event {};

struct Event_RequestRaceEventTooltip : EventManager::Event {};

// The player has chosen a side.
struct Event_CelebritySelected : EventManager::Event {
    Event_CelebritySelected() = default;
    explicit Event_CelebritySelected(TvT::Team team) : Team(team) {}

    TvT::Team Team{};
};
