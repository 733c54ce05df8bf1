/*
 * Turns bus events into the tallies of one checkpoint. Placement events name their checkpoint, and
 * the handlers drop those of another; play events are not tested and are told apart only by when
 * Connect is called. Some targets reach stage 2 by their own death, others through the deaths of
 * their children. For two of these, children are charged to a queue of opened parents, so a
 * parent's kill has to arrive before those of its children.
 */
#include "level/flow/summary/CheckpointSummary.h"

#include "level/birds/Bird.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/flow/goals/RandomLevelGoalComponent.h"
#include "level/model/ExtraMovesMode.h"
#include "level/model/LevelObject.h"
#include "level/model/components/TargetComponent.h"
#include "level/objects/blocks/BigBlockComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/damage/StagedDamageComponent.h"
#include "level/objects/materials/MaterialComponent.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/BoosterEvents.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/base/OrderedMap.h"

#include <optional>

namespace {

// Parts of the key in m_mechanicStageCounts, and the values that GetMechanicStageCount expects as
// its stage.
constexpr int FirstStage = 1;
constexpr int LastStage = 2;

template <class Key>
int Sum(const OrderedMap<Key, int>& counts) {
    int sum = 0;
    for (const auto& [key, count] : counts) {
        sum += count;
    }
    return sum;
}

// Asks for both components, so that an object which has a material but is no block stays out of
// the block counts.
std::optional<BlockMaterial> BlockMaterialOf(const LevelObject& object) {
    const auto material = object.GetLevelComponent<MaterialComponent>();
    if (!material || !object.HasLevelComponent<BlockComponent>()) return std::nullopt;
    return material->BlockMaterial();
}

// These targets pass stage 1 while still alive, when damage moves them on, and stage 2 when
// killed. For the other types, the kill itself is stage 1.
bool HasStages(TargetType type) {
    return type == TargetType::MagicianPig || type == TargetType::HelmetPig;
}

} // namespace

// The handlers capture this, so a summary has to stay at its address while it is subscribed.
CheckpointSummary::CheckpointSummary(int checkpointOrder) : m_checkpointOrder(checkpointOrder) {
    Listen<Event_GoalTargetUpdated>([this](const auto& target) { OnGoalTargetUpdated(target); });
    Listen<Event_GoalTargetAdded>([this](const auto& target) { OnGoalTargetAdded(target); });
    Listen<Event_ExtraMovesSpawned>([this](const auto& spawned) { OnExtraMovesSpawned(spawned); });
    Listen<Event_CollectableTokenSpawned>([this](const auto& spawned) { OnEventTokenSpawned(spawned); });
    Listen<Event_LossOptimizerAddendSet>([this](const auto& set) {
        if (set.checkpoint == m_checkpointOrder) m_lossOptimizerAddend = set.addend;
    });
    Listen<Event_LevelObjectSpawned>([this](const auto& spawned) { OnLevelObjectSpawned(spawned); });
    Listen<Event_MysteryBoxSpawned>([this](const auto& spawned) { OnMysteryBoxSpawned(spawned); });
}

// None of these handlers checks a checkpoint. Call this once, when the checkpoint comes into play:
// a second call would subscribe again and count everything double, and two connected summaries
// would both count the same shot.
void CheckpointSummary::Connect() {
    EventManager::Connect(SimpleEvent::DestructionMeterFullyCharged, m_disposables, [this] { OnGrumbleMeterFilled(); });
    EventManager::Connect(SimpleEvent::ExtraMoveCollected, m_disposables, [this] { OnExtraMovesCollected(); });
    Listen<Event_BoosterActivated>([this](const auto& booster) {
        if (booster.includeInAnalytics) ++m_powerUpUsedCount[booster.boosterType];
    });
    Listen<Event_CollectableTokenCollected>([this](const auto& token) { OnEventTokenCollected(token); });
    Listen<Event_BirdReleased>([this](const auto& released) { OnBirdReleased(released); });
    Listen<Event_GoalProgressUpdated>([this](const auto& progress) { OnGoalProgressUpdated(progress); });
    Listen<Event_LevelObjectDamaged>([this](const auto& damaged) { OnLevelObjectDamaged(damaged); });
    Listen<Event_OnLevelObjectKilled>([this](const auto& killed) { OnLevelObjectKilled(killed); });
}

// An update replaces the target, while an addition adds to it: a target of 5 with 2 added is 7,
// and an update to 4 then makes it 4.
void CheckpointSummary::OnGoalTargetUpdated(const Event_GoalTargetUpdated& target) {
    if (IsOwn(target.Checkpoint)) m_goalCounts.Set(target.GoalType, target.NewTarget);
}

void CheckpointSummary::OnGoalTargetAdded(const Event_GoalTargetAdded& target) {
    if (IsOwn(target.Checkpoint)) m_goalCounts[target.GoalType] += target.Count;
}

// The last report wins here; amounts are not added up as they are for tokens.
void CheckpointSummary::OnExtraMovesSpawned(const Event_ExtraMovesSpawned& spawned) {
    if (!IsOwn(spawned.checkpoint)) return;
    m_rubberbandActiveMode = spawned.mode == ExtraMovesMode::Active ? 1 : 0;
    m_extraMovesBlocksSpawned = spawned.amount;
}

void CheckpointSummary::OnEventTokenSpawned(const Event_CollectableTokenSpawned& spawned) {
    if (IsOwn(spawned.checkpoint)) m_tokensSpawnedByEvent[spawned.eventType] += spawned.amount;
}

void CheckpointSummary::OnGrumbleMeterFilled() {
    ++m_grumbleMeterFilled;
}

void CheckpointSummary::OnExtraMovesCollected() {
    ++m_extraMovesBlocksCollected;
}

void CheckpointSummary::OnEventTokenCollected(const Event_CollectableTokenCollected& token) {
    ++m_tokensCollectedByEvent[token.eventType];
}

// Record has to be named by the caller, while Handler is deduced from the lambda. The subscription
// lands in the bag that Disconnect empties.
template <class Record, class Handler>
void CheckpointSummary::Listen(Handler handler) {
    EventManager::Connect<Record>(m_disposables, std::move(handler));
}

int CheckpointSummary::SuperChargeCount() const {
    return Sum(m_birdShotSuperChargeCounts);
}

int CheckpointSummary::EventTokenSpawned() const {
    return Sum(m_tokensSpawnedByEvent);
}

int CheckpointSummary::EventTokenCollected() const {
    return Sum(m_tokensCollectedByEvent);
}

int CheckpointSummary::GetCollectedTokensByEvent(const std::string& eventType) const {
    return m_tokensCollectedByEvent.GetOr(eventType);
}

int CheckpointSummary::GetGoalCompletedByBirdCount(int index) const {
    // An index outside the shots taken gives 0 rather than reading past the vector.
    return index >= 0 && index < MovesUsed() ? m_goalsCompletedByBird[index] : 0;
}

bool CheckpointSummary::IsOwn(const Ref<Checkpoint>& checkpoint) const {
    // An event without a checkpoint belongs to no summary.
    return checkpoint && checkpoint->Index() == m_checkpointOrder;
}

void CheckpointSummary::OnLevelObjectSpawned(const Event_LevelObjectSpawned& spawned) {
    if (!IsOwn(spawned.Checkpoint)) return;
    // A single object can count in both tables, as a block by its material and as a target by its
    // type.
    if (const auto material = BlockMaterialOf(*spawned.LevelObject)) ++m_spawnedBlockCounts[*material];
    if (const auto target = spawned.LevelObject->GetLevelComponent<TargetComponent>())
        ++m_mechanicCounts[target->TargetType()];
}

void CheckpointSummary::OnMysteryBoxSpawned(const Event_MysteryBoxSpawned& spawned) {
    if (!IsOwn(spawned.checkpoint)) return;
    if (const auto material = spawned.blockReplaced->GetLevelComponent<MaterialComponent>()) {
        // The box stands where a block was, so that block is taken out again: 8 spawned blocks of
        // a material become 7.
        --m_spawnedBlockCounts[material->BlockMaterial()];
    }
}

void CheckpointSummary::OnBirdReleased(const Event_BirdReleased& released) {
    ++m_birdShotCounts[released.bird->birdType];
    if (released.bird->IsAngered()) ++m_birdShotSuperChargeCounts[released.bird->birdType];
    // Opens the entry for this shot. Progress from now on is credited to it until the next
    // release, and the vector's length doubles as the number of moves used.
    m_goalsCompletedByBird.push_back(0);
}

void CheckpointSummary::OnGoalProgressUpdated(const Event_GoalProgressUpdated& progress) {
    m_goalCompletedCounts[progress.GoalType] += progress.DeltaProgress;
    // Progress before the first shot has no entry to go to and counts only by type. A negative
    // change lowers the total of its type but takes nothing from a shot. After two shots, a
    // progress of 3 turns {0, 0} into {0, 3}.
    if (progress.DeltaProgress > 0 && MovesUsed() > 0) m_goalsCompletedByBird.back() += progress.DeltaProgress;
}

void CheckpointSummary::OnLevelObjectDamaged(const Event_LevelObjectDamaged& damaged) {
    // Keeps an object that is hit again and again from counting more than once.
    if (!m_damaged.Add(damaged.LevelObject)) return;
    const auto stages = damaged.LevelObject->GetLevelComponent<StagedDamageComponent>();
    const auto target = damaged.LevelObject->GetLevelComponent<TargetComponent>();
    if (stages && stages->CurrentStage() > 0 && target && HasStages(target->TargetType())) {
        ++m_mechanicStageCounts[{target->TargetType(), FirstStage}];
    }
}

void CheckpointSummary::OnLevelObjectKilled(const Event_OnLevelObjectKilled& killed) {
    // A repeated report would queue a parent twice or charge a child twice, and so shift every
    // later count in the queue.
    if (!m_killed.Add(killed.levelObject)) return;
    const LevelObject& object = *killed.levelObject;
    if (const auto material = BlockMaterialOf(object)) ++m_destroyedBlockCounts[*material];
    if (const auto target = object.GetLevelComponent<TargetComponent>())
        CountKilledTarget(object, target->TargetType());
    // Children are recognised by their tag, and only those that carry a goal are looked at.
    if (object.HasLevelComponent<LevelGoalComponent>()) CountKilledChild(object.GetSceneObject()->Tag());
}

void CheckpointSummary::CountKilledTarget(const LevelObject& object, TargetType type) {
    // A killed HelmetPig adds to stage 2, as its stage 1 comes from damage. A killed BigBlockPig
    // adds to stage 1, as its stage 2 waits for its children.
    ++m_mechanicStageCounts[{type, HasStages(type) ? LastStage : FirstStage}];
    if (type == TargetType::BigBlockPig) {
        // The amount is the number of child kills needed before this parent counts as finished.
        m_mechanicChildCounts[type].push_back(object.GetLevelComponent<BigBlockComponent>()->GoalAmount());
    } else if (type == TargetType::BalloonBox) {
        m_mechanicChildCounts[type].push_back(object.GetLevelComponent<RandomLevelGoalComponent>()->SelectedAmount());
    }
}

void CheckpointSummary::CountKilledChild(const std::string& tag) {
    // These two types have no queue: each killed child adds one to stage 2, whichever parent it
    // came from.
    if (tag == "BuilderPigChild") ++m_mechanicStageCounts[{TargetType::BuilderPig, LastStage}];
    if (tag == "BubbleGumChild") ++m_mechanicStageCounts[{TargetType::BubbleGumPig, LastStage}];
    if (tag == "BigBlockChild") ChargeOldestParent(TargetType::BigBlockPig);
    if (tag == "BalloonBoxChild") ChargeOldestParent(TargetType::BalloonBox);
}

// A child does not tell its parent, so the oldest open one is charged. With parents of 3 and 2
// children, the first three kills bring the front from 3 to 0 and finish that parent, and the next
// two finish the other. The totals come out right once all five are gone, even if the children
// died in mixed order.
void CheckpointSummary::ChargeOldestParent(TargetType type) {
    std::deque<int>& parents = m_mechanicChildCounts[type];
    // With no parent waiting, the kill is ignored.
    if (parents.empty() || --parents.front() != 0) return;
    parents.pop_front();
    ++m_mechanicStageCounts[{type, LastStage}];
}
