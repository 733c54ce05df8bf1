/*
 * Swaps loose blocks of a checkpoint for mystery boxes and decides what each box holds.
 * RandomizeCheckpoint filters the checkpoint's objects with IsCandidate, asks ExcludedKinds which
 * contents are barred, and hands the winning blocks to SpawnMysteryBox with a content drawn by
 * weight. It does nothing until the feature flag is on, which CheckUnlock sets from the player's
 * progress. A separate path listens for the loss optimizer's event and passes it to one random box
 * already in the level.
 */
#include "level/model/randomization/CoreLevelRandomizationManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/services/IAddressableCache.h"
#include "core/util/collections/ListExt.h"
#include "core/util/rules/GameUtils.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/Feature.h"
#include "level/model/LevelObject.h"
#include "level/model/components/MarkerComponents.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/floating/FloatingComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/sticky/StickyComponent.h"

namespace {

// The level that introduces jelly.
constexpr const char* JellyTutorialLevel = "tutorial_h_012.json";

} // namespace

DESCRIBE(LevelRandomizationManagerConfig) {
    INJECTS(m_gameParameters);
}

DESCRIBE(CoreLevelRandomizationManager) {
    STATE(m_mysteryBoxSpawnedPerCheckpoint);
    INJECTS(m_sceneObjectFactory, m_levelContentManager, m_coreProgress, m_feature, m_gameManager, m_chainManager,
            m_jointManager, m_gameParameters, m_config, m_cheatManager, m_gameDatabase, m_addressableCache);
}

const LevelRandomizationConfig& LevelRandomizationManagerConfig::Config() const {
    return m_gameParameters->Data().RandomizationSystemConfig;
}

// Draws by walking the weights and taking each one off the draw until it fits. With weights 2, 3
// and 5 the total is 10; a draw of 6 becomes 4, then 1, and 1 is below 5, so the third kind wins.
BlockSelection LevelRandomizationManagerConfig::GetRandomBlockSelection(
    const std::vector<BlockSelection>& excluded) const {
    // Works on a copy, because the erase below would otherwise strip kinds from the shared
    // parameters.
    std::vector<LevelRandomizationConfig::MysteryBlockWeight> kinds = Config().Weights;
    std::erase_if(kinds, [&](const auto& kind) { return std::ranges::count(excluded, kind.BlockSelection) > 0; });
    float total = 0;
    for (const auto& kind : kinds) {
        total += kind.Weight;
    }
    float draw = Random::Range(0.f, total);
    for (const auto& kind : kinds) {
        if (draw < kind.Weight) return kind.BlockSelection;
        draw -= kind.Weight;
    }
    // Reached when no weight took the draw, for instance when the draw equals the total. The last
    // kind left then wins, and plain block material stands in when no kind is left at all.
    return kinds.empty() ? BlockSelection::BlockMaterial : kinds.back().BlockSelection;
}

void CoreLevelRandomizationManager::OnInjected() {
    const CoreGameParameterData& parameters = m_gameParameters->Data();
    // The exchange comes first so that the flag is set on the first call whatever the parameters
    // say. A second call then returns here and cannot subscribe the handler twice.
    if (std::exchange(m_isSetUp, true) || !parameters.EnableLossOptimizer || !parameters.LossOptimizerExtraBird) return;
    EventManager::Connect(this, &CoreLevelRandomizationManager::OnLossOptimizerAddendSet);
}

void CoreLevelRandomizationManager::CheckUnlock() {
    // The unlock level itself counts: with 20 configured, level 19 changes nothing and level 20
    // sets the flag. A lower level does not clear it.
    if (m_coreProgress->CurrentSagaLevel() >= Config().MysteryBlockUnlockLevel) {
        m_feature->SetFlag(Feature::RandomizationSystem, true, true);
    }
}

CoreLevelRandomizationManager::Result CoreLevelRandomizationManager::RandomizeCheckpoint(
    const Ref<Checkpoint>& checkpoint) {
    // Each of these switches alone stops the swap. The early return also leaves the stored count
    // for this checkpoint as it was.
    if (!Config().EnabledSystem || !m_feature->IsEnabled(Feature::RandomizationSystem) ||
        m_cheatManager->DisableMysteryBoxRandomization()) {
        return {};
    }
    // A copy of the list, so that SpawnMysteryBox can take blocks out of the checkpoint while the
    // loop below runs.
    std::vector<Ref<LevelObject>> blocks = checkpoint->LevelObjects();
    std::erase_if(blocks, [this](const Ref<LevelObject>& object) { return !IsCandidate(object); });
    // The cap goes to whichever blocks come first, so without the shuffle the front of the
    // checkpoint's list would get the boxes more often.
    ListExt::Shuffle(blocks);

    const std::vector<BlockSelection> excluded = ExcludedKinds(*checkpoint);
    Result result;
    for (const Ref<LevelObject>& block : blocks) {
        const bool hasRoom = std::ssize(result.boxes) < Config().MaxMysteryBlocksPerCheckpoint;
        // Once the cap is reached, no more chances are drawn and the remaining blocks all become
        // candidates. With a cap of 3 and a probability of 0.5, four candidates give between 0 and
        // 3 boxes.
        if (hasRoom && Random::Value() < Config().MysteryBlockProbability) {
            result.boxes.push_back(SpawnMysteryBox(block, m_gameDatabase->Assets().MysteryBoxTemplate,
                                                   m_config->GetRandomBlockSelection(excluded), checkpoint));
        } else {
            result.candidates.push_back(block);
        }
    }
    // All boxes come from the same template, so the first one's guid is enough. The check guards
    // front(), which must not be called on an empty vector.
    if (!result.boxes.empty()) {
        m_addressableCache->Preload(result.boxes.front()->TemplateGuid(), AutoRelease::WhenEnteringMeta);
    }
    m_mysteryBoxSpawnedPerCheckpoint.Set(checkpoint->Index(), static_cast<int>(result.boxes.size()));
    return result;
}

bool CoreLevelRandomizationManager::IsCandidate(const Ref<LevelObject>& object) const {
    // A block takes part only if it carries the marker component. Null entries drop out here too,
    // which lets the later steps use the blocks unchecked.
    if (!object || !object->HasLevelComponent<RandomizedLevelObjectComponent>()) return false;
    const auto floating = object->GetLevelComponent<FloatingComponent>();
    const auto sticky = object->GetLevelComponent<StickyComponent>();
    const auto physics = object->GetLevelComponent<PhysicsComponent>();
    const auto anchor = object->GetLevelComponent<AnchorComponent>();

    // Held blocks stay, because SpawnMysteryBox destroys the block it replaces and does not carry
    // a joint, chain or other hold over to the box.
    const bool isHeld = (floating && floating->IsFloating()) || (sticky && sticky->IsSticky()) ||
                        (physics && (physics->IsHinged() || m_jointManager->GetJointAttachedToObject(physics))) ||
                        (anchor && m_chainManager->GetChainAttachedToObject(anchor));
    return object->GetSceneObject()->IsActive() && !isHeld;
}

// A box brings no kind of goal that its checkpoint does not have, and no jelly before the player knows it.
std::vector<BlockSelection> CoreLevelRandomizationManager::ExcludedKinds(const Checkpoint& checkpoint) const {
    std::vector<BlockSelection> excluded;
    // Jelly is barred below the tutorial's level number and allowed from that level on.
    if (m_coreProgress->CurrentSagaLevel() < m_levelContentManager->GetLevelNumber(JellyTutorialLevel)) {
        excluded.push_back(BlockSelection::BlockJelly);
    }
    for (const GoalType goal : EnumValues<GoalType>()) {
        const BlockSelection kind = GameUtils::GetBlockSelectionType(goal);
        // Goals without a matching block kind are passed over. A kind may end up in the list
        // twice, which does no harm, since the draw only asks whether it occurs.
        if (kind != BlockSelection::None && !checkpoint.InitialGoals().Contains(goal)) excluded.push_back(kind);
    }
    return excluded;
}

// Needs a template with a LevelObject, a MysteryBoxComponent and a PhysicsComponent, as all three
// are used without a check. The box takes the block's position but not its rotation, and is fully
// set up before the game manager gets it.
Ref<LevelObject> CoreLevelRandomizationManager::SpawnMysteryBox(const Ref<LevelObject>& block,
                                                                const SceneObject* boxTemplate, BlockSelection content,
                                                                const Ref<Checkpoint>& checkpoint) {
    const Ref<LevelObject> box =
        m_sceneObjectFactory->Create(boxTemplate, {block->Position(), 0}, 0, checkpoint->GetTransform())
            ->GetComponent<LevelObject>();
    box->SetCheckpointIndex(checkpoint->Index());
    box->GetLevelComponent<MysteryBoxComponent>()->SetDefinitionOverride(content);
    box->GetLevelComponent<PhysicsComponent>()->SimulateRigidbody(false);

    checkpoint->RemoveElement(block);
    m_gameManager->SpawnNewElement(checkpoint->Index(), box, true);
    // Sent after the box has joined the level and before the block is destroyed, so listeners can
    // still read both.
    EventManager::Send(Event_MysteryBoxSpawned(box, block, checkpoint));
    m_gameManager->DestroySilentlyElement(checkpoint->Index(), block, true);
    return box;
}

void CoreLevelRandomizationManager::OnLossOptimizerAddendSet(const Event_LossOptimizerAddendSet& addendSet) {
    // The count only goes up, so with an amount of 1 the first event that reaches a box is also
    // the last one handled.
    if (m_extraBirdCount >= m_gameParameters->Data().LossOptimizerExtraBirdAmount) return;
    std::vector<Ref<MysteryBoxComponent>> boxes;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        const auto box = object ? object->GetLevelComponent<MysteryBoxComponent>() : nullptr;
        if (!box) continue;
        // One box that already holds an extra move ends the whole handling, not just this step: no
        // other box gets the addend, and the count stays.
        if (box->SelectedType() == BlockSelection::ExtraMove) return;
        boxes.push_back(box);
    }
    if (boxes.empty()) return;
    ListExt::GetRandomElement(boxes)->LossOptimizerAddendSet(addendSet);
    ++m_extraBirdCount;
}
