/*
 * Ties an object's goal amount to the level's goal manager and carries out the collecting. The
 * amount is a shared stream, registered at start and withdrawn on disposal under the same type.
 * Collecting runs in a fixed order: icon, siblings, amount to zero, progress flag, event.
 */
#include "level/flow/goals/LevelGoalComponent.h"

#include "level/flow/GameManager.h"
#include "level/hud/LevelUI.h"
#include "level/model/LevelObject.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>

DESCRIBE(LevelGoalComponent) {
    FIELDS(m_goalType, m_randomActivateWeight, m_animStayOnScreenDuration);
    INJECTS(m_gameManager, m_ui, m_levelGoalManager, m_levelGoalCompleted);
}

void LevelGoalComponent::ApplyData(const LevelGoalComponentData& record) {
    m_randomActivateWeight = record.randomActivateWeight;
}

void LevelGoalComponent::FillData(LevelGoalComponentData& record) {
    record.randomActivateWeight = m_randomActivateWeight;
}

void LevelGoalComponent::StartLevelObject() {
    Super::StartLevelObject();
    // The content of a mystery box may go without ever having been active.
    RequireDestroyHook();
    // The manager receives the stream itself, so later changes to the amount need no further call.
    m_levelGoalManager->Register(m_goalCount, m_goalType);
}

void LevelGoalComponent::Dispose() {
    if (m_levelGoalManager) m_levelGoalManager->Unregister(m_goalCount, m_goalType);
}

void LevelGoalComponent::SetInProgress(bool inProgress) {
    // An object with nothing left to collect can't be in progress.
    m_inProgress = inProgress && GoalAmount() > 0;
    const auto isUnderWay = [this](const Ref<LevelObject>& object) {
        const auto goal = object ? object->GetLevelComponent<LevelGoalComponent>() : nullptr;
        return goal && goal->m_goalType == m_goalType && goal->m_inProgress;
    };
    // The flag belongs to the whole type: if two objects are under way and one is collected, the
    // other keeps it set.
    m_levelGoalManager->SetGoalInProgress(
        m_goalType, m_inProgress || std::ranges::any_of(m_gameManager->LevelObjects(), isUnderWay));
}

void LevelGoalComponent::UpdateGoal(bool animate) {
    if (animate) {
        m_ui->UpdateLevelGoalUICollectAnimation(m_goalType, GetTransform()->Position(), m_animStayOnScreenDuration,
                                                GoalAmount());
    }
    // Siblings run before the amount is cleared, since they may read it.
    for (const Ref<ILevelGoalCompleted>& sibling : m_levelGoalCompleted) {
        sibling->OnLevelGoalCompleted();
    }
    // Kept before the reset, so that an object worth 3 reports 3 and not 0.
    const int collected = GoalAmount();
    SetGoalAmount(0);
    if (m_inProgress) SetInProgress(false);
    EventManager::Send(Event_GoalProgressUpdated(m_goalType, collected));
}
