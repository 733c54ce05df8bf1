/*
 * Runs a timer up while light falls on the object and down while it does not, and reports to the
 * level goal once the timer passes its limit; after that, light and ticks change nothing.
 */
#include "level/objects/light/LightTargetComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <algorithm>

DESCRIBE(LightTargetComponent) {
    FIELDS(m_timeToCompleteGoal, m_resetTimerSpeed);
    STATE(m_activated, m_goalCompleted, m_totalTimeAccumulated);
    INJECTS(m_lightReflectableActivate, m_levelGoalComponent);
}

void LightTargetComponent::Activate(bool on) {
    // The exchange stores the new state and returns the old one, so a repeated call stops here.
    if (m_goalCompleted || std::exchange(m_activated, on) == on) {
        return;
    }
    if (m_lightReflectableActivate) {
        m_lightReflectableActivate->Activate(on);
    }
    m_levelGoalComponent->SetInProgress(on);
}

void LightTargetComponent::Tick() {
    if (m_goalCompleted) {
        return;
    }
    // With a reset speed of 2, one dark second takes back two lit ones, but the timer stops at
    // zero.
    m_totalTimeAccumulated =
        std::max(0.f, m_totalTimeAccumulated + Time::Delta() * (m_activated ? 1 : -m_resetTimerSpeed));
    if (m_totalTimeAccumulated > m_timeToCompleteGoal) {
        m_goalCompleted = true;
        m_levelGoalComponent->UpdateGoal(false);
        m_levelGoalComponent->SetGoalAmount(0);
    }
}
