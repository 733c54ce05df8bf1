/*
 * Declares the setter that other code calls in two stages, first for the whole level and then for
 * each checkpoint. It keeps the last addends given out, so they can be read back without asking
 * the assists again.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/assists/IInstigatorDamageAddendSetter.h"

#include <memory>

class FineTuner;
class ILossOptimizerManager;
class SafetyNet;
class SceneObject;

// Asks the three assists for a level's addends. The blocks that get them share one record.
class InstigatorDamageAddendSetter : public Object, public IInstigatorDamageAddendSetter {
    DESCRIBED(InstigatorDamageAddendSetter, Object)

public:
    // The loss optimizer's part of this record stays 0, as its addend is kept separately.
    InstigatorDamageAddend AssignedAddends() const override { return m_addends; }
    float CurrentLossOptimizerAddend() const override { return m_lossOptimizerAddend; }

    void TrySetInstigatorDamageAddend(const std::string& levelName, LevelDifficulty difficulty, LevelType levelType,
                                      int tryCount, const LevelObjects& objects) override;
    void TrySetLossOptimizerDamageAddend(const std::string& levelName, int checkpointIndex, int birdsLeft,
                                         const LevelObjects& objects) override;

private:
    using Record = std::shared_ptr<InstigatorDamageAddend>;

    // Calls itself through SetForTemplate for structures nested in structures.
    void SetDamageAddendsForLevelObjects(const LevelObjects& objects, const Record& addends);
    // `holder` is the level object that led to `root`, and is skipped among the parts.
    void SetForTemplate(const SceneObject& root, const LevelObject* holder, const Record& addends);

    Inject<FineTuner> m_fineTuner;
    Inject<SafetyNet> m_safetyNet;
    Inject<ILossOptimizerManager> m_lossOptimizer;
    InstigatorDamageAddend m_addends;
    // Keeps its last value when a checkpoint gets no addend.
    float m_lossOptimizerAddend = 0;
};
