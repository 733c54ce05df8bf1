/*
 * Fills a slot with a random structure, gives its blocks a material and registers its joints and
 * chains. Loading resolves the id of the slot to copy from, BeforePrepareLevel subscribes to that
 * slot, and PrepareLevel fills the slots that copy from none. Their signal then makes the copying
 * slots fill themselves. All slots must therefore subscribe before the first one is prepared, or a
 * copying slot could miss the signal and stay empty.
 */
#include "level/model/randomization/RandomTower.h"

#include "core/services/IAddressableCache.h"
#include "core/util/collections/ListExt.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/model/randomization/ImmobilityRandomizer.h"
#include "level/model/randomization/RandomTemplate.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/materials/MaterialComponent.h"

DESCRIBE(RandomTower) {
    FIELDS(templates, supportingTower, randomBlockMaterial, randomBlockProbabilities);
    INJECTS(m_sceneObjectFactory, m_jointManager, m_chainManager, m_addressableCache);
}

// Mirrors FillData: a new setting has to go into both, or it is lost between saving and loading.
// The templates are not part of this record.
void RandomTower::ApplyData(const RandomTowerData& data) {
    randomBlockMaterial = data.randomBlockMaterial;
    supportingTower = data.supportingTower;
    randomBlockProbabilities = data.randomBlockProbabilities;
    copyRandomBlockFromId = data.copyRandomBlockFromId;
}

void RandomTower::FillData(RandomTowerData& data) {
    data.randomBlockMaterial = randomBlockMaterial;
    data.supportingTower = supportingTower;
    data.randomBlockProbabilities = randomBlockProbabilities;
    data.copyRandomBlockFromId = copyRandomBlockFromId;
}

void RandomTower::OnLevelDataLoaded(CoreLevel& level) {
    // Other slots are found by id here. A null result makes this slot count as one that does not
    // copy.
    copyRandomBlockFrom = level.GetLevelInstance<RandomTower>(copyRandomBlockFromId);
}

void RandomTower::BeforePrepareLevel() {
    if (!copyRandomBlockFrom) return;
    copyRandomBlockFrom->OnRandomizeBlockCompleted.Add(this, &RandomTower::OnRandomizeBlockCompletedCallback);
}

void RandomTower::PrepareLevel() {
    // A copying slot waits for the signal. Only this method sends it, so the slot copied from must
    // be one that does not copy itself.
    if (copyRandomBlockFrom) return;
    CreateTemplate();
    // Sent after the structure exists, because the copying slots look up a material among its
    // blocks. It is also sent when there was no template to pick.
    OnRandomizeBlockCompleted(data);
}

// A copying slot makes a pick of its own; it copies the material of the other's blocks, not its template.
void RandomTower::OnRandomizeBlockCompletedCallback(const RandomizedBlockData& /*picked*/) {
    CreateTemplate();
    copyRandomBlockFrom->OnRandomizeBlockCompleted.Remove(this, &RandomTower::OnRandomizeBlockCompletedCallback);
}

void RandomTower::CreateTemplate() {
    if (templates.empty()) return;
    Transform* slot = GetTransform();
    data.SetData(ListExt::GetRandomElement(templates));
    m_templateInstance =
        m_sceneObjectFactory->Create(data.SelectedTemplate(), slot->Position(), slot->Rotation(), slot);
    // A structure without a RandomTemplate at its root keeps its materials, and its parts are not
    // registered.
    if (const Ref<RandomTemplate> structure = m_templateInstance->GetComponent<RandomTemplate>()) {
        ApplyMaterial(*structure);
        RegisterParts(*structure);
    }
    const Ref<ImmobilityRandomizer> immobility = m_templateInstance->GetComponent<ImmobilityRandomizer>();
    // Must happen before the randomizer starts, since its OnStart reads the skip and the limit
    // that this call changes.
    if (supportingTower && immobility) immobility->ForceImmobilizeFirstCandidate();
    // Comes last, so subscribers receive a structure with its material set and its parts
    // registered.
    m_spawnedObject.Emit(m_templateInstance);
}

// The copied material goes first. If the other slot has no block with a material, the slot's own
// odds apply when switched on; otherwise the template's materials stay.
void RandomTower::ApplyMaterial(RandomTemplate& structure) const {
    const auto source =
        copyRandomBlockFrom ? copyRandomBlockFrom->GetComponentInChildren<MaterialComponent>() : nullptr;
    if (source) {
        structure.SetCopyMaterialFrom(*source);
    } else if (randomBlockMaterial) {
        structure.SetRandomProbabilities(randomBlockProbabilities);
    }
}

// The joint and chain managers are also what the mystery box code asks whether a block is held.
void RandomTower::RegisterParts(const RandomTemplate& structure) {
    for (const Ref<JointComponent>& joint : structure.GetComponentsInChildren<JointComponent>()) {
        m_jointManager->Register(joint);
    }
    for (const Ref<Chain>& chain : structure.GetComponentsInChildren<Chain>()) {
        m_chainManager->Register(chain);
    }
    for (const Ref<LevelObject>& part : structure.LevelObjects()) {
        if (const std::string guid = part->TemplateGuid(); !guid.empty()) {
            m_addressableCache->Preload(guid, AutoRelease::WhenEnteringMeta);
        }
    }
}

// Width and height are compared separately, so the result may fit no single template: 2 by 5 and 4
// by 3 give 4 by 5. Null entries and templates without a RandomTemplate are skipped, and an empty
// list gives zero.
Vector2 RandomTower::GetMaxDimension() const {
    Vector2 largest(0);
    for (const Ref<SceneObject>& original : templates) {
        const Ref<RandomTemplate> structure = original ? original->GetComponent<RandomTemplate>() : nullptr;
        if (structure) largest = {std::max(largest.x, structure->Size().x), std::max(largest.y, structure->Size().y)};
    }
    return largest;
}

// The first matching word decides, so the order matters: a name with both "drop" and "pig" gives
// DropToBreak, not DestroyToCollect.
GoalType RandomTower::GetGoalType(std::string_view slotName) {
    const auto mentions = [slotName](std::string_view word) { return Strings::Contains(slotName, word); };
    if (mentions("drop")) return GoalType::DropToBreak;
    if (mentions("balloon")) return GoalType::ReleaseUpwards;
    return mentions("pig") || mentions("hatchling") ? GoalType::DestroyToCollect : GoalType::None;
}
