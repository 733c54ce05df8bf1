/*
 * Runs one step as a routine on the scene's behaviour: it starts the definition, polls it, ends
 * it, and then starts the sub-steps and waits for them all.
 */
#include "tutorial/TutorialAction.h"

#include "tutorial/ITutorialActionDefinition.h"

#include "engine/async/Wait.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"

#include <algorithm>

TutorialAction::TutorialAction(ITutorialSceneContext& context, ITutorialActionDefinition& definition)
    : m_actionDefinition(&definition), m_context(&context) {}

void TutorialAction::Start() {
    if (m_started) return;
    // The routine shares ownership of the action, so the action must already be held by a
    // shared_ptr.
    m_context->SceneBehaviour().StartRoutine(Updater(shared_from_this()));
}

void TutorialAction::AddSubTasks(ITutorialActionDefinition& definition, Ref<SceneObject> inspectorProxy) {
    auto action = std::make_shared<TutorialAction>(*m_context, definition);
    action->InspectorProxy = std::move(inspectorProxy);
    m_subActions.push_back(std::move(action));
}

std::string TutorialAction::ToString() const {
    return "Tutorial action: " + m_actionDefinition->Id();
}

bool TutorialAction::SubActionsDone() const {
    // True for an empty list, so a step without sub-steps finishes as soon as its own definition
    // has ended.
    return std::all_of(m_subActions.begin(), m_subActions.end(), [](const auto& sub) { return sub->IsDone(); });
}

// The first step runs inside Start, and each later one once a frame, after the scripts' frame hooks.
Routine TutorialAction::Updater(std::shared_ptr<TutorialAction> self) {
    ITutorialActionDefinition& definition = *self->m_actionDefinition;
    self->m_started = true;
    definition.OnStart();
    // A definition that is done right after OnStart gets no OnUpdate and costs no frame.
    while (!definition.IsDone()) {
        definition.OnUpdate(Time::UnscaledDelta());
        co_await NextFrame();
    }
    definition.OnEnd();
    for (const auto& sub : self->m_subActions)
        sub->Start();
    while (!self->SubActionsDone())
        co_await NextFrame();
    // Set before the signal, so that listeners already find the step done.
    self->m_isDone = true;
    self->m_onCompleted.CompleteWith();
}
