#pragma once

#include "core/util/rules/LevelType.h"

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class BirdController;
class Checkpoint;
class CoreGameParameters;
class CoreLevel;
class CoreLevelExtraMovesManager;
class CoreLevelRandomizationManager;
class CoreProgressBase;
class Feature;
class GameManager;
class WeightedLevelGoalRandomizationManager;
namespace CommonCore {
class CoreManagerBase;
}

// Turns a level that has just been loaded into one that can be played: its birds, features, objects and goals. It is
// the game manager's, and made for one level.
class LevelPreparation : public Object {
    DESCRIBED(LevelPreparation, Object)

public:
    void Prepare(LevelType levelType);
    // The last step, once the cart is in place.
    void AnnounceCompletion();

private:
    void SetFeatures();
    void PrepareCheckpoint(const Ref<Checkpoint>& checkpoint);

    Inject<GameManager> m_gameManager;
    Inject<CoreLevel> m_coreLevel;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<Feature> m_feature;
    Inject<BirdController> m_birdController;
    Inject<CoreLevelRandomizationManager> m_levelRandomizationManager;
    Inject<CoreLevelExtraMovesManager> m_levelExtraMovesManager;
    Inject<WeightedLevelGoalRandomizationManager> m_weightedLevelGoalRandomization;
};
