#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"

#include "core/events/SimpleEvent.h"
#include "core/util/references/AssetFields.h"
#include "engine/async/Subscription.h"
#include "level/flow/GameState.h"

#include <memory>
#include <string>

class CoreLevel;
class GameManager;
class GrumbleMeterManager;

// Steps that show nothing and hold their tutorial until something has happened in the level.

struct TAWaitForGameState : ITutorialActionDefinitionWith<GameManager> {
    DESCRIBED(TAWaitForGameState)

    std::string Id() const override;
    bool IsDone() const override;
    void OnStart() override {}
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<GameManager>& gameManager) override { m_gameManager = gameManager; }

    ::GameState GameState = ::GameState::None;
    Ref<GameManager> m_gameManager;
};

// Counted from 0, the first checkpoint.
struct TAWaitForCheckpoint : ITutorialActionDefinitionWith<GameManager> {
    DESCRIBED(TAWaitForCheckpoint)

    std::string Id() const override { return "TAWaitForCheckpoint - " + std::to_string(Checkpoint); }
    bool IsDone() const override;
    void OnStart() override {}
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<GameManager>& gameManager) override { m_gameManager = gameManager; }

    int Checkpoint = 0;
    Ref<GameManager> m_gameManager;
};

// Holds while the anger meter is fuller than the fraction of a full charge.
struct TAWaitForGrumbleMeterCharge : ITutorialActionDefinitionWith<GrumbleMeterManager> {
    DESCRIBED(TAWaitForGrumbleMeterCharge)

    std::string Id() const override;
    bool IsDone() const override { return m_done; }
    void OnStart() override { Test(); }
    void OnUpdate(float) override { Test(); }
    void OnEnd() override {}
    void Inject(const Ref<GrumbleMeterManager>& meter) override { m_meter = meter; }
    void Test();

    float ChargePercentage = 0;
    Ref<GrumbleMeterManager> m_meter;
    bool m_done = false;
};

struct TAWaitForSimpleEvent : ITutorialActionDefinition {
    DESCRIBED(TAWaitForSimpleEvent)

    std::string Id() const override;
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override { m_handler.Dispose(); }

    SimpleEvent Event = SimpleEvent::LevelStarted;
    // Shared with the handler, which ends with the step at the latest.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_handler;
};

// In real time, so a paused game does not hold it.
struct TAWaitForSeconds : ITutorialActionDefinition {
    DESCRIBED(TAWaitForSeconds)

    std::string Id() const override;
    bool IsDone() const override { return m_done; }
    void OnStart() override { m_remaining = Seconds; }
    void OnUpdate(float deltaTime) override;
    void OnEnd() override {}

    float Seconds = 0;
    float m_remaining = 0;
    bool m_done = false;
};

class TAWaitForGameStateBehaviour : public TABehaviourOf<TAWaitForGameState, GameManager> {
    DESCRIBED(TAWaitForGameStateBehaviour, TABehaviourOf<TAWaitForGameState, GameManager>)
};
class TAWaitForCheckpointBehaviour : public TABehaviourOf<TAWaitForCheckpoint, GameManager> {
    DESCRIBED(TAWaitForCheckpointBehaviour, TABehaviourOf<TAWaitForCheckpoint, GameManager>)
};
class TAWaitForGrumbleMeterChargeBehaviour : public TABehaviourOf<TAWaitForGrumbleMeterCharge, GrumbleMeterManager> {
    DESCRIBED(TAWaitForGrumbleMeterChargeBehaviour, TABehaviourOf<TAWaitForGrumbleMeterCharge, GrumbleMeterManager>)
};
class TAWaitForSimpleEventBehaviour : public TABehaviourOf<TAWaitForSimpleEvent> {
    DESCRIBED(TAWaitForSimpleEventBehaviour, TABehaviourOf<TAWaitForSimpleEvent>)
};
class TAWaitForSecondsBehaviour : public TABehaviourOf<TAWaitForSeconds> {
    DESCRIBED(TAWaitForSecondsBehaviour, TABehaviourOf<TAWaitForSeconds>)
};

// Until the named level is the one loaded.
struct TAWaitForLevel : ITutorialActionDefinitionWith<CoreLevel> {
    DESCRIBED(TAWaitForLevel)

    std::string Id() const override { return "TAWaitForLevel - " + Level.Name(); }
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<CoreLevel>& coreLevel) override { m_coreLevel = coreLevel; }
    void Dispose() { m_disposables.Dispose(); }

    TextAssetField Level;
    Ref<CoreLevel> m_coreLevel;
    // Shared with the handler, which the wrapper ends.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Subscription m_disposables;
};

class TAWaitForLevelToLoadBehaviour : public TABehaviourOf<TAWaitForLevel, CoreLevel> {
    DESCRIBED(TAWaitForLevelToLoadBehaviour, TABehaviourOf<TAWaitForLevel, CoreLevel>)

    void OnDestroy() override { m_actionDef.Dispose(); }
};
