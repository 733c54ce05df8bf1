#pragma once

#include "level/flow/checkpoints/BirdTemplateConfig.h"
#include "level/flow/goals/GoalCounts.h"
#include "level/model/BlockColor.h"
#include "level/model/CheckpointGoal.h"
#include "level/model/data/DataProvider.h"
#include "level/model/data/PlacementRecords.h"

#include "engine/async/Subscription.h"
#include "engine/base/OrderedSet.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

class CameraArea;
class ILevelGoalManager;
class LevelObject;

// One stage of a level, with its level objects as children. It knows the goals that they count towards, the birds that
// may be shot at them, where the cart stops and which camera area frames it. While it is ready it gives its objects
// their fixed ticks.
class Checkpoint : public Behaviour, public DataProvider<CheckpointData>, public ILevelDataLoaded {
    DESCRIBED(Checkpoint, Behaviour)

public:
    int Index() const { return index; }
    // Relative to the checkpoint.
    Vector2 CartPosition() const { return cartPosition; }
    Ref<::CameraArea> CameraArea() const { return cameraArea; }
    const std::string& TemplateGuid() const { return Data().templateGuid; }
    bool UsesTemplateWithGuid(const std::string& guid) const { return m_guids.Contains(guid); }
    // Some may be gone. Copy it before a walk that can add objects.
    const std::vector<Ref<LevelObject>>& LevelObjects() const { return m_levelObjects; }
    const GoalCounts& InitialGoals() const { return m_initialGoals; }
    const GoalCounts& ActiveGoals() const { return m_goalCounts; }

    bool IsReady() const { return m_isReady; }
    void SetIsReady(bool ready) { m_isReady = ready; }

    // In this order within a load.
    void OnLevelDataLoaded(CoreLevel& level) override;
    void PrepareLevel();
    void Initialize();
    void SetupInitialLevelGoals();
    void StartCheckpoint();

    void EnablePhysics(bool simulate);
    // Whether its objects' bodies take part in the physics; they do not until its first turn.
    bool IsSimulated() const { return m_simulated; }
    void ResetPhysicsElementDrag();

    void AddNewElement(const Ref<LevelObject>& element, bool addGoals);
    void InitializeNewElement(const Ref<LevelObject>& element);
    void SetupNewElement(const Ref<LevelObject>& element);
    void StartNewElement(const Ref<LevelObject>& element);
    void UpdateExistingElement(const Ref<LevelObject>& element, bool add);
    // It leaves the list between two ticks.
    void RemoveElement(const Ref<LevelObject>& element);
    int GetGoalCount(GoalType type) const;
    // Whether hatchlings are all that is left of the goal, which they share with the pigs.
    bool HatchlingsAloneFor(GoalType type) const;
    // Whether hatchlings share the goal with what is still to collect of another kind, such as pigs.
    bool HatchlingsAmongFor(GoalType type) const;

    // These pass over entries without a template, and give null when no entry fits. GetBird falls back on the first.
    const BirdTemplateConfig* GetBird(BlockColor color) const;
    const BirdTemplateConfig* GetBirdWithType(BirdType type) const;
    const BirdTemplateConfig* GetBirdWithIndex(int position) const;
    // By weight; a bird of the last colour keeps only a hundredth of its own.
    const BirdTemplateConfig* GetRandomBird(BlockColor lastColor) const;
    const std::vector<BirdTemplateConfig>& BirdTemplates() const { return birdTemplates; }
    // A letter for each of the first birds.
    const std::string& PredefinedBirds() const { return predefinedBirds; }
    int SpawnedBirds() const { return spawnedBirds; }
    void SetSpawnedBirds(int count) { spawnedBirds = count; }

    // For writing a level: marks in the record which kinds of goal there are.
    void UpdateGoalAmountLevelEditor();

private:
    void OnFixedStep() override;
    void OnFrame() override { ApplyRemoveList(); }
    void OnLateFrame() override { ApplyRemoveList(); }
    void ApplyData(const CheckpointData& record) override;
    void FillData(CheckpointData& record) override;

    void AddRandomLevelGoal(const Ref<LevelObject>& element);
    void AddLevelGoal(const Ref<LevelObject>& element);
    void AnnounceGoal(GoalType type, int amount);
    const BirdTemplateConfig* FindBird(const std::function<bool(const Bird&)>& fits) const;
    void RefreshGoalCount(const GoalCounts& counts) { m_goalCounts = counts; }
    void ApplyRemoveList();

    std::vector<BirdTemplateConfig> birdTemplates;
    std::string predefinedBirds;
    std::vector<CheckpointGoal> goals;
    Vector2 cartPosition{0};
    int index = 0;
    int cameraAreaId = 0;
    Ref<::CameraArea> cameraArea;
    CheckpointType m_checkpointType = CheckpointType::None;
    int spawnedBirds = 0;

    Inject<ILevelGoalManager> m_levelGoalManager;

    bool m_isReady = false;
    bool m_simulated = true;
    bool m_goalsInitialized = false;
    GoalCounts m_initialGoals;
    GoalCounts m_goalCounts;
    std::vector<Ref<LevelObject>> m_levelObjects;
    // The places in that list of the objects that had something to do in a fixed step, as of a count of registrations.
    std::vector<size_t> m_fixedTickers;
    std::uint64_t m_fixedTickersAsOf = 0;
    bool m_fixedTickersStale = true;
    OrderedSet<Ref<LevelObject>> m_removeList;
    OrderedSet<std::string> m_guids;
    SubscriptionSlot m_goalSubscription;
};
