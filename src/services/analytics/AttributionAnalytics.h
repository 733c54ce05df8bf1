#pragma once

#include <map>
#include <string>

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

class IUserPrefs;
class SkerryServices;
class TimeAnalytics;

// Tells the attribution channel, once each, about the thresholds that a player crosses in their first 24 hours.
class AttributionAnalytics : public Object, public IStartable {
    DESCRIBED(AttributionAnalytics, Object)

public:
    // Saved by number.
    enum class AttributionEvents {
        None = -1,
        SKA_TimeSpent,
        SKA_SessionCount,
        SKA_MaxSagaLevel,
        SKA_MeanMovesUsed,
        SKA_MeanSuperChargesUsed,
        SKA_LevelAttempts,
        AEO_TimeSpent,
        AEO_MaxLevel,
        SKA_TimeSpent_Android,
        SKA_MaxSagaLevel_Android,
        SKA_LevelAttempts_Android,
        SKA_MeanMovesUsed_Android,
        SKA_MeanSuperChargesUsed_Android,
    };
    friend ENUM_NAMES(AttributionEvents, None, SKA_TimeSpent, SKA_SessionCount, SKA_MaxSagaLevel, SKA_MeanMovesUsed,
                      SKA_MeanSuperChargesUsed, SKA_LevelAttempts, AEO_TimeSpent, AEO_MaxLevel, SKA_TimeSpent_Android,
                      SKA_MaxSagaLevel_Android, SKA_LevelAttempts_Android, SKA_MeanMovesUsed_Android,
                      SKA_MeanSuperChargesUsed_Android)

        static float GetTriggerThresholdFor(AttributionEvents event);

    void OnContextStart() override;
    void OnSessionStarted();
    // After every level, won or lost.
    void OnLevelCompleted(int movesUsed, int superChargeCount);

    // As it is saved.
    struct AttributionUserHistory;

private:
    AttributionUserHistory LoadHistory();
    void SaveHistory(AttributionUserHistory& history);
    void OnTrackTimeSpent(double seconds);
    void IncreaseTrackedEvent(AttributionEvents event, AttributionUserHistory& history, int amount);
    void SetTrackedEvent(AttributionEvents event, AttributionUserHistory& history, float value);
    bool SendAnalytics(AttributionEvents event);
    void InitDictionary();

    Inject<SkerryServices> m_skerryServices;
    Inject<IUserPrefs> m_userPrefs;
    Inject<TimeAnalytics> m_timeAnalytics;
    // The name that each event is sent by; the attempts have none.
    std::map<AttributionEvents, std::string> m_dictionary;
    double m_timeTracked = 0;
};
