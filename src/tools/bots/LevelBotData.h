#pragma once

#include "config/items/BoosterType.h"
#include "core/util/random/RangeFloat.h"

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

#include <utility>
#include <vector>

// What the level bot is, what it does now and how it picks its levels.
enum class BotType { Random, Sniper };
ENUM_NAMES(BotType, Random, Sniper)
enum class BotState { Standby, Playing, Paused, Booster };
ENUM_NAMES(BotState, Standby, Playing, Paused, Booster)
enum class BotPlayMode { SingleLevel, LevelList };
ENUM_NAMES(BotPlayMode, SingleLevel, LevelList)

// A booster that the bot may use, and how likely, in percent.
struct LevelBotBoosterConfigItem {
    DESCRIBED(LevelBotBoosterConfigItem)

    ::BoosterType BoosterType = ::BoosterType::None;
    int Probability = 0;
    bool InUse = false;
};

// The tester's own settings of the bot, kept on the device.
struct LevelBotClientConfig {
    DESCRIBED(LevelBotClientConfig)

    std::pair<RangeFloat, RangeFloat> GetLaunchRanges() const { return {xLaunchRange, yLaunchRange}; }

    bool InUse = false;
    bool UseCustomMoveCount = false;
    bool UseAutomaticExtraMoves = false;
    bool UseLevelListToPlay = false;
    bool SendLogs = false;
    int MoveCount = 15;
    int AutomaticMoveCount = 5;
    // Turns without progress towards the goals before the report tells of it.
    int TurnsLimit = 15;
    // 1 to 5.
    float TimeScale = 1;
    ::BotType BotType = ::BotType::Random;
    RangeFloat xLaunchRange{1, 3};
    RangeFloat yLaunchRange{1, 3};
    std::vector<LevelBotBoosterConfigItem> Boosters{{::BoosterType::ChillingWind, 30, true},
                                                    {::BoosterType::DucklingRain, 30, true},
                                                    {::BoosterType::FlowerSprout, 30, true}};
};
