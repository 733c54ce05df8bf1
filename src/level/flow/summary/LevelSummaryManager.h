#pragma once

#include "content/levels/LevelBalancer.h"
#include "core/util/rules/LevelType.h"
#include "level/flow/summary/LevelSummary.h"

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <memory>
#include <optional>
#include <string>

class AttributionAnalytics;
class CoreGameParameters;
class IInstigatorDamageAddendSetter;
class ILevelContentManager;
class ILevelMetaDataConfig;
class MetaGameParameters;
class PlayerStatistics;
class ISLTEventManager;
class SummaryReport;
struct InstigatorDamageAddend;

// Owns the summary of the level being played, and reports it to analytics: each checkpoint when it ends, and the level
// when it is won or lost. It lasts for the run.
class LevelSummaryManager : public Object {
    DESCRIBED(LevelSummaryManager, Object)

public:
    // Starts the summary of a level that has just been loaded.
    void Set(int levelVersion, int checkpointCount, int baseMoveCount, int movesLeft, int levelDifficulty,
             const std::optional<LevelBalancer::LevelModificationData>& levelModificationData,
             Ref<IInstigatorDamageAddendSetter> instigatorDamageAddendSetter, int levelSeed);
    // Null before the first level.
    LevelSummary* Summary() const { return m_levelSummary.get(); }

    void OnCheckpointStarted(int checkpointId);
    void OnCheckPointCompleted(int movesLeft);
    void OnAllMovesUsed();
    void OnPauseMenuOpened();

    int TotalGoalCount() const;
    int TotalGoalCompletedCount() const;
    // Rounded down; -1 for a level without goals.
    int GoalCompletePercent() const;

    // Each checkpoint is sent once at most.
    void SendCheckpointSummaryAnalytics(LevelType levelType);
    void SendLevelSummaryAnalytics(bool levelCompleted, LevelType levelType, const ISLTEventManager* sltManager,
                                   const std::string& originScreen, const std::string& exitScreen);

private:
    void AddAssists(SummaryReport& report) const;
    InstigatorDamageAddend AssignedAddends() const;
    bool IsLossOptimizerEnabled() const;
    std::string SafetyNetAddend(LevelType levelType) const;

    Inject<MetaGameParameters> m_metaParameters;
    Inject<CoreGameParameters> m_coreParameters;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<AttributionAnalytics> m_attributionAnalytics;
    Inject<ILevelMetaDataConfig> m_levelMetaDataConfig;
    InjectOptional<PlayerStatistics> m_playerStatistics;

    std::unique_ptr<LevelSummary> m_levelSummary;
    Ref<IInstigatorDamageAddendSetter> m_fineTunerSetter;
};
