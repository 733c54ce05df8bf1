#pragma once

#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

class Behaviour;
class ITutorialActionDefinition;
class SceneObject;

// Where the steps of a scene's tutorials run their routines; they stop when that script's object goes.
class ITutorialSceneContext {
public:
    virtual ~ITutorialSceneContext() = default;
    virtual Behaviour& SceneBehaviour() = 0;
};

// One entry of a tutorial as it runs: its own definition first, then its sub-steps side by side.
class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;
    // Once it and all its sub-steps have finished.
    virtual bool IsDone() const = 0;
    virtual bool IsStarted() const = 0;
    // Emits once when it finishes, and then completes.
    virtual Observable<> OnCompleted() const = 0;
    virtual ITutorialActionDefinition& ActionDefinition() const = 0;
    virtual void Start() = 0;
    virtual void AddSubTasks(ITutorialActionDefinition& definition, Ref<SceneObject> inspectorProxy) = 0;
    // For authoring tools; nothing here.
    virtual void UpdateProxyVisualization() {}
};

class TutorialAction : public ITutorialAction, public std::enable_shared_from_this<TutorialAction> {
public:
    TutorialAction(ITutorialSceneContext& context, ITutorialActionDefinition& definition);

    bool IsDone() const override { return m_isDone; }
    bool IsStarted() const override { return m_started; }
    Observable<> OnCompleted() const override { return m_onCompleted; }
    ITutorialActionDefinition& ActionDefinition() const override { return *m_actionDefinition; }
    void Start() override;
    void AddSubTasks(ITutorialActionDefinition& definition, Ref<SceneObject> inspectorProxy) override;

    std::string ToString() const;

    // The object of the script that authored the entry.
    Ref<SceneObject> InspectorProxy;

private:
    static Routine Updater(std::shared_ptr<TutorialAction> self);
    bool SubActionsDone() const;

    bool m_isDone = false;
    std::vector<std::shared_ptr<TutorialAction>> m_subActions;
    ITutorialActionDefinition* m_actionDefinition;
    ITutorialSceneContext* m_context;
    Subject<> m_onCompleted;
    bool m_started = false;
};
