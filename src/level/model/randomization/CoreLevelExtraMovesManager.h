#pragma once

#include "level/model/ExtraMovesMode.h"
#include "level/model/randomization/CoreLevelRandomizationManager.h"

namespace CommonCore {
class CoreManagerBase;
}

// The tuning of hidden extra moves.
class LevelExtraMovesManagerConfig : public DisposableDataAsset {
    DESCRIBED(LevelExtraMovesManagerConfig, DisposableDataAsset)

public:
    const LevelExtraMovesConfig& Config() const;
    // The bounds in pairs, as the record holds them one by one.
    std::pair<int, int> LossCountToActivate() const {
        return {Config().LossCountToActivateRangeX, Config().LossCountToActivateRangeY};
    }
    std::pair<int, int> ExtraMovesToSpawnWhileActive() const {
        return {Config().ExtraMovesToSpawnWhileActiveA, Config().ExtraMovesToSpawnWhileActiveB};
    }
    // Carried in the record; nothing reads it.
    std::pair<float, float> LossStepIncreaseWhileActive() const {
        return {Config().LossStepIncreaseWhileActiveK, Config().LossStepIncreaseWhileActiveL};
    }

private:
    Inject<CoreGameParameters> m_gameParameters;
};

// Hides extra moves in mystery boxes: a few by chance (passive), or a number that grows with each loss (active).
class CoreLevelExtraMovesManager : public Object {
    DESCRIBED(CoreLevelExtraMovesManager, Object)

public:
    using Mode = ExtraMovesMode;

    // Chooses the mode, once for each level.
    void Activate(int checkpointCount);
    // Takes the two lists that the checkpoint's randomisation gave.
    void ProcessCheckpoint(const Ref<Checkpoint>& checkpoint, std::vector<Ref<LevelObject>> boxes,
                           const std::vector<Ref<LevelObject>>& candidates);
    void Reset();

    Mode SelectedMode() const { return m_selectedMode; }
    bool IsActive() const { return m_selectedMode != Mode::None; }
    bool IsPassiveMode() const { return m_selectedMode != Mode::Active; }
    int TotalExtraMovesSpawnedInLevel() const;
    int GetSpawnedExtraMovesPerCheckpoint(int index) const { return m_spawnedExtraMoves.GetOr(index); }

private:
    Mode ChooseMode(int retries) const;
    int DrawActiveAmount(int retries) const;
    int PlaceActive(const Ref<Checkpoint>& checkpoint, const std::vector<Ref<LevelObject>>& boxes,
                    const std::vector<Ref<LevelObject>>& candidates);
    int PlacePassive(const std::vector<Ref<LevelObject>>& boxes);
    void TurnIntoExtraMove(const Ref<LevelObject>& box);

    Mode m_selectedMode = Mode::None;
    OrderedMap<int, int> m_toSpawnExtraMoves;
    OrderedMap<int, int> m_spawnedExtraMoves;
    bool m_activated = false;

    Inject<CoreLevelRandomizationManager> m_randomizationManager;
    Inject<Feature> m_feature;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<GameManager> m_gameManager;
    Inject<LevelExtraMovesManagerConfig> m_config;
    Inject<ICheatManager> m_cheatManager;
    Inject<GameDatabase> m_gameDatabase;
};
