#pragma once

#include <vector>

#include "engine/async/Subject.h"
#include "engine/base/Signal.h"
#include "level/model/LevelObject.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/randomization/RandomTemplate.h"

class ChainManager;
class IAddressableCache;
class JointManager;
class SceneObjectFactory;

// A slot in a level that is filled with one of several structures. Its blocks may take a material by chance, or that
// of another slot's blocks.
class RandomTower : public Behaviour, public DataProvider<RandomTowerData>, public ILevelDataLoaded {
    DESCRIBED(RandomTower, Behaviour)

public:
    // The template that a slot picked.
    class RandomizedBlockData {
    public:
        const Ref<SceneObject>& SelectedTemplate() const { return m_selectedTemplate; }
        void SetData(Ref<SceneObject> selected) { m_selectedTemplate = std::move(selected); }

    private:
        Ref<SceneObject> m_selectedTemplate;
    };
    using RandomizeBlock = Signal<const RandomizedBlockData&>;

    // The checkpoint calls the first on all its slots, then the second, before it initialises its objects.
    void BeforePrepareLevel();
    void PrepareLevel();

    const std::vector<Ref<SceneObject>>& Templates() const { return templates; }
    // Also tells a late subscriber.
    Observable<Ref<SceneObject>> SpawnedObjectObservable() const { return m_spawnedObject; }
    // The largest width and height among its structures.
    Vector2 GetMaxDimension() const;
    // The goal that a slot of this name stands for.
    static GoalType GetGoalType(std::string_view slotName);
    GoalType GetGoalType() const { return GetGoalType(Name()); }

    RandomizeBlock OnRandomizeBlockCompleted;

private:
    void ApplyData(const RandomTowerData& data) override;
    void FillData(RandomTowerData& data) override;
    void OnLevelDataLoaded(CoreLevel& level) override;
    void OnRandomizeBlockCompletedCallback(const RandomizedBlockData& picked);
    void CreateTemplate();
    void ApplyMaterial(RandomTemplate& structure) const;
    void RegisterParts(const RandomTemplate& structure);

    std::vector<Ref<SceneObject>> templates;
    bool supportingTower = false;
    bool randomBlockMaterial = false;
    MaterialMultiplier randomBlockProbabilities;
    int copyRandomBlockFromId = 0;
    Ref<RandomTower> copyRandomBlockFrom;
    RandomizedBlockData data;
    Ref<SceneObject> m_templateInstance;
    ReplaySubject<Ref<SceneObject>> m_spawnedObject;

    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<JointManager> m_jointManager;
    Inject<ChainManager> m_chainManager;
    Inject<IAddressableCache> m_addressableCache;
};
