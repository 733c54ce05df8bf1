/*
 * Holds the counters of one checkpoint, which handlers fill from events and getters read without
 * changing them. The constructor opens the first group of subscriptions, Connect adds the second
 * to the same bag, and Disconnect drops both at once. The order given at construction is the
 * identity against which placement events are matched. Getters can be called at any time, but the
 * figures are final only once the summary is frozen.
 */
#pragma once

#include "config/items/BoosterType.h"
#include "level/flow/goals/GoalCounts.h"
#include "level/model/BirdType.h"

#include "engine/async/Subscription.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Ref.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class Checkpoint;
class LevelObject;
// Declared without its values, a scoped enum is still a complete type based on int, so it can
// serve as a map key here without its header.
enum class TargetType;
struct Event_BirdReleased;
struct Event_CollectableTokenCollected;
struct Event_CollectableTokenSpawned;
struct Event_ExtraMovesSpawned;
struct Event_GoalTargetAdded;
struct Event_GoalTargetUpdated;
struct Event_GoalProgressUpdated;
struct Event_LevelObjectDamaged;
struct Event_LevelObjectSpawned;
struct Event_MysteryBoxSpawned;
struct Event_OnLevelObjectKilled;

// The statistics of one checkpoint, gathered from the bus. What is placed in the checkpoint counts from construction
// on, what happens in play only between Connect and Disconnect; after that it is frozen.
class CheckpointSummary {
public:
    // The order is compared with Checkpoint::Index, so it has to follow the same numbering.
    explicit CheckpointSummary(int checkpointOrder);

    void Connect();
    // Ends the placement subscriptions as well, so a target changed afterwards no longer reaches
    // the counts.
    void Disconnect() { m_disposables.Dispose(); }
    // Read from the bag itself, so there is no second flag to keep in step.
    bool IsFrozen() const { return m_disposables.IsDisposed(); }

    int CheckpointOrder() const { return m_checkpointOrder; }
    // Derived from the per-shot entries, so the number of shots and their progress cannot drift
    // apart.
    int MovesUsed() const { return static_cast<int>(m_goalsCompletedByBird.size()); }
    int GrumbleMeterFilled() const { return m_grumbleMeterFilled; }
    int RubberbandActiveMode() const { return m_rubberbandActiveMode; }
    int ExtraMovesBlocksSpawned() const { return m_extraMovesBlocksSpawned; }
    int ExtraMovesBlocksCollected() const { return m_extraMovesBlocksCollected; }
    float LossOptimizerAddend() const { return m_lossOptimizerAddend; }
    int SuperChargeCount() const;
    int EventTokenSpawned() const;
    int EventTokenCollected() const;

    int GetPowerUpUseCount(BoosterType type) const { return m_powerUpUsedCount.GetOr(type); }
    int GetBirdShotCounts(BirdType type) const { return m_birdShotCounts.GetOr(type); }
    int GetBirdShotSuperChargeCounts(BirdType type) const { return m_birdShotSuperChargeCounts.GetOr(type); }
    // Already reduced by the blocks that mystery boxes replaced.
    int GetSpawnedBlockCounts(BlockMaterial material) const { return m_spawnedBlockCounts.GetOr(material); }
    int GetDestroyedBlockCounts(BlockMaterial material) const { return m_destroyedBlockCounts.GetOr(material); }
    int GetSpawnedTokensByEvent(const std::string& eventType) const { return m_tokensSpawnedByEvent.GetOr(eventType); }
    int GetCollectedTokensByEvent(const std::string& eventType) const;
    // Counts targets as they are placed, while the stage counts below follow what happens to them
    // in play.
    int GetMechanicCount(TargetType type) const { return m_mechanicCounts.GetOr(type); }
    // Stage 1 is a target's first step, such as losing a helmet or bursting open; stage 2 is being finished off.
    int GetMechanicStageCount(TargetType type, int stage) const { return m_mechanicStageCounts.GetOr({type, stage}); }

    // The number of different goal types, not the sum of their targets.
    int GoalCount() const { return static_cast<int>(m_goalCounts.size()); }
    std::vector<GoalType> GoalTypes() const { return m_goalCounts.Keys(); }
    int GetGoalCount(GoalType type) const { return m_goalCounts.GetOr(type); }
    // The signed sum of all progress, so it can fall as well as rise.
    int GetGoalCompletedCount(GoalType type) const { return m_goalCompletedCounts.GetOr(type); }
    // The progress made during the shot of that index.
    int GetGoalCompletedByBirdCount(int index) const;

private:
    // A key that was never counted is read through GetOr, which leaves the table as it is.
    template <class Key>
    using Counts = OrderedMap<Key, int>;

    // Defined in the source file, which is enough because only members there use it.
    template <class Record, class Handler>
    void Listen(Handler handler);
    // Needed just for placement events; events of play have no such test.
    bool IsOwn(const Ref<Checkpoint>& checkpoint) const;
    void OnGoalTargetUpdated(const Event_GoalTargetUpdated& target);
    void OnGoalTargetAdded(const Event_GoalTargetAdded& target);
    void OnExtraMovesSpawned(const Event_ExtraMovesSpawned& spawned);
    void OnEventTokenSpawned(const Event_CollectableTokenSpawned& spawned);
    void OnGrumbleMeterFilled();
    void OnExtraMovesCollected();
    void OnEventTokenCollected(const Event_CollectableTokenCollected& token);
    void OnLevelObjectSpawned(const Event_LevelObjectSpawned& spawned);
    void OnMysteryBoxSpawned(const Event_MysteryBoxSpawned& spawned);
    void OnBirdReleased(const Event_BirdReleased& released);
    void OnGoalProgressUpdated(const Event_GoalProgressUpdated& progress);
    void OnLevelObjectDamaged(const Event_LevelObjectDamaged& damaged);
    void OnLevelObjectKilled(const Event_OnLevelObjectKilled& killed);
    // Adds a parent to the queue of its type, from which ChargeOldestParent later takes it.
    void CountKilledTarget(const LevelObject& object, TargetType type);
    void CountKilledChild(const std::string& tag);
    void ChargeOldestParent(TargetType type);

    int m_checkpointOrder;
    // Used as a flag: 1 when the extra moves were spawned in active mode, otherwise 0.
    int m_rubberbandActiveMode = 0;
    int m_extraMovesBlocksSpawned = 0;
    int m_extraMovesBlocksCollected = 0;
    int m_grumbleMeterFilled = 0;
    float m_lossOptimizerAddend = 0;
    Counts<BirdType> m_birdShotCounts;
    // A subset of m_birdShotCounts: an angered bird is counted in both.
    Counts<BirdType> m_birdShotSuperChargeCounts;
    Counts<BoosterType> m_powerUpUsedCount;
    Counts<BlockMaterial> m_spawnedBlockCounts;
    Counts<BlockMaterial> m_destroyedBlockCounts;
    // The targets. Its keys also decide which goal types the checkpoint is said to have, so
    // progress on a type without a target does not add one.
    GoalCounts m_goalCounts;
    GoalCounts m_goalCompletedCounts;
    Counts<TargetType> m_mechanicCounts;
    // Keyed by target and stage together: {HelmetPig, 1} counts lost helmets and {HelmetPig, 2}
    // counts kills.
    Counts<std::pair<TargetType, int>> m_mechanicStageCounts;
    // For each opened target, oldest first, how many of its children are still about.
    std::map<TargetType, std::deque<int>> m_mechanicChildCounts;
    // An entry for each shot.
    std::vector<int> m_goalsCompletedByBird;
    Counts<std::string> m_tokensSpawnedByEvent;
    Counts<std::string> m_tokensCollectedByEvent;
    // Objects already seen by the damage and kill handlers. The sets are separate because one
    // object may pass through both.
    OrderedSet<Ref<LevelObject>> m_damaged;
    OrderedSet<Ref<LevelObject>> m_killed;
    SubscriptionBag m_disposables;
};
