/*
 * Reads the tester's settings as JSON from the user preferences into one struct and writes the
 * whole struct back after a change. Most setters end in Changed, which saves, sends
 * LevelBotConfigChanged and returns the settings. The level getters read the injected
 * configuration instead, which may be absent. Loading has to come first, because a setter called
 * before it would save defaults over the stored settings.
 */
#include "tools/bots/LevelBotDataManager.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/services/IUserPrefs.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

#include <algorithm>

DESCRIBE(LevelBotDataManager) {
    INJECTS(m_userPrefs, m_levelBotConfig);
}

namespace {

constexpr const char* PrefsKey = "LevelBotData";
constexpr float MaxTimeScale = 5;

} // namespace

// Settings that do not read keep the defaults, which are only written at the first change.
void LevelBotDataManager::LoadClientConfig() {
    // Reset first, so that nothing from an earlier load outlives a missing or unreadable save.
    m_config = {};
    const std::string saved = m_userPrefs->GetString(PrefsKey);
    if (saved.empty()) return;
    try {
        m_config = FromJson<LevelBotClientConfig>(Json::Parse(saved));
    } catch (const std::exception& error) {
        Log::Error(std::string("The bot's settings do not read: ") + error.what());
    }
}

void LevelBotDataManager::SaveClientConfig(bool invokeChangedEvent) {
    m_userPrefs->SetString(PrefsKey, ToJson(m_config).Dump());
    m_userPrefs->Save();
    // Sent after the save, so a listener finds the new settings both in memory and in the
    // preferences.
    if (invokeChangedEvent) EventManager::Send(SimpleEvent::LevelBotConfigChanged);
}

std::vector<LevelBotBoosterConfigItem> LevelBotDataManager::BoostersInUse() const {
    std::vector<LevelBotBoosterConfigItem> inUse;
    std::ranges::copy_if(m_config.Boosters, std::back_inserter(inUse), &LevelBotBoosterConfigItem::InUse);
    // Probabilities of 50, 20 and 20 become 20, 20 and 50. TryUseBooster needs this order: it
    // takes the first booster that the draw allows, so a likely one in front would hide the rest.
    std::ranges::stable_sort(inUse, {}, &LevelBotBoosterConfigItem::Probability);
    return inUse;
}

// Without a configuration the result is disabled and its list empty.
LevelBotConfigData::LevelNamesData LevelBotDataManager::LevelNames() const {
    return m_levelBotConfig ? m_levelBotConfig->LevelNames() : LevelBotConfigData::LevelNamesData{};
}

LevelBotConfigData::LevelNumbersData LevelBotDataManager::LevelNumbers() const {
    return m_levelBotConfig ? m_levelBotConfig->LevelNumbers() : LevelBotConfigData::LevelNumbersData{};
}

LevelBotConfigData::LevelRangeData LevelBotDataManager::LevelRange() const {
    return m_levelBotConfig ? m_levelBotConfig->LevelRange() : LevelBotConfigData::LevelRangeData{};
}

// The reference is to the live settings, so a caller that keeps it sees later changes too.
const LevelBotClientConfig& LevelBotDataManager::Changed() {
    SaveClientConfig(true);
    return m_config;
}

const LevelBotClientConfig& LevelBotDataManager::SetInUse(bool value) {
    m_config.InUse = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetUseCustomMoveCount(bool value) {
    m_config.UseCustomMoveCount = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetUseAutomaticExtraMovesAddition(bool value) {
    m_config.UseAutomaticExtraMoves = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetLevelListPlay(bool value) {
    m_config.UseLevelListToPlay = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetSendLogs(bool value) {
    m_config.SendLogs = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetMoveCount(int value) {
    m_config.MoveCount = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetAutomaticMoveCountAddition(int value) {
    m_config.AutomaticMoveCount = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetTurnsLimit(int value) {
    m_config.TurnsLimit = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetType(::BotType value) {
    m_config.BotType = value;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetLaunchRanges(RangeFloat x, RangeFloat y) {
    m_config.xLaunchRange = x;
    m_config.yLaunchRange = y;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetBoosterData(std::vector<LevelBotBoosterConfigItem> boosters) {
    m_config.Boosters = std::move(boosters);
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetTimeScale() {
    m_config.TimeScale += 1;
    // From 4 the speed goes to 5, and from 5 it would be 6 and so returns to 1; a speed of 4.5
    // also wraps, as 5.5 is over the limit.
    if (m_config.TimeScale > MaxTimeScale) m_config.TimeScale = 1;
    return Changed();
}

const LevelBotClientConfig& LevelBotDataManager::SetTimeScale(float value) {
    m_config.TimeScale = value;
    SaveClientConfig(false);
    return m_config;
}

// Writes the defaults over the saved settings and keeps the key, so the default boosters are back
// as well.
const LevelBotClientConfig& LevelBotDataManager::ClearConfig() {
    m_config = {};
    return Changed();
}
