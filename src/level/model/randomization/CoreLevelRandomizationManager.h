/*
 * Splits the work between a config asset, which reads the tuning and draws a content, and a
 * manager, which picks the blocks and replaces them. The manager reads its tuning through the
 * asset, so both see the same section of the game parameters. RandomizeCheckpoint records how many
 * boxes it made, and the count getter reports that afterwards.
 */
#pragma once

#include <vector>

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "level/model/randomization/RandomizationConfigs.h"

class ChainManager;
class Checkpoint;
class CoreGameParameters;
class CoreProgressBase;
class Feature;
class GameDatabase;
class GameManager;
class IAddressableCache;
class ICheatManager;
class ILevelContentManager;
class JointManager;
class LevelObject;
class SceneObject;
class SceneObjectFactory;
struct Event_LossOptimizerAddendSet;

// The tuning of mystery boxes, and the draw of what they hold.
class LevelRandomizationManagerConfig : public DisposableDataAsset {
    DESCRIBED(LevelRandomizationManagerConfig, DisposableDataAsset)

public:
    const LevelRandomizationConfig& Config() const;
    // Kinds in the excluded list have no part in the draw, and the other weights need not add up
    // to any fixed sum.
    BlockSelection GetRandomBlockSelection(const std::vector<BlockSelection>& excluded) const;

private:
    Inject<CoreGameParameters> m_gameParameters;
};

// Swaps some of a checkpoint's loose blocks for mystery boxes when a level has loaded.
class CoreLevelRandomizationManager : public Object, public IInjected {
    DESCRIBED(CoreLevelRandomizationManager, Object)

public:
    struct Result {
        // Already placed in the level, and never more than the configured maximum.
        std::vector<Ref<LevelObject>> boxes;
        // The blocks that could have been swapped but were not, shuffled.
        std::vector<Ref<LevelObject>> candidates;
    };

    const LevelRandomizationConfig& Config() const { return m_config->Config(); }
    // Switches the feature on for good once the player has come far enough.
    void CheckUnlock();
    Result RandomizeCheckpoint(const Ref<Checkpoint>& checkpoint);
    // Also usable directly with a chosen template and content. Such a call checks neither the cap
    // nor whether the block is loose, and its box is not in the count below.
    Ref<LevelObject> SpawnMysteryBox(const Ref<LevelObject>& block, const SceneObject* boxTemplate,
                                     BlockSelection content, const Ref<Checkpoint>& checkpoint);
    int GetSpawnedMysteryBlocksPerCheckpoint(int checkpointIndex) const {
        return m_mysteryBoxSpawnedPerCheckpoint.GetOr(checkpointIndex);
    }

private:
    void OnInjected() override;
    bool IsCandidate(const Ref<LevelObject>& object) const;
    std::vector<BlockSelection> ExcludedKinds(const Checkpoint& checkpoint) const;
    void OnLossOptimizerAddendSet(const Event_LossOptimizerAddendSet& addendSet);

    // Number of boxes by checkpoint index; zero is stored too when a run made none.
    OrderedMap<int, int> m_mysteryBoxSpawnedPerCheckpoint;
    // How many loss optimizer events have been passed on to a box.
    int m_extraBirdCount = 0;
    // Set by the first OnInjected, even if that call does not subscribe.
    bool m_isSetUp = false;

    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<Feature> m_feature;
    Inject<GameManager> m_gameManager;
    Inject<ChainManager> m_chainManager;
    Inject<JointManager> m_jointManager;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<LevelRandomizationManagerConfig> m_config;
    Inject<ICheatManager> m_cheatManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<IAddressableCache> m_addressableCache;
};
