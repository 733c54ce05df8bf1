#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IUserPrefs;
class SkerryServices;
class TimeAnalytics;

// Tells the attribution channel, once each, about the thresholds that a player crosses in their first 24 hours.
class AttributionAnalytics : public Object, public IStartable {
    DESCRIBED(AttributionAnalytics, Object)

public:
    // Saved by number.
    enum class AttributionEvents {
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

    static float GetTriggerThresholdFor(AttributionEvents event);

    void OnContextStart() override;
    void OnSessionStarted();
    // After every level, won or lost.
    void OnLevelCompleted(int movesUsed, int superChargeCount);

    // As it is saved.
    struct AttributionUserHistory;

private:
    AttributionUserHistory LoadHistory();
    void SaveHistory(const AttributionUserHistory& history);
    void OnTrackTimeSpent(double seconds);
    void IncreaseTrackedEvent(AttributionEvents event, AttributionUserHistory& history, int amount);
    void SetTrackedEvent(AttributionEvents event, AttributionUserHistory& history, float value);
    bool SendAnalytics(AttributionEvents event);

    Inject<SkerryServices> m_skerryServices;
    Inject<IUserPrefs> m_userPrefs;
    Inject<TimeAnalytics> m_timeAnalytics;
    double m_timeTracked = 0;
};
