/*
 * Keeps the statistics of the level in play and turns them into two analytics events, one for a
 * checkpoint and one for the whole level. Set() has to come first: until then the forwarding calls
 * do nothing, the goal totals are 0 and both sends only log an error. Each send builds a
 * short-lived SummaryReport over the summary, adds its columns group by group and hands them to
 * analytics. The free helpers need nothing but the summary and the level's type, while the assist
 * figures also read injected configuration and the damage addends, so they are methods.
 */
#include "level/flow/summary/LevelSummaryManager.h"

#include "backend/operations/ISLTEventManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "level/assists/IInstigatorDamageAddendSetter.h"
#include "level/assists/InstigatorDamageAddend.h"
#include "level/flow/summary/CheckpointSummary.h"
#include "level/flow/summary/SummaryReport.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/content/ILevelContentManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/FPSAnalytics.h"

#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"

#include <vector>

DESCRIBE(LevelSummaryManager) {
    // The player statistics are an optional injection, so they are tested before the level event
    // is sent; the other injected members are used without a test.
    INJECTS(m_metaParameters, m_coreParameters, m_levelContentManager, m_attributionAnalytics, m_levelMetaDataConfig,
            m_playerStatistics);
}

namespace {

// Sent as text in place of a figure that does not apply, which keeps the column in the event and
// tells it apart from a real 0.
constexpr const char* NoValue = "null";

// The limit sent here is the level's base moves, not the moves it started with, which MovesLimit()
// returns. The plus-three figure is an integer division of all the moves acquired, so 7 acquired
// moves are sent as 2.
void AddMoves(SummaryReport& report, const LevelSummary& summary) {
    report.Add("moves_limit", summary.MovesLimitBase());
    report.Add("moves_modified", summary.MovesAcquired());
    report.Add("moves_used", summary.MovesUsed());
    report.Add("moves_left", summary.MovesLeft());
    report.Add("movesplus3_used", summary.MovesPlus3Used());
}

// LevelTime() stays 0 until the level has stopped, so OnStopLevel() must have run before this.
void AddTiming(SummaryReport& report, const LevelSummary& summary) {
    const Ref<FPSAnalytics> frameRate = FPSAnalytics::Instance();
    report.Add("time_spent", Math::RoundToInt(summary.LevelTime()));
    report.Add("avg_fps", ToText(frameRate->AverageFps(), "F2"));
    report.Add("median_fps", ToText(frameRate->MedianFps(), "F2"));
    report.Add("max_fps", ToText(frameRate->MaxFps(), "F2"));
    report.Add("min_fps", ToText(frameRate->MinFps(), "F2"));
}

void AddPlay(SummaryReport& report, const LevelSummary& summary) {
    report.Add("moves_left_final_checkpoint", summary.MovesLeftInFinalCheckPoint());
    report.Add("coins_count", summary.CoinCount());
    report.AddShots();
    report.Add("checkpoint_count", summary.CheckpointCount());
    report.Add("checkpoint_cleared_count", summary.CheckPointClearedCount());
    report.Add("checkpoint_cleared_oneshot", summary.CheckPointsClearedWithOneShot());
    report.AddExtraMoveBlocks();
    report.AddBoostersUsed();
    report.AddBoostersBought();
}

void AddBalancing(SummaryReport& report, const LevelSummary& summary, LevelType levelType) {
    // MovesLimit() is the number of moves at the start and does not fall during play. What remains
    // after the base moves and the balancing change is the event's share: a start of 28 with 25
    // base moves and a delta of 2 leaves 1. For other level types the column is sent as 0.
    const int eventMoves = summary.MovesLimit() - summary.MovesLimitBase() - summary.BalancingMovesDelta();
    report.Add("plus_moves_eoc", levelType == LevelType::EndGameEvent ? eventMoves : 0);
    report.Add("balancing_moves_delta", summary.BalancingMovesDelta());
    report.Add("balancing_modification_time", summary.BalancingModificationTime());
}

void AddProgress(SummaryReport& report, const LevelSummary& summary) {
    report.Add("pre_movesplus1_used", summary.PreLevelExtraBirdsUsed());
    report.Add("ads_movesplus1_used", summary.AdsLevelExtraBirdsUsed());
    report.Add("first_bird", EnumName(summary.FirstBird()));
    report.AddTokenTotals();
    report.AddBlocks();
    report.AddGoals();
    report.AddMechanics();
    report.AddTokensByEvent();
    report.Add("pause_menu_opened", summary.PauseMenuOpened());
    report.AddProgressByShot();
    report.AddProgressByMoves();
}

// One column carries the whole list, as the enumerators' numbers: difficulties 1 and 3 become
// "1,3".
std::string DifficultiesOf(const ISLTEventManager& sltManager) {
    std::vector<std::string> numbers;
    for (const auto difficulty : sltManager.LevelDifficulties()) {
        numbers.push_back(ToText(static_cast<int>(difficulty)));
    }
    return Strings::Join(numbers, ",");
}

} // namespace

void LevelSummaryManager::Set(int levelVersion, int checkpointCount, int baseMoveCount, int movesLeft,
                              int levelDifficulty,
                              const std::optional<LevelBalancer::LevelModificationData>& levelModificationData,
                              Ref<IInstigatorDamageAddendSetter> instigatorDamageAddendSetter, int levelSeed) {
    const std::string tag = m_levelContentManager->LevelPackTag();
    // A level without modification data gets a default-constructed one, so the two balancing
    // fields below can be filled without a branch.
    const LevelModificationData modification = levelModificationData.value_or(LevelModificationData());
    // The new summary is built before the assignment destroys the old one, so both exist for a
    // moment. A pointer obtained earlier from Summary() dangles afterwards and has to be fetched
    // again.
    m_levelSummary = std::make_unique<LevelSummary>(LevelSummary::Setup{
        .levelName = AnalyticsManager::LastLoadedLevelPath(),
        .levelTag = tag.empty() ? "none" : tag,
        .levelVersion = levelVersion,
        .checkpointCount = checkpointCount,
        .baseMovesCount = baseMoveCount,
        .movesLeft = movesLeft,
        .levelDifficulty = levelDifficulty,
        .balancingMovesDelta = modification.movesModification,
        .balancingModificationTime = static_cast<int>(modification.timestamp),
        .levelSeed = levelSeed,
    });
    // Replaced along with the summary, so the addends reported later come from the setter of the
    // same level. It may be null; AssignedAddends() allows for that.
    m_fineTunerSetter = std::move(instigatorDamageAddendSetter);
}

void LevelSummaryManager::OnCheckpointStarted(int checkpointId) {
    if (m_levelSummary) m_levelSummary->SetActiveCheckpointSummary(checkpointId);
}

void LevelSummaryManager::OnCheckPointCompleted(int movesLeft) {
    if (m_levelSummary) m_levelSummary->OnCheckPointCompleted(movesLeft);
}

void LevelSummaryManager::OnAllMovesUsed() {
    if (m_levelSummary) m_levelSummary->OnAllMovesUsed();
}

void LevelSummaryManager::OnPauseMenuOpened() {
    if (m_levelSummary) m_levelSummary->OnPauseMenuOpen();
}

int LevelSummaryManager::TotalGoalCount() const {
    return m_levelSummary ? m_levelSummary->TotalGoalCount() : 0;
}

int LevelSummaryManager::TotalGoalCompletedCount() const {
    return m_levelSummary ? m_levelSummary->TotalGoalCompletedCount() : 0;
}

// Without a summary TotalGoalCount() is 0, so the result is -1 and the null pointer is not
// followed. The cast cuts the fraction off: a ratio of 2/3 gives 66 here, while the level event
// rounds it to 67.
int LevelSummaryManager::GoalCompletePercent() const {
    return TotalGoalCount() == 0 ? -1 : static_cast<int>(m_levelSummary->TotalGoalCompletedRatio() * 100);
}

void LevelSummaryManager::SendCheckpointSummaryAnalytics(LevelType levelType) {
    // Null both before the first level and in a level without checkpoints; either way an error is
    // logged and nothing is sent.
    CheckpointSummary* checkpoint = m_levelSummary ? m_levelSummary->CurrentCheckpointSummary() : nullptr;
    if (!checkpoint) return Debug::LogError("Could not send 'checkpoint_summary' event: Error 1");
    // A frozen checkpoint is passed over silently, because a repeated call is not an error.
    if (checkpoint->IsFrozen()) return;
    checkpoint->Disconnect();

    // Passing the checkpoint limits the shared groups to its own figures; the level still supplies
    // the name, tag and version.
    SummaryReport report(*m_levelSummary, checkpoint);
    report.Add("checkpoint_order", checkpoint->CheckpointOrder());
    report.Add("moves_used", checkpoint->MovesUsed());
    report.AddShots();
    report.AddExtraMoveBlocks();
    report.AddBoostersUsed();
    report.AddBlocks();
    report.AddGoals();
    report.AddMechanics();
    report.AddTokenTotals();
    report.AddTokensByEvent();
    report.AddProgressByShot();
    // Here the column holds the checkpoint's addend itself, whereas the level event uses the same
    // key for a number of checkpoints.
    report.Add("loss_optimizer_addend",
               IsLossOptimizerEnabled() ? ToText(checkpoint->LossOptimizerAddend(), "F3") : NoValue);
    report.Add("safetynet_addend", SafetyNetAddend(levelType));
    report.Send("checkpoint_summary");
}

// The caller must pass a non-null sltManager when levelType is SLT, since it is dereferenced then;
// for other types it is not touched and may be null.
void LevelSummaryManager::SendLevelSummaryAnalytics(bool levelCompleted, LevelType levelType,
                                                    const ISLTEventManager* sltManager, const std::string& originScreen,
                                                    const std::string& exitScreen) {
    if (!m_levelSummary) return Debug::LogError("Could not send 'level_summary' event: Error 1");
    if (!m_playerStatistics) return Debug::LogError("Could not send 'level_summary' event: Error 4");
    LevelSummary& summary = *m_levelSummary;
    // Has to precede the report: values are turned into text as they are added, so a time read
    // before the stop would be sent as 0.
    summary.OnStopLevel();

    SummaryReport report(summary);
    report.Add("origin_screen", originScreen);
    report.Add("exit_screen", exitScreen);
    // A won level counts as 100 whatever its goal counters say. Otherwise the ratio is rounded,
    // and a level without goals gives 0.
    report.Add("objective_cleared", levelCompleted ? 100 : Math::RoundToInt(summary.TotalGoalCompletedRatio() * 100));
    AddMoves(report, summary);
    AddTiming(report, summary);
    report.Add("difficulty_label", summary.LevelDifficulty());
    if (levelType == LevelType::SLT) report.Add("slt_difficulty", DifficultiesOf(*sltManager));
    AddPlay(report, summary);
    AddBalancing(report, summary, levelType);
    report.Add("level_metadata_tag", m_levelMetaDataConfig->Data().tag);
    AddProgress(report, summary);
    AddAssists(report);
    report.Add("random_seed", summary.LevelSeed());
    report.Send("level_summary");
    // Runs for lost levels as well, because levelCompleted is not tested here. Both arguments are
    // sums over the level's checkpoints.
    m_attributionAnalytics->OnLevelCompleted(summary.MovesUsed(), summary.Total(&CheckpointSummary::SuperChargeCount));
}

// Follows m_levelSummary without a test, so it may be called only after the caller has made sure
// that there is a summary.
void LevelSummaryManager::AddAssists(SummaryReport& report) const {
    // Counts the checkpoints whose addend is above 0 instead of adding the addends up: 0, 0.5 and
    // 0.25 give 2.
    const int optimized = m_levelSummary->Total(
        [](const CheckpointSummary& checkpoint) { return checkpoint.LossOptimizerAddend() > 0 ? 1 : 0; });
    report.Add("finetuner_addend", ToText(AssignedAddends().fineTunerAddend, "F3"));
    report.Add("safetynet_addend", SafetyNetAddend(LevelType::Saga));
    report.Add("loss_optimizer_addend", IsLossOptimizerEnabled() ? ToText(optimized) : NoValue);
}

bool LevelSummaryManager::IsLossOptimizerEnabled() const {
    return m_coreParameters->Data().EnableLossOptimizer;
}

// Falls back to default-constructed addends when Set() was given no setter, so callers need no
// null test.
InstigatorDamageAddend LevelSummaryManager::AssignedAddends() const {
    return m_fineTunerSetter ? m_fineTunerSetter->AssignedAddends() : InstigatorDamageAddend();
}

// Saga and end-game event levels each have their own safety net configuration, and other types
// return early with "null". The same text is returned when the configuration is missing or
// switched off, so a number in this column means that the safety net was enabled.
std::string LevelSummaryManager::SafetyNetAddend(LevelType levelType) const {
    if (levelType != LevelType::Saga && levelType != LevelType::EndGameEvent) return NoValue;
    const auto& config =
        levelType == LevelType::Saga ? m_metaParameters->Data().safetyNet : m_metaParameters->Data().eocSafetyNet;
    return config && config->m_enabled ? ToText(AssignedAddends().safetyNetAddend, "F3") : NoValue;
}
