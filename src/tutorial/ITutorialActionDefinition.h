#pragma once

#include "engine/base/Ref.h"

#include <string>

// One step of a tutorial: what it waits for or does. The runner starts it once, polls it every frame until it is
// done, and then ends it; a definition is never reset, so it runs once in the life of its scene.
class ITutorialActionDefinition {
public:
    virtual ~ITutorialActionDefinition() = default;

    // A readable description, only for the text form of the running action.
    virtual std::string Id() const = 0;
    virtual bool IsDone() const = 0;
    virtual void OnStart() = 0;
    // In every frame in which it was not done, with the frame's unscaled time step in seconds.
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnEnd() = 0;
};

// A step that needs collaborators: its wrapper hands them over, in this order, when the scene is injected.
template <class... Collaborators>
class ITutorialActionDefinitionWith : public ITutorialActionDefinition {
public:
    virtual void Inject(const Ref<Collaborators>&... collaborators) = 0;
};

// A step with nothing to start, to do in a frame or to end: all of it is in whether it is done.
template <class... Collaborators>
class TutorialConditionWith : public ITutorialActionDefinitionWith<Collaborators...> {
public:
    void OnStart() override {}
    void OnUpdate(float) override {}
    void OnEnd() override {}
};

// While such a step runs, the level counts it as a checkpoint goal that is still open.
class ICheckpointGoalTutorialActionDefinition {
public:
    virtual ~ICheckpointGoalTutorialActionDefinition() = default;
};
