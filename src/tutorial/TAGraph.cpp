/*
 * Registers the graph with the injected TutorialManager on start, which turns its authored steps
 * into a running tutorial.
 */
#include "tutorial/TAGraph.h"

#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TAGraph) {
    type.Field("steps", &Self::m_behaviours);
    INJECTS(m_tutorialManager);
}

void TAGraph::OnStart() {
    m_tutorialManager->RegisterTutorialGraph(*this);
}
