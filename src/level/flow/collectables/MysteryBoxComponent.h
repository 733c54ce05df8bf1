#pragma once

#include "core/util/rules/CoreEnums.h"
#include "level/flow/goals/RandomLevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

#include <vector>

class Animator;
class CollisionComponent;
class DuplicatorComponent;
class GameManager;
class IAddressableCache;
class LevelObject;
class PhysicsComponent;
class SceneObjectFactory;
class TemplateDefinition;
struct Event_LossOptimizerAddendSet;

// A box that hides one block, chosen when the level is prepared. The block belongs to the checkpoint from then on, but
// stays inactive until the box is destroyed and its opening animation lets go of it.
class MysteryBoxComponent : public LevelObjectComponent,
                            public ILevelGoalRandomizable,
                            public IDestroyable,
                            public DataProvider<MysteryBoxComponentData>,
                            public ILevelGoalRandomizableEditor,
                            public ICloneableComponent {
    DESCRIBED(MysteryBoxComponent, LevelObjectComponent)

public:
    static BlockSelection SetFlag(BlockSelection a, BlockSelection b) { return a | b; }
    static BlockSelection UnsetFlag(BlockSelection a, BlockSelection b) { return a & ~b; }
    static bool HasFlag(BlockSelection a, BlockSelection b) { return (a & b) == b; }
    // The single kinds that a definition allows; never empty.
    static std::vector<BlockSelection> KindsOf(BlockSelection definition);
    static void SetupNewElement(BlockSelection kind, LevelObject& block);

    BlockSelection Definition() const { return definition; }
    // For the next choice.
    void SetDefinitionOverride(BlockSelection kinds) { definition = kinds; }
    BlockSelection SelectedType() const { return m_selectedType; }
    ::GoalType SelectedGoalType() const { return selectedGoalType; }
    ::GoalType GoalType() const override { return selectedGoalType; }

    RandomGoalData OnGoalRandomize(int checkpoint) override;
    // Swaps the content for an extra move, unless it is the checkpoint's only goal of its kind.
    void LossOptimizerAddendSet(const Event_LossOptimizerAddendSet& addendSet);
    void OnDestroyed() override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;
    // The opening animation calls it at the moment of release.
    void AnimationEvent() { animEventTriggered = true; }
    // For writing a level: the record takes the kinds that the box was given.
    void OnValidate() {
        if (HasData()) RefreshData();
    }

private:
    void ApplyData(const MysteryBoxComponentData& record) override { definition = record.definition; }
    void FillData(MysteryBoxComponentData& record) override { record.definition = definition; }
    Ref<LevelObject> SpawnBlock(BlockSelection kind, int checkpoint);
    void DeleteSpawnedBlock();
    void ReplaceBlock(BlockSelection kind, int checkpoint);
    bool HoldsOnlyGoalOfItsType() const;
    Routine StartAnimation();
    void EnableBlockDamage(bool enable);
    void Release(LevelObject& block);

    BlockSelection definition = BlockSelection::None;
    Ref<TemplateDefinition> templateDefinition;
    Ref<Animator> animator;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<GameManager> m_gameManager;
    Inject<IAddressableCache> m_addressableCache;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;

    ::GoalType selectedGoalType = ::GoalType::DestroyToCollect;
    BlockSelection m_selectedType = BlockSelection::None;
    bool animEventTriggered = false;
    Ref<LevelObject> m_spawnedBlock;
};
