/*
 * Chooses a pig's round or square icon by isRound, pools a few of them at the start, and hands the
 * same template to the level's UI on completion, with the pig's position, goal type and amount.
 */
#include "level/flow/goals/PigLevelGoalComponent.h"

#include "level/hud/LevelUI.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"

#include "core/util/pools/SceneObjectPool.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(PigLevelGoalComponent) {
    FIELDS(isRound);
    OPTIONAL_FIELDS(m_pigType);
    INJECTS(m_gameDatabase, m_ui, m_levelGoalComponent);
}

void PigLevelGoalComponent::Initialize() {
    constexpr int IconsAtHand = 3;
    // Both uses ask GetGoalTemplate, so the pool is filled with the very icon that will be shown
    // later.
    SceneObjectPool::PreAllocate(GetGoalTemplate(), IconsAtHand);
}

void PigLevelGoalComponent::OnLevelGoalCompleted() {
    m_ui->UpdateLevelGoalUICollectAnimation(GetGoalTemplate(), m_levelGoalComponent->GoalType(),
                                            GetTransform()->Position(), 0, m_levelGoalComponent->GoalAmount());
}

Ref<SceneObject> PigLevelGoalComponent::GetGoalTemplate() const {
    return isRound ? m_gameDatabase->Assets().PigRoundUI : m_gameDatabase->Assets().PigSquareUI;
}
