#pragma once

#include "config/remote/SkerryConfigWrapper.h"

#include <optional>
#include <string>
#include <vector>

// Which levels the bot plays, and how the sniper corrects its aim: from the app configuration, for every tester.
struct LevelBotConfigData {
    DESCRIBED(LevelBotConfigData)

    struct LevelNamesData {
        DESCRIBED(LevelNamesData)
        bool Enabled = false;
        std::vector<std::string> Levels;
    };
    struct LevelNumbersData {
        DESCRIBED(LevelNumbersData)
        bool Enabled = false;
        std::vector<int> Levels;
    };
    // Saga numbers from the first to the last.
    struct LevelRangeData {
        DESCRIBED(LevelRangeData)
        bool Enabled = false;
        int First = 0;
        int Last = 0;
    };
    struct SerializableVector2 {
        DESCRIBED(SerializableVector2)
        float x = 0;
        float y = 0;
    };
    // So many corrections, each by that much, before the next step of the list.
    struct AimConfig {
        DESCRIBED(AimConfig)
        int MaxIterations = 0;
        SerializableVector2 AimVectorAlteration;
    };

    std::optional<LevelNamesData> LevelNames;
    std::optional<LevelNumbersData> LevelNumbers;
    std::optional<LevelRangeData> LevelRange;
    std::optional<std::vector<AimConfig>> SniperBotAimConfig;
};

class LevelBotConfig : public SkerryConfigWrapper<LevelBotConfigData> {
    DESCRIBED(LevelBotConfig, SkerryConfigWrapperBase)

public:
    using LevelBotConfigData = ::LevelBotConfigData;

    std::string RuleName() const override { return "Level Bot Config"; }
    std::string ConfigName() const override { return "LevelBotConfigData"; }

    LevelBotConfigData::LevelNamesData LevelNames() const {
        return m_data.LevelNames.value_or(LevelBotConfigData::LevelNamesData{});
    }
    LevelBotConfigData::LevelNumbersData LevelNumbers() const {
        return m_data.LevelNumbers.value_or(LevelBotConfigData::LevelNumbersData{});
    }
    LevelBotConfigData::LevelRangeData LevelRange() const {
        return m_data.LevelRange.value_or(LevelBotConfigData::LevelRangeData{});
    }
    std::vector<LevelBotConfigData::AimConfig> SniperBotAimConfig() const {
        return m_data.SniperBotAimConfig.value_or(std::vector<LevelBotConfigData::AimConfig>{});
    }
};
