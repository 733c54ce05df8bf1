#pragma once

#include "tools/bots/LevelBotConfig.h"
#include "tools/bots/LevelBotData.h"

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <utility>
#include <vector>

class IUserPrefs;

// Keeps the tester's settings of the bot in the save data, under "LevelBotData", and gives the bot's configuration.
// Every setter but that of a given speed saves at once and tells the bot.
class LevelBotDataManager : public Object, public IStartable {
    DESCRIBED(LevelBotDataManager, Object)

public:
    void OnContextStart() override { LoadClientConfig(); }
    void LoadClientConfig();
    void SaveClientConfig(bool invokeChangedEvent);

    bool BotInUse() const { return m_config.InUse; }
    bool UseCustomMoveCount() const { return m_config.UseCustomMoveCount; }
    bool UseAutomaticExtraMoves() const { return m_config.UseAutomaticExtraMoves; }
    bool UseLevelListToPlay() const { return m_config.UseLevelListToPlay; }
    bool SendLogs() const { return m_config.SendLogs; }
    int TurnsLimit() const { return m_config.TurnsLimit; }
    std::vector<LevelBotBoosterConfigItem>& Boosters() { return m_config.Boosters; }
    // Those in use, the least likely first; equals keep their order.
    std::vector<LevelBotBoosterConfigItem> BoostersInUse() const;
    float TimeScale() const { return m_config.TimeScale; }
    int ExtraMoves() const { return m_config.AutomaticMoveCount; }
    int Moves() const { return m_config.MoveCount; }
    ::BotType BotType() const { return m_config.BotType; }
    std::pair<RangeFloat, RangeFloat> LaunchRanges() const { return m_config.GetLaunchRanges(); }
    const LevelBotClientConfig& GetClientConfig() const { return m_config; }

    Ref<LevelBotConfig> SkerryConfig() const { return m_levelBotConfig; }
    LevelBotConfigData::LevelNamesData LevelNames() const;
    LevelBotConfigData::LevelNumbersData LevelNumbers() const;
    LevelBotConfigData::LevelRangeData LevelRange() const;

    const LevelBotClientConfig& SetInUse(bool value);
    const LevelBotClientConfig& SetUseCustomMoveCount(bool value);
    const LevelBotClientConfig& SetUseAutomaticExtraMovesAddition(bool value);
    const LevelBotClientConfig& SetLevelListPlay(bool value);
    const LevelBotClientConfig& SetSendLogs(bool value);
    const LevelBotClientConfig& SetMoveCount(int value);
    const LevelBotClientConfig& SetAutomaticMoveCountAddition(int value);
    const LevelBotClientConfig& SetTurnsLimit(int value);
    const LevelBotClientConfig& SetType(::BotType value);
    const LevelBotClientConfig& SetLaunchRanges(RangeFloat x, RangeFloat y);
    const LevelBotClientConfig& SetBoosterData(std::vector<LevelBotBoosterConfigItem> boosters);
    // One faster, and after 5 back to 1.
    const LevelBotClientConfig& SetTimeScale();
    // Saved, but the bot is not told.
    const LevelBotClientConfig& SetTimeScale(float value);
    const LevelBotClientConfig& ClearConfig();

private:
    const LevelBotClientConfig& Changed();

    Inject<IUserPrefs> m_userPrefs;
    InjectOptional<LevelBotConfig> m_levelBotConfig;
    LevelBotClientConfig m_config;
};
