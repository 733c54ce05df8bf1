#pragma once

#include <string>

#include "core/util/rules/BlockKinds.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/flow/goals/RandomLevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class GameManager;
class LevelGoalComponent;
class LevelObject;
class PhysicsBody;
class SceneObjectFactory;

// A box of builders. How many it holds is drawn with the level's goals; a moment after it breaks, it throws them out in
// a fan.
class BoxComponent : public LevelObjectComponent,
                     public ILevelGoalRandomizable,
                     public ILevelGoalRandomizableEditor,
                     public IDestroyable {
    DESCRIBED(BoxComponent, LevelObjectComponent)

public:
    enum class State { NotActivated, ActivationImminent, Activated };

    const ReactiveValue<State>& CurrentState() const { return m_currentState; }
    int GoalAmount() const { return m_selectedAmount; }
    ::GoalType GoalType() const override { return m_goalTypeInBox; }

    RandomGoalData OnGoalRandomize(int checkpoint) override;
    void OnDestroyed() override;

private:
    void Activate();
    Ref<LevelObject> ReleaseBuilder(Vector2 direction);
    Routine Worker(Ref<PhysicsBody> builder, Vector2 direction);

    float m_activateDelay = 0.1f;
    float m_noDamageDuration = 0.1f;
    ::GoalType m_goalTypeInBox = ::GoalType::DestroyToCollect;
    // Both ends included.
    Vector2 m_numberOfGoalsToSpawn{0};
    // The fan's first and last direction, from straight up and positive to the left.
    Vector2 m_explosionAngleDegrees{0};
    // The speed along each axis.
    Vector2 m_randomExplosionForce{0};
    float m_forceDuration = 0;
    float m_killZoneDetectionRadius = 0;
    // Without its upper end.
    Vector2 m_randomMaxHeight{0};
    Ref<SceneObject> m_spawnedTemplate;
    Ref<SceneObject> m_viewRoot;
    std::string m_activateSoundTrigger;

    Inject<GameManager> m_gameManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    InjectSibling<LevelGoalComponent> m_goalComponent;

    ReactiveValue<State> m_currentState;
    int m_selectedAmount = 0;
};

// Marks a box of builder pigs, which Cobb goes for.
class BuilderPigBoxComponent : public LevelObjectComponent {
    DESCRIBED(BuilderPigBoxComponent, LevelObjectComponent)
};
