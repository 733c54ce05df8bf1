/*
 * Picks one kind of block from the allowed flags, builds it inactive inside the box and registers
 * it with a checkpoint, so that it counts there before anyone sees it. The content can be replaced
 * later, by the loss optimizer or when the box is a duplicate. Destroying the box starts a routine
 * that shows the block, waits for the animation event, hands the block its freedom and motion, and
 * finally removes the falling shell. At most one spawned block is held at a time, and both the
 * replacing and the opening work on it.
 */
#include "level/flow/collectables/MysteryBoxComponent.h"

#include "core/services/IAddressableCache.h"
#include "core/util/scene/LevelFactories.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/ExtraMovesComponent.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/database/TemplateDefinition.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/PigPropertyComponent.h"

#include "core/events/records/LevelEvents.h"
#include "core/util/rules/GameUtils.h"
#include "engine/animation/animator/Animator.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(MysteryBoxComponent) {
    FIELDS(definition, templateDefinition, animator);
    STATE(m_selectedType, animEventTriggered);
    INJECTS(m_sceneObjectFactory, m_gameManager, m_addressableCache, m_collisionComponent, m_physicsComponent);
    METHODS(AnimationEvent);
}

namespace {

constexpr float ShellGravityScale = 15;
constexpr float ShellSeconds = 5;

// The upper end of the integer range is left out, as the index draw in OnGoalRandomize also relies
// on, so Jelly is never drawn here. The order of the enum values therefore matters.
BlockMaterial RandomSolidMaterial() {
    return static_cast<BlockMaterial>(
        Random::Range(static_cast<int>(BlockMaterial::Metal), static_cast<int>(BlockMaterial::Jelly)));
}

} // namespace

std::vector<BlockSelection> MysteryBoxComponent::KindsOf(BlockSelection definition) {
    // Everything leaves out the extra move; a definition must name that flag itself to allow it.
    if (definition == BlockSelection::Everything)
        definition = UnsetFlag(BlockSelection::All, BlockSelection::ExtraMove);
    std::vector<BlockSelection> kinds;
    // A negative number from a level file counts by its magnitude.
    int bits = static_cast<int>(definition);
    // Walks the bits from the lowest up. For 6 it collects 2 and 4; for -6 the remainders are 0,
    // -1 and -1, which gives the same two kinds. Bits above ExtraMove are ignored.
    for (int kind = 1; kind <= static_cast<int>(BlockSelection::ExtraMove); kind *= 2, bits /= 2) {
        if (bits % 2 != 0) kinds.push_back(static_cast<BlockSelection>(kind));
    }
    // Callers index into the result without checking, so an empty definition falls back to a plain
    // block.
    if (kinds.empty()) kinds.push_back(BlockSelection::BlockMaterial);
    return kinds;
}

void MysteryBoxComponent::SetupNewElement(BlockSelection kind, LevelObject& block) {
    const auto material = block.GetLevelComponent<MaterialComponent>();
    if (material && (kind == BlockSelection::BlockMaterial || kind == BlockSelection::Hatchling)) {
        material->SetMaterial(RandomSolidMaterial());
    } else if (material && (kind == BlockSelection::BlockJelly || kind == BlockSelection::HatchlingJelly)) {
        material->SetMaterial(BlockMaterial::Jelly);
    }
    // Only the Hatchling kind is turned, and only if its template has the pig property;
    // HatchlingJelly keeps its rotation.
    if (kind == BlockSelection::Hatchling && block.HasLevelComponent<PigPropertyComponent>()) {
        block.GetTransform()->SetLocalRotation(90);
    }
}

RandomGoalData MysteryBoxComponent::OnGoalRandomize(int checkpoint) {
    const std::vector<BlockSelection> kinds = KindsOf(definition);
    // With three kinds the draw gives index 0, 1 or 2, each standing for one allowed flag.
    m_selectedType = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    selectedGoalType = GameUtils::GetGoalType(m_selectedType);
    ReplaceBlock(m_selectedType, checkpoint);
    return {1, selectedGoalType};
}

void MysteryBoxComponent::LossOptimizerAddendSet(const Event_LossOptimizerAddendSet& addendSet) {
    if (!HoldsOnlyGoalOfItsType()) ReplaceBlock(BlockSelection::ExtraMove, addendSet.checkpoint);
}

bool MysteryBoxComponent::HoldsOnlyGoalOfItsType() const {
    const auto goal = m_spawnedBlock ? m_spawnedBlock->GetLevelComponent<LevelGoalComponent>() : nullptr;
    // If the checkpoint still needs 1 and the block carries 1, the block is kept; if it needs 3,
    // the block can be spared. Content without a goal component gives false and may be replaced.
    return goal && m_gameManager->CurrentCheckpoint()->GetGoalCount(goal->GoalType()) <= goal->GoalAmount();
}

Observable<> MysteryBoxComponent::From(DuplicatorComponent*, LevelObject* source) {
    if (const auto original = source->GetLevelComponent<MysteryBoxComponent>()) {
        // A duplicate takes over the allowed kinds, not the chosen content, so it may hide
        // something other than its source does.
        definition = original->definition;
        OnGoalRandomize(m_gameManager->CurrentCheckpoint()->Index());
    }
    return Streams::Just();
}

void MysteryBoxComponent::DeleteSpawnedBlock() {
    if (m_spawnedBlock) m_gameManager->DestroySilentlyElement(m_spawnedBlock->CheckpointIndex(), m_spawnedBlock, false);
}

void MysteryBoxComponent::ReplaceBlock(BlockSelection kind, int checkpoint) {
    // The old block has to go first: the next line overwrites the only reference kept here, and
    // the block would stay registered with its checkpoint.
    DeleteSpawnedBlock();
    m_spawnedBlock = SpawnBlock(kind, checkpoint);
}

Ref<LevelObject> MysteryBoxComponent::SpawnBlock(BlockSelection kind, int checkpoint) {
    const Ref<SceneObject> original = templateDefinition->GetTemplate(GameUtils::GetBlockType(kind));
    const Ref<SceneObject> object = m_sceneObjectFactory->Create(original, Vector3(0), 0, GetTransform());
    // Centred on the box, but with the template's own depth.
    object->GetTransform()->SetLocalPosition({0, 0, original->GetTransform()->Position().z});
    const Ref<LevelObject> block = object->GetComponent<LevelObject>();
    m_addressableCache->Preload(block->TemplateGuid(), AutoRelease::WhenEnteringMeta);
    // Switched off before it is registered, so it joins the checkpoint as a hidden element.
    object->SetActive(false);

    SetupNewElement(kind, *block);
    m_gameManager->SpawnNewElement(checkpoint, block, false);
    // The block sits inside the box, so their colliders would push each other apart once it is
    // active.
    block->GetComponent<Collider>()->IgnoreCollision(GetComponent<Collider>());
    return block;
}

void MysteryBoxComponent::OnDestroyed() {
    StartRoutine(StartAnimation());
}

Routine MysteryBoxComponent::StartAnimation() {
    // As a trigger, the opening box no longer blocks other bodies.
    m_collisionComponent->Collider2D()->SetTrigger(true);
    animator->SetEnabled(true);
    animator->SetTrigger("Trigger");
    if (m_spawnedBlock) {
        m_spawnedBlock->GetSceneObject()->SetActive(true);
        // Moved out from under the box, or it would be removed along with the shell at the end.
        m_spawnedBlock->GetTransform()->SetParent(m_gameManager->CurrentCheckpoint()->GetTransform());
        // Already visible, but it can't be damaged until the animation lets go of it.
        EnableBlockDamage(false);
    }
    // The opening clip has to call AnimationEvent. Until then the block stays immune and the shell
    // stays in the level.
    co_await Until([this] { return animEventTriggered; });

    if (m_spawnedBlock) Release(*m_spawnedBlock);
    m_physicsComponent->Body()->SetGravityScale(ShellGravityScale);
    GetSceneObject()->SetLayer("Debris");
    co_await Seconds(ShellSeconds);
    m_gameManager->DestroySilentlyElement(m_gameManager->CurrentCheckpoint()->Index(), GetLevelObject(), false);
}

void MysteryBoxComponent::EnableBlockDamage(bool enable) {
    if (const auto damage = m_spawnedBlock->GetLevelComponent<DamageComponent>()) damage->EnableDamage(enable);
}

void MysteryBoxComponent::Release(LevelObject& block) {
    EnableBlockDamage(true);
    if (const auto extraMove = block.GetLevelComponent<ExtraMovesComponent>()) extraMove->OnCollectMysteryBox();
    if (const auto physics = block.GetLevelComponent<PhysicsComponent>()) {
        // The block carries on with the box's movement and spin instead of starting from rest.
        physics->Body()->SetVelocity(m_physicsComponent->Body()->Velocity());
        physics->Body()->SetAngularVelocity(m_physicsComponent->Body()->AngularVelocity());
    }
}
