#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class TABehaviour;
class TutorialManager;

// A tutorial: its steps in order. It hands them to the scene's runner just before its own first frame.
class TAGraph : public Behaviour {
    DESCRIBED(TAGraph, Behaviour)

public:
    const std::vector<Ref<TABehaviour>>& TABehaviours() const { return m_behaviours; }

private:
    void OnStart() override;

    Inject<TutorialManager> m_tutorialManager;
    std::vector<Ref<TABehaviour>> m_behaviours;
};
