#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/flow/goals/RandomLevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/IDestroyable.h"

class GameManager;
class SceneObjectFactory;

// A large block that bursts into four pieces of one material, a drawn number of which are goals.
class BigBlockComponent : public LevelObjectComponent,
                          public IDestroyable,
                          public ILevelGoalRandomizable,
                          public ILevelGoalRandomizableEditor {
    DESCRIBED(BigBlockComponent, LevelObjectComponent)

public:
    ::GoalType GoalType() const override;
    int GoalAmount() const { return m_goalAmount; }
    BlockMaterial GetRandomBlockMaterial() const;

    void Setup() override;
    RandomGoalData OnGoalRandomize(int checkpoint) override;
    void OnDestroyed() override { GenerateBlocks(); }
    void OnKilled() override;

private:
    void GenerateBlocks();
    void SpawnPiece(const SceneObject* original, Vector2 position, Vector2 push);

    Ref<SceneObject> blockTemplate;
    Ref<SceneObject> goalTemplate;
    float goalTemplateSelfDamageMultiplierGround = 1;
    float goalTemplateSelfDamageMultiplierOtherBlocks = 1;
    float goalTemplateDamageMultiplierWhenInstigator = 1;
    // The pieces fly toward points this high above the block's bottom edge.
    float explosionAngle = 0;
    // For each unit of a piece's mass.
    float explosionForce = 0;
    Vector2 randomHatchlingAmount{0};
    float killZoneDetectionRadius = 0;
    float randomBlockProbabilitiesMetal = 0;
    float randomBlockProbabilitiesGlass = 0;
    float randomBlockProbabilitiesWood = 0;
    float randomBlockProbabilitiesJelly = 0;

    Inject<GameManager> m_gameManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    int m_goalAmount = 0;
    BlockMaterial m_blockMaterial = BlockMaterial::None;
};

// Marks the look of a big block.
class BigBlockVisual : public LevelObjectComponent, public ICollidable {
    DESCRIBED(BigBlockVisual, LevelObjectComponent)
};
