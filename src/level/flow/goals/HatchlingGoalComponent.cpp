/*
 * Fixes the hatchling's look at setup and uses it again for the HUD flight when the goal is
 * collected.
 */
#include "level/flow/goals/HatchlingGoalComponent.h"

#include "level/flow/goals/HatchlingLooks.h"
#include "level/hud/LevelUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(HatchlingGoalComponent) {
    INJECTS(m_ui, m_levelGoalComponent, m_hatchling);
}

void HatchlingGoalComponent::Setup() {
    Super::Setup();
    // Without a sibling that provides a look, it draws its own.
    selectedHatchlingBody = m_hatchling ? m_hatchling->SelectedHatchlingType() : RandomHatchlingLook();
}

void HatchlingGoalComponent::OnLevelGoalCompleted() {
    // The amount is still readable here, because the goal is zeroed only after its siblings are
    // told.
    m_ui->SpawnRescuedHatchlingUI(GetTransform()->Position(), m_levelGoalComponent->GoalType(), selectedHatchlingBody,
                                  m_levelGoalComponent->GoalAmount());
}
