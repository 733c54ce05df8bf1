#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <type_traits>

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

// What a step derives from: the plain definition, or the one that takes those collaborators.
template <class... Collaborators>
using TutorialStepBase = std::conditional_t<sizeof...(Collaborators) == 0, ITutorialActionDefinition,
                                            ITutorialActionDefinitionWith<Collaborators...>>;

// A step with nothing to start, to do in a frame or to end: all of it is in whether it is done.
template <class... Collaborators>
class TutorialCondition : public TutorialStepBase<Collaborators...> {
public:
    void OnStart() override {}
    void OnUpdate(float) override {}
    void OnEnd() override {}
};

// A step that does all that it does as it starts, and is done from then on.
template <class... Collaborators>
class TutorialDeed : public TutorialStepBase<Collaborators...> {
public:
    bool IsDone() const final { return m_done; }
    void OnStart() final {
        Do();
        m_done = true;
    }
    void OnUpdate(float) final {}
    void OnEnd() final {}

protected:
    virtual void Do() = 0;

private:
    bool m_done = false;
};

// While such a step runs, the level counts it as a checkpoint goal that is still open.
class ICheckpointGoalTutorialActionDefinition {
public:
    virtual ~ICheckpointGoalTutorialActionDefinition() = default;
};
