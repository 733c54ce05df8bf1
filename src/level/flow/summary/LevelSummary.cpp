/*
 * Gathers the figures of a whole level, partly from its own subscriptions and partly by adding up
 * one summary per checkpoint. All summaries exist from the start, so that placements in later
 * checkpoints are heard, but each hears play only after SetActiveCheckpointSummary. Goal progress
 * is also sorted by the share of the base moves used when it came, and the completed total is
 * noted whenever more moves are acquired.
 */
#include "level/flow/summary/LevelSummary.h"

#include "core/util/rules/CoreEnums.h"
#include "level/birds/Bird.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/BoosterEvents.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedSet.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <utility>

// The moves are read from m_setup, not from the parameter, which has been moved from by then. This
// needs m_setup to be declared before m_movesLeft.
LevelSummary::LevelSummary(Setup setup)
    : m_setup(std::move(setup)), m_movesLeft(m_setup.movesLeft), m_startTime(Time::Now()) {
    for (int order = 0; order < m_setup.checkpointCount; ++order) {
        // The position becomes the checkpoint's order. A summary's handlers hold its address, so
        // the container must not move its elements as it grows.
        m_checkpointSummaries.emplace_back(order);
    }
    EventManager::Connect(SimpleEvent::CoinCollected, m_disposables, [this] { OnCoinCollected(); });
    EventManager::Connect(SimpleEvent::PreLevelExtraBirdUsed, m_disposables, [this] { OnPreLevelExtraBirdUsed(); });
    EventManager::Connect<Event_BirdReleased>(m_disposables, [this] { OnBirdReleased(); });
    EventManager::Connect<Event_MovesAcquired>(
        m_disposables, [this](const auto& moves) { OnMovesAcquired(moves.amount, moves.context); });
    EventManager::Connect<Event_BoosterPurchased>(
        m_disposables, [this](const auto& bought) { OnPowerUpPurchase(bought.boosterType); });
    EventManager::Connect<Event_GoalProgressUpdated>(m_disposables,
                                                     [this](const auto& progress) { OnGoalProgressUpdate(progress); });
    // Takes one event and no more. If that first event has no bird, OnBirdSet is not called, and
    // later birds do not make up for it.
    EventManager::AsObservable<Event_OnBirdSet>().First().Subscribe(m_disposables, [this](const Event_OnBirdSet& set) {
        if (const Bird* bird = set.currentBird) OnBirdSet(bird->birdType);
    });
}

CheckpointSummary* LevelSummary::CurrentCheckpointSummary() {
    // Null once the index has run past the last checkpoint, so callers have to check.
    return m_currentCheckpointIndex < CheckpointCount() ? &m_checkpointSummaries[m_currentCheckpointIndex] : nullptr;
}

// Call once for each checkpoint, since connecting a summary again would double its counts. An id
// past the end makes at() throw.
void LevelSummary::SetActiveCheckpointSummary(int checkpointId) {
    m_currentCheckpointIndex = checkpointId;
    m_checkpointSummaries.at(checkpointId).Connect();
}

int LevelSummary::CheckPointsClearedWithOneShot() const {
    // A checkpoint without a shot does not count, nor does one that took two.
    return Total([](const CheckpointSummary& checkpoint) { return checkpoint.MovesUsed() == 1 ? 1 : 0; });
}

float LevelSummary::LevelTime() const {
    // An end before the start gives 0 instead of a negative time; a start at 100 and an end at
    // 142.5 give 42.5.
    return static_cast<float>(std::max(m_endTime - m_startTime, 0.0));
}

std::vector<GoalType> LevelSummary::GoalTypes() const {
    // The set drops repeats. SumOverGoals asks for a figure by type alone, so a type listed by two
    // checkpoints would otherwise be added twice.
    OrderedSet<GoalType> types;
    for (const CheckpointSummary& checkpoint : m_checkpointSummaries) {
        types.AddAll(checkpoint.GoalTypes());
    }
    return types.Items();
}

int LevelSummary::SumOverGoals(int (LevelSummary::*figure)(GoalType) const) const {
    int sum = 0;
    for (const GoalType type : GoalTypes()) {
        sum += (this->*figure)(type);
    }
    return sum;
}

float LevelSummary::TotalGoalCompletedRatio() const {
    const int total = TotalGoalCount();
    // A level without targets has a ratio of 0, which also avoids a division by zero. With 6 of 8
    // completed it is 0.75.
    return total == 0 ? 0 : static_cast<float>(TotalGoalCompletedCount()) / static_cast<float>(total);
}

// The index runs over the shots of the whole level. With 3 shots in the first checkpoint and 2 in
// the second, index 4 becomes 1 after the first and names the second shot there; index 5 matches
// nothing and gives 0.
int LevelSummary::GetGoalCompletedByBirdCount(int index) const {
    for (const CheckpointSummary& checkpoint : m_checkpointSummaries) {
        if (index < checkpoint.MovesUsed()) return checkpoint.GetGoalCompletedByBirdCount(index);
        index -= checkpoint.MovesUsed();
    }
    return 0;
}

// Each bucket stores only its own progress, and the running total is built here: buckets holding
// 2, 3 and 1 give 5 for the second.
int LevelSummary::GetObjectiveClearedBaseCount(ObjectiveClearedThreshold threshold) const {
    int sum = 0;
    for (const auto& [bucket, count] : m_objectiveClearedBaseCounts) {
        if (bucket <= threshold) sum += count;
    }
    return sum;
}

bool LevelSummary::HasObjectiveClearedExtraCount(ObjectiveClearedThreshold threshold) const {
    // Tells a threshold that was never reached from one reached with nothing completed, as the
    // getter below returns 0 for both.
    return m_objectiveClearedExtraCounts.Contains(threshold);
}

int LevelSummary::GetObjectiveClearedExtraCount(ObjectiveClearedThreshold threshold) const {
    return m_objectiveClearedExtraCounts.GetOr(threshold);
}

void LevelSummary::OnCheckPointCompleted(int movesLeft) {
    // Reads and resets the shot counter in one step. A checkpoint passed without a shot is not
    // counted as cleared.
    if (std::exchange(m_birdShotsInCurrentCheckPoint, 0) == 0) return;
    // With three checkpoints, the second clearing leaves only the last to play, and the moves left
    // at that moment are kept.
    if (++m_checkPointClearedCount == CheckpointCount() - 1) m_movesLeftInFinalCheckPoint = movesLeft;
}

void LevelSummary::OnStopLevel() {
    m_endTime = Time::Now();
}

void LevelSummary::OnBirdReleased() {
    ++m_birdShotsInCurrentCheckPoint;
    --m_movesLeft;
}

void LevelSummary::OnMovesAcquired(int amount, const std::string& context) {
    using enum ObjectiveClearedThreshold;
    constexpr std::array Continues{ExtraMoves1, ExtraMoves2, ExtraMoves3};
    m_movesLeft += amount;
    m_movesAcquired += amount;
    // The first three grants each note how much was completed when they came. Later ones still add
    // to the moves and to the number of purchases but have no slot to write.
    if (m_extraMovesPurchases < std::ssize(Continues)) {
        m_objectiveClearedExtraCounts.Set(Continues[m_extraMovesPurchases], TotalGoalCompletedCount());
    }
    ++m_extraMovesPurchases;
    // A grant from an ad has by now also taken one of the slots above.
    if (context == "ads") OnAddsLevelExtraBirdUsed(amount);
}

void LevelSummary::OnAddsLevelExtraBirdUsed(int amount) {
    m_adsLevelExtraBirdsUsed += amount;
    // Overwritten each time, so it holds the total at the latest ad.
    m_objectiveClearedExtraCounts.Set(ObjectiveClearedThreshold::Ads, TotalGoalCompletedCount());
}

void LevelSummary::OnGoalProgressUpdate(const Event_GoalProgressUpdated& progress) {
    // Progress on a type that no checkpoint has as a target is left out.
    if (std::ranges::count(GoalTypes(), progress.GoalType) > 0) OnObjectiveCleared(progress.DeltaProgress);
}

void LevelSummary::OnObjectiveCleared(int completedCount) {
    // Without a base limit there is no share to work out, and the division below would be by zero.
    if (MovesLimitBase() <= 0) return;
    // Divided as floats, since whole numbers would give 0 until the limit is reached. With 10 of
    // 30 moves used, 33.3 is rounded to 33.
    const int percent = Math::RoundToInt(static_cast<float>(MovesUsed()) / static_cast<float>(MovesLimitBase()) * 100);
    for (const ObjectiveClearedThreshold bucket : BaseThresholds) {
        // Progress goes to the first bucket, in the order of BaseThresholds, whose percentage is
        // not exceeded, and to no other. A share above all of them is not recorded.
        if (percent > PercentOf(bucket)) continue;
        AddObjectiveCleared(bucket, completedCount);
        return;
    }
}

void LevelSummary::AddObjectiveCleared(ObjectiveClearedThreshold bucket, int completedCount) {
    m_objectiveClearedBaseCounts[bucket] += completedCount;
}
