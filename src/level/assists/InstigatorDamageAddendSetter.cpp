/*
 * Collects the assists' addends and hands them to blocks through shared records. The level-wide
 * call comes first and stores its addends, and each checkpoint's call copies them into a new
 * record with its own addend. Both then walk their objects, going into random structures until
 * they reach the blocks.
 */
#include "level/assists/InstigatorDamageAddendSetter.h"

#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/assists/FineTuner.h"
#include "level/assists/LossOptimizerManager.h"
#include "level/assists/SafetyNet.h"
#include "level/model/LevelObject.h"
#include "level/model/randomization/RandomTemplate.h"
#include "level/model/randomization/RandomTower.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/materials/MaterialComponent.h"

namespace {

// Blocks with no material, or an indestructible one, are passed over.
void SetForBlock(const LevelObject& block, const std::shared_ptr<InstigatorDamageAddend>& addends) {
    const Ref<MaterialComponent> material = block.GetComponent<MaterialComponent>();
    const Ref<DamageComponent> damage = block.GetComponent<DamageComponent>();
    if (material && damage && material->BlockMaterial() != BlockMaterial::None &&
        material->BlockMaterial() != BlockMaterial::Indestructible) {
        damage->SetInstigatorDamageAddends(addends);
    }
}

} // namespace

DESCRIBE(InstigatorDamageAddendSetter) {
    STATE(m_addends, m_lossOptimizerAddend);
    INJECTS(m_fineTuner, m_safetyNet, m_lossOptimizer);
}

void InstigatorDamageAddendSetter::TrySetInstigatorDamageAddend(const std::string& levelName,
                                                                LevelDifficulty difficulty, LevelType levelType,
                                                                int tryCount, const LevelObjects& objects) {
    // The fine tuner has to be asked first, because the safety net takes its addend into account.
    const float fine = m_fineTuner->TryGetAddend(levelName).value_or(0);
    const float safety = m_safetyNet->TryGetAddend(difficulty, levelType, tryCount, fine).value_or(0);
    // When the sum is not positive, the blocks and the stored addends are left as they were.
    if (fine + safety > 0) {
        m_addends = {fine, safety};
        SetDamageAddendsForLevelObjects(objects, std::make_shared<InstigatorDamageAddend>(m_addends));
    }
}

void InstigatorDamageAddendSetter::TrySetLossOptimizerDamageAddend(const std::string& levelName, int checkpointIndex,
                                                                   int birdsLeft, const LevelObjects& objects) {
    const std::optional<float> addend = m_lossOptimizer->TryGetDamageAddend(levelName, checkpointIndex, birdsLeft);
    if (!addend) {
        return;
    }
    // A fresh copy, because these objects' blocks swap their whole record and would otherwise lose
    // the level-wide addends. Blocks outside this checkpoint keep the earlier record.
    const auto addends = std::make_shared<InstigatorDamageAddend>(m_addends);
    // Stored apart from `m_addends`, so one checkpoint's addend does not leak into the next one's
    // copy.
    addends->lossOptimizerAddend = m_lossOptimizerAddend = *addend;
    SetDamageAddendsForLevelObjects(objects, addends);
    EventManager::Send(Event_LossOptimizerAddendSet(*addend, checkpointIndex));
}

void InstigatorDamageAddendSetter::SetDamageAddendsForLevelObjects(const LevelObjects& objects, const Record& addends) {
    for (const Ref<LevelObject>& object : objects) {
        if (!object) {
            continue;
        }
        if (object->GetComponent<BlockComponent>()) {
            SetForBlock(*object, addends);
        } else if (object->GetComponent<RandomTemplate>()) {
            SetForTemplate(*object->GetSceneObject(), object, addends);
        } else if (const Ref<RandomTower> tower = object->GetComponent<RandomTower>()) {
            // A tower's structure may not be there yet, so the work waits for the first object
            // that it reports. The callback holds the record by shared pointer, which keeps it
            // alive until then.
            tower->SpawnedObjectObservable().First().Subscribe(
                this, [this, object, addends](const Ref<SceneObject>& spawned) {
                    if (spawned) {
                        SetForTemplate(*spawned, object, addends);
                    }
                });
        }
    }
}

void InstigatorDamageAddendSetter::SetForTemplate(const SceneObject& root, const LevelObject* holder,
                                                  const Record& addends) {
    // Does nothing for a root without a random template, such as a tower's spawned object of
    // another kind.
    if (const Ref<RandomTemplate> structure = root.GetComponent<RandomTemplate>()) {
        LevelObjects parts = structure->LevelObjects();
        // The holder and the root's own object must go, or the walk would come back to the same
        // structure and never end. The list is a copy, so the template keeps its parts.
        std::erase_if(parts, [&](const Ref<LevelObject>& part) {
            return !part || part == holder || part->GetSceneObject() == &root;
        });
        SetDamageAddendsForLevelObjects(parts, addends);
    }
}
