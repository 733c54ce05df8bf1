/*
 * Holds a tutorial back until a condition is met, each condition being a small step struct with a
 * behaviour class that wraps it. Some steps get a game object through Inject and are asked for
 * their state, or look at it in OnUpdate and keep the result in a plain bool. The event-driven
 * ones share a heap-allocated bool with their handler, and IsDone reads that. Handlers end in two
 * ways: several steps dispose theirs in OnEnd, while the level and scene waits leave it to the
 * handler itself or to the wrapper's OnDestroy.
 */
#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"

#include "core/events/SimpleEvent.h"
#include "core/events/records/GlobalState.h"
#include "core/util/references/AssetFields.h"
#include "engine/async/Subscription.h"
#include "level/flow/GameState.h"

#include <memory>
#include <string>

class CoreLevel;
class Feature;
class GameManager;
class GlobalStateManager;
class GrumbleMeterManager;
class Sling;
class TutorialManager;

// Steps that show nothing and hold their tutorial until something has happened in the level.

struct TAWaitForGameState : TutorialCondition<GameManager> {
    DESCRIBED(TAWaitForGameState)

    TAWaitForGameState() = default;
    // The field GameState hides the enum of the same name inside this struct, so the type has to
    // be written ::GameState here and at the field.
    explicit TAWaitForGameState(::GameState state) : GameState(state) {}

    std::string Id() const override;
    bool IsDone() const override;
    void Inject(const Ref<GameManager>& gameManager) override { m_gameManager = gameManager; }

    ::GameState GameState = ::GameState::None;
    Ref<GameManager> m_gameManager;
};

// Counted from 0, the first checkpoint.
struct TAWaitForCheckpoint : TutorialCondition<GameManager> {
    DESCRIBED(TAWaitForCheckpoint)

    TAWaitForCheckpoint() = default;
    explicit TAWaitForCheckpoint(int checkpoint) : Checkpoint(checkpoint) {}

    // The id shows the raw index: the second checkpoint reads "TAWaitForCheckpoint - 1".
    std::string Id() const override { return "TAWaitForCheckpoint - " + std::to_string(Checkpoint); }
    bool IsDone() const override;
    void Inject(const Ref<GameManager>& gameManager) override { m_gameManager = gameManager; }

    int Checkpoint = 0;
    Ref<GameManager> m_gameManager;
};

// Holds while the anger meter is fuller than the fraction of a full charge.
struct TAWaitForGrumbleMeterCharge : ITutorialActionDefinitionWith<GrumbleMeterManager> {
    DESCRIBED(TAWaitForGrumbleMeterCharge)

    TAWaitForGrumbleMeterCharge() = default;
    explicit TAWaitForGrumbleMeterCharge(float chargePercentage) : ChargePercentage(chargePercentage) {}

    std::string Id() const override;
    bool IsDone() const override { return m_done; }
    // The test runs at the start as well, so a condition that already holds does not have to wait
    // for a frame.
    void OnStart() override { Test(); }
    void OnUpdate(float) override { Test(); }
    void OnEnd() override {}
    void Inject(const Ref<GrumbleMeterManager>& meter) override { m_meter = meter; }
    void Test();

    // Read as a fraction in spite of the name, so a quarter of a full charge is 0.25 and not 25.
    float ChargePercentage = 0;
    Ref<GrumbleMeterManager> m_meter;
    bool m_done = false;
};

// OnUpdate does nothing here, so once OnStart has returned the step moves on through its handler
// alone. The event waited for is LevelStarted unless another is given.
struct TAWaitForSimpleEvent : ITutorialActionDefinition {
    DESCRIBED(TAWaitForSimpleEvent)

    TAWaitForSimpleEvent() = default;
    explicit TAWaitForSimpleEvent(SimpleEvent event) : Event(event) {}

    std::string Id() const override;
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    // Ends the listening with the step's run, so that a later event of the same kind no longer
    // reaches this step's handler.
    void OnEnd() override { m_handler.Dispose(); }

    SimpleEvent Event = SimpleEvent::LevelStarted;
    // Shared with the handler, which ends with the step at the latest.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_handler;
};

// In real time, so a paused game does not hold it.
struct TAWaitForSeconds : ITutorialActionDefinition {
    DESCRIBED(TAWaitForSeconds)

    TAWaitForSeconds() = default;
    // Takes whole seconds. A wait such as 1.5 has to be set through the field, which is a float.
    explicit TAWaitForSeconds(int seconds) : Seconds(static_cast<float>(seconds)) {}

    std::string Id() const override;
    bool IsDone() const override { return m_done; }
    // The countdown runs on a copy, so the configured length in Seconds stays as it was set.
    void OnStart() override { m_remaining = Seconds; }
    void OnUpdate(float deltaTime) override;
    void OnEnd() override {}

    float Seconds = 0;
    float m_remaining = 0;
    bool m_done = false;
};

// The arguments after the step are the types its Inject takes, here the GameManager of
// TutorialCondition<GameManager>. A step that needs another object has to name it in both places,
// in the same order.
class TAWaitForGameStateBehaviour : public TABehaviourOf<TAWaitForGameState, GameManager> {
    // Angle brackets do not shield a comma from the preprocessor, so the base reaches DESCRIBED as
    // two arguments, which the macro has to put together again.
    DESCRIBED(TAWaitForGameStateBehaviour, TABehaviourOf<TAWaitForGameState, GameManager>)
};
class TAWaitForCheckpointBehaviour : public TABehaviourOf<TAWaitForCheckpoint, GameManager> {
    DESCRIBED(TAWaitForCheckpointBehaviour, TABehaviourOf<TAWaitForCheckpoint, GameManager>)
};
class TAWaitForGrumbleMeterChargeBehaviour : public TABehaviourOf<TAWaitForGrumbleMeterCharge, GrumbleMeterManager> {
    DESCRIBED(TAWaitForGrumbleMeterChargeBehaviour, TABehaviourOf<TAWaitForGrumbleMeterCharge, GrumbleMeterManager>)
};
// The step stands alone in the argument list because it derives from the plain
// ITutorialActionDefinition and has no Inject.
class TAWaitForSimpleEventBehaviour : public TABehaviourOf<TAWaitForSimpleEvent> {
    DESCRIBED(TAWaitForSimpleEventBehaviour, TABehaviourOf<TAWaitForSimpleEvent>)
};
class TAWaitForSecondsBehaviour : public TABehaviourOf<TAWaitForSeconds> {
    DESCRIBED(TAWaitForSecondsBehaviour, TABehaviourOf<TAWaitForSeconds>)
};

// Until the named level is the one loaded.
struct TAWaitForLevel : ITutorialActionDefinitionWith<CoreLevel> {
    DESCRIBED(TAWaitForLevel)

    TAWaitForLevel() = default;
    explicit TAWaitForLevel(TextAssetField level) : Level(std::move(level)) {}

    std::string Id() const override { return "TAWaitForLevel - " + Level.Name(); }
    // The bool is allocated together with the step, so this can be asked even before OnStart has
    // run.
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    // Leaves m_disposables alone. The handler ends itself through m_self at the match, and failing
    // that the wrapper ends it through Dispose.
    void OnEnd() override {}
    void Inject(const Ref<CoreLevel>& coreLevel) override { m_coreLevel = coreLevel; }
    // Not part of the step interface, hence no override: TAWaitForLevelToLoadBehaviour calls it
    // when it is destroyed. Without that call a handler whose level never came would outlive the
    // wrapper's end.
    void Dispose() { m_disposables.Dispose(); }

    TextAssetField Level;
    Ref<CoreLevel> m_coreLevel;
    // Shared with the handler, which the wrapper ends.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_disposables;
    // The handle by which the handler ends itself at the match.
    std::shared_ptr<Subscription> m_self;
};

// The wrapper of TAWaitForLevel. Its name is not the step's name plus Behaviour, as it is for the
// other pairs here, so a rename or a search has to cover both names.
class TAWaitForLevelToLoadBehaviour : public TABehaviourOf<TAWaitForLevel, CoreLevel> {
    DESCRIBED(TAWaitForLevelToLoadBehaviour, TABehaviourOf<TAWaitForLevel, CoreLevel>)

    void OnDestroy() override { m_actionDef.Dispose(); }
};

// The field GameState is of type GlobalState here, another enum than the one TAWaitForGameState
// compares. Name and type differ, so nothing is hidden and no :: is needed.
struct TAWaitForGlobalGameState : TutorialCondition<GlobalStateManager> {
    DESCRIBED(TAWaitForGlobalGameState)

    TAWaitForGlobalGameState() = default;
    explicit TAWaitForGlobalGameState(GlobalState state) : GameState(state) {}

    std::string Id() const override;
    bool IsDone() const override;
    void Inject(const Ref<GlobalStateManager>& states) override { m_globalStateManager = states; }

    GlobalState GameState = GlobalState::None;
    Ref<GlobalStateManager> m_globalStateManager;
};

// Until a level object with a part of that kind is destroyed.
struct TAWaitForBlockDestroyed : ITutorialActionDefinition {
    DESCRIBED(TAWaitForBlockDestroyed)

    TAWaitForBlockDestroyed() = default;
    explicit TAWaitForBlockDestroyed(std::string blockType) : BlockType(std::move(blockType)) {}

    std::string Id() const override { return "TAWaitForBlockDestroyed - " + BlockType; }
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    // The subscription stops with the step, so blocks destroyed afterwards do not touch m_done
    // through it.
    void OnEnd() override { m_handler.Dispose(); }

    std::string BlockType;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_handler;
};

// Until a bird's animator is told that trigger or bool.
struct TAWaitForAnimationEvent : ITutorialActionDefinition {
    DESCRIBED(TAWaitForAnimationEvent)

    TAWaitForAnimationEvent() = default;
    explicit TAWaitForAnimationEvent(std::string animationTrigger) : AnimationTrigger(std::move(animationTrigger)) {}

    std::string Id() const override { return "TAWaitForAnimationEvent - " + AnimationTrigger; }
    // The id that the animation events carry for that parameter.
    int AnimationTriggerInt() const;
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override;

    // May name a bool of the animator as well as a trigger. Matching goes by the number from
    // AnimationTriggerInt, while the text serves the id.
    std::string AnimationTrigger;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    // Triggers and bools have a subscription each, although the step has one name to look for and
    // either kind can match it.
    Subscription m_triggers;
    Subscription m_bools;
};

// Until the player shoots along the previewed line: the direction within a factor and the line's end within a
// distance of the preview's. Until then the sling refuses other shots, unless it allows them. The level's end, or
// its roll to the next checkpoint, also ends the wait.
struct TAWaitForPlayerInputAimlineRelease : ITutorialActionDefinitionWith<GameManager, TutorialManager, Sling> {
    DESCRIBED(TAWaitForPlayerInputAimlineRelease)

    TAWaitForPlayerInputAimlineRelease() = default;
    // The force comes first and the direction second, the reverse of the field order. Both are
    // floats, so swapped arguments compile without a word: (0.5f, 2, false) gives
    // PrecisionFactorForce 0.5 and PrecisionFactorDirection 2.
    TAWaitForPlayerInputAimlineRelease(float force, float direction, bool allowInvalidSling)
        : PrecisionFactorDirection(direction), PrecisionFactorForce(force), AllowInvalidSling(allowInvalidSling) {}

    // The id lacks the Release at the end of the type's name and carries none of the settings, so
    // two such steps with different factors have the same id.
    std::string Id() const override { return "TAWaitForPlayerInputAimline"; }
    bool IsDone() const override { return m_isDone; }
    // Clears the result of an earlier run, so the same step object can wait again.
    void OnStart() override { m_isDone = false; }
    void OnUpdate(float) override;
    void OnEnd() override;
    void Inject(const Ref<GameManager>& gameManager, const Ref<TutorialManager>& tutorialManager,
                const Ref<Sling>& sling) override;

    float PrecisionFactorDirection = 0;
    float PrecisionFactorForce = 0;
    bool AllowInvalidSling = false;
    Ref<GameManager> m_gameManager;
    Ref<TutorialManager> m_tutorialManager;
    Ref<Sling> m_sling;
    bool m_isDone = false;
};

// Until the switch is as asked; tested from the second frame on. A switch that nobody set counts as on.
struct TAWaitForFeatureFlag : ITutorialActionDefinitionWith<Feature> {
    DESCRIBED(TAWaitForFeatureFlag)

    TAWaitForFeatureFlag() = default;
    TAWaitForFeatureFlag(std::string featureName, bool enable) : FeatureName(std::move(featureName)), Enable(enable) {}

    std::string Id() const override { return "TAWaitForFeatureFlag - " + FeatureName; }
    bool IsDone() const override { return m_isDone; }
    // Nothing is tested at the start; the first look at the switch is left to OnUpdate.
    void OnStart() override {}
    void OnUpdate(float) override;
    void OnEnd() override {}
    void Inject(const Ref<Feature>& feature) override { m_feature = feature; }

    std::string FeatureName;
    // The state to wait for, not a command to set it. With the default false the step waits for
    // the switch to be off, which takes someone having set it, as an unset one counts as on.
    bool Enable = false;
    Ref<Feature> m_feature;
    bool m_isDone = false;
};

// Until a scene whose name the path holds is active, or has loaded.
struct TAWaitForSceneToLoad : ITutorialActionDefinition {
    DESCRIBED(TAWaitForSceneToLoad)

    TAWaitForSceneToLoad() = default;
    explicit TAWaitForSceneToLoad(SceneField scene) : Scene(std::move(scene)) {}

    std::string Id() const override { return "TAWaitForSceneToLoad - " + Scene.ScenePath(); }
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    // The handler is left running here, because its end belongs to the match or to the wrapper.
    void OnEnd() override {}

    SceneField Scene;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    // Ends on a match, or with the step's wrapper.
    Subscription m_handler;
    std::shared_ptr<Subscription> m_self;
};

class TAWaitForGlobalGameStateBehaviour : public TABehaviourOf<TAWaitForGlobalGameState, GlobalStateManager> {
    DESCRIBED(TAWaitForGlobalGameStateBehaviour, TABehaviourOf<TAWaitForGlobalGameState, GlobalStateManager>)
};
class TAWaitForBlockDestroyedBehaviour : public TABehaviourOf<TAWaitForBlockDestroyed> {
    DESCRIBED(TAWaitForBlockDestroyedBehaviour, TABehaviourOf<TAWaitForBlockDestroyed>)
};
class TAWaitForAnimationEventBehaviour : public TABehaviourOf<TAWaitForAnimationEvent> {
    DESCRIBED(TAWaitForAnimationEventBehaviour, TABehaviourOf<TAWaitForAnimationEvent>)
};
// Three objects are injected, and their order here is the order of the parameters of the step's
// Inject: GameManager, TutorialManager, Sling.
class TAWaitForPlayerInputAimlineReleaseBehaviour
    : public TABehaviourOf<TAWaitForPlayerInputAimlineRelease, GameManager, TutorialManager, Sling> {
    DESCRIBED(TAWaitForPlayerInputAimlineReleaseBehaviour,
              TABehaviourOf<TAWaitForPlayerInputAimlineRelease, GameManager, TutorialManager, Sling>)
};
class TAWaitForFeatureFlagBehaviour : public TABehaviourOf<TAWaitForFeatureFlag, Feature> {
    DESCRIBED(TAWaitForFeatureFlagBehaviour, TABehaviourOf<TAWaitForFeatureFlag, Feature>)
};
// Reaches into the step to dispose its handler on destruction, since the step's own OnEnd does
// not. TAWaitForLevelToLoadBehaviour does the same by way of Dispose.
class TAWaitForSceneToLoadBehaviour : public TABehaviourOf<TAWaitForSceneToLoad> {
    DESCRIBED(TAWaitForSceneToLoadBehaviour, TABehaviourOf<TAWaitForSceneToLoad>)

    void OnDestroy() override { m_actionDef.m_handler.Dispose(); }
};
