#pragma once

#include "engine/reflect/Enum.h"

// The state of a level, as its game manager publishes it.
enum class GameState {
    None,
    LevelStarted,
    CheckpointStarted,
    PlayerTurn,
    BirdAttack,
    GameOver,
    Win,
    RollToNextCheckpoint,
    CameraMove,
    Paused
};
ENUM_NAMES(GameState, None, LevelStarted, CheckpointStarted, PlayerTurn, BirdAttack, GameOver, Win,
           RollToNextCheckpoint, CameraMove, Paused)
