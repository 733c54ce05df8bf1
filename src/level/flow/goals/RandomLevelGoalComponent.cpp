/*
 * Asks its sibling for a goal and keeps the answer, replacing the last one whole.
 */
#include "level/flow/goals/RandomLevelGoalComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomLevelGoalComponent) {
    INJECTS(m_goalRandomizable);
}

void RandomLevelGoalComponent::Randomize(int checkpoint) {
    m_randomGoalData = m_goalRandomizable->OnGoalRandomize(checkpoint);
}
