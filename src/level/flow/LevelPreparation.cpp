/*
 * Takes a loaded level through a fixed series of steps until it can be played. Prepare runs them
 * in one call: checkpoints first, then the birds, the level's own load step, the feature flags,
 * and last the goals and random contents of each checkpoint. The order matters, since later steps
 * are handed results of earlier ones. AnnounceCompletion is a separate call, which goes round the
 * level's objects and tells those that wait for the start to be over.
 */
#include "level/flow/LevelPreparation.h"

#include "backend/profile/CoreProgressBase.h"
#include "core/services/CoreManagerBase.h"
#include "level/birds/BirdController.h"
#include "level/flow/GameManager.h"
#include "level/flow/IGameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/RevealToCollect.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/CoreLevel.h"
#include "level/model/Feature.h"
#include "level/model/LevelObject.h"
#include "level/model/data/LevelData.h"
#include "level/model/randomization/CoreLevelExtraMovesManager.h"
#include "level/model/randomization/CoreLevelRandomizationManager.h"
#include "level/model/randomization/WeightedLevelGoalRandomizationManager.h"
#include "services/analytics/AnalyticsManager.h"

#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

DESCRIBE(LevelPreparation) {
    INJECTS(m_gameManager, m_coreLevel, m_gameParameters, m_coreProgress, m_coreManager, m_feature, m_birdController,
            m_levelRandomizationManager, m_levelExtraMovesManager, m_weightedLevelGoalRandomization);
}

void LevelPreparation::Prepare(LevelType levelType) {
    // Analytics gets the name without its ending: "a/b.json" is reported as "a/b", and a name that
    // ends otherwise goes through unchanged.
    constexpr std::string_view Ending = ".json";
    std::string name = m_coreLevel->CurrentLevelName();
    if (name.ends_with(Ending)) name.resize(name.size() - Ending.size());
    AnalyticsManager::SetLastLoadedLevelPath(name);

    const std::vector<Ref<Checkpoint>> checkpoints = m_coreLevel->CheckpointInstances().Values();
    for (const Ref<Checkpoint>& checkpoint : checkpoints) {
        checkpoint->PrepareLevel();
    }
    // The birds are set up from checkpoint 0, which is dereferenced here, so a level needs at
    // least one checkpoint. The seed handed to LevelLoaded is read from the controller only after
    // this.
    m_birdController->InitBirdList(m_coreLevel->CurrentLevelData()->version, *m_coreLevel->GetCheckpoint(0),
                                   m_coreManager->LastLevelRetryCount(), m_gameParameters->Data().RandomBirdOrder);
    m_coreLevel->LevelLoaded(levelType, m_birdController->LevelSeed());

    m_levelExtraMovesManager->Activate(static_cast<int>(checkpoints.size()));
    m_levelRandomizationManager->CheckUnlock();
    SetFeatures();
    for (const Ref<Checkpoint>& checkpoint : checkpoints) {
        PrepareCheckpoint(checkpoint);
    }
}

void LevelPreparation::AnnounceCompletion() {
    for (const Ref<LevelObject>& object : m_coreLevel->LevelObjectInstances().Values()) {
        if (!object) continue;
        if (const auto waiting = object->GetComponent<ILevelCheckpointStartCompleted>()) {
            waiting->OnLevelCheckpointStartCompleted(*m_coreLevel);
        }
    }
}

void LevelPreparation::SetFeatures() {
    const int level = m_coreProgress->CurrentSagaLevel();
    // The threshold is inclusive: with a value of 20, level 19 clears the flag and level 20 sets
    // it. Both flags are written each time, so none is left over from before.
    m_feature->SetFlag(Feature::GrumbleMeter, level >= m_gameParameters->Data().EnableGrumbleMeterLevel);
    m_feature->SetFlag(Feature::CheerSystem, level >= m_gameParameters->Data().EnableCheerSystemLevel);
}

void LevelPreparation::PrepareCheckpoint(const Ref<Checkpoint>& checkpoint) {
    checkpoint->Initialize();
    // The objects that the draw has no use for are destroyed before the initial goals are set up.
    for (const Ref<LevelObject>& spare :
         m_weightedLevelGoalRandomization->RandomizeLevelGoals<RevealToCollect>(checkpoint)) {
        m_gameManager->DestroySilentlyElement(checkpoint->Index(), spare, true);
    }
    checkpoint->SetupInitialLevelGoals();
    const auto [boxes, candidates] = m_levelRandomizationManager->RandomizeCheckpoint(checkpoint);
    // Boxes and candidates come straight from the randomization above, so that has to run first.
    m_levelExtraMovesManager->ProcessCheckpoint(checkpoint, boxes, candidates);
}
