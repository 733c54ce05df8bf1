/*
 * Replaces a destroyed block with four smaller pieces and throws them apart. Setup draws the one
 * material that the pieces will share, and OnGoalRandomize draws how many of them are goals and
 * tells the sibling goal component. Both results wait in members until OnDestroyed calls
 * GenerateBlocks, which gives each quarter of the block to one SpawnPiece call. SpawnPiece sets a
 * piece up, hands it to the current checkpoint and pushes it off.
 */
#include "level/objects/blocks/BigBlockComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/collections/ListExt.h"
#include "core/util/rules/GameUtils.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/HatchlingComponent.h"
#include "level/flow/goals/PigLevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelRules.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/PigPropertyComponent.h"
#include "level/objects/zones/KillZone.h"

#include <algorithm>

namespace {

constexpr float SafeSeconds = 0.5f;

} // namespace

DESCRIBE(BigBlockComponent) {
    FIELDS(blockTemplate, goalTemplate, goalTemplateSelfDamageMultiplierGround,
           goalTemplateSelfDamageMultiplierOtherBlocks, goalTemplateDamageMultiplierWhenInstigator, explosionAngle,
           explosionForce, randomHatchlingAmount, killZoneDetectionRadius, randomBlockProbabilitiesMetal,
           randomBlockProbabilitiesGlass, randomBlockProbabilitiesWood, randomBlockProbabilitiesJelly);
    STATE(m_goalAmount, m_blockMaterial);
    INJECTS(m_gameManager, m_sceneObjectFactory, m_levelGoalComponent, m_collisionComponent);
}

DESCRIBE(BigBlockVisual) {}

::GoalType BigBlockComponent::GoalType() const {
    return m_levelGoalComponent->GoalType();
}

BlockMaterial BigBlockComponent::GetRandomBlockMaterial() const {
    // The order here is metal, wood, glass, jelly, which differs from the order of the fields. All
    // four are floats, so a swap would compile unnoticed.
    return GameUtils::GetRandomBlockMaterial(randomBlockProbabilitiesMetal, randomBlockProbabilitiesWood,
                                             randomBlockProbabilitiesGlass, randomBlockProbabilitiesJelly);
}

void BigBlockComponent::Setup() {
    Super::Setup();
    m_blockMaterial = GetRandomBlockMaterial();
}

RandomGoalData BigBlockComponent::OnGoalRandomize(int) {
    // Both ends can be drawn: an amount of (1, 3) becomes Range(1, 4), which gives 1, 2 or 3.
    // Fractions are cut off first.
    m_goalAmount =
        Random::Range(Math::TruncateToInt(randomHatchlingAmount.x), Math::TruncateToInt(randomHatchlingAmount.y) + 1);
    m_levelGoalComponent->SetGoalAmount(m_goalAmount);
    return {m_goalAmount, GoalType()};
}

void BigBlockComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

void BigBlockComponent::GenerateBlocks() {
    const Vector2 centre = GetTransform()->Position2D();
    // The height serves for both axes, so the layout of the pieces takes the block to be square.
    const float size = m_collisionComponent->Collider2D()->Bounds().height;
    const Vector2 pushOffset(KillZone::IsNearRightEdge(GetTransform()->Position2D(), killZoneDetectionRadius) ? -1 : 0,
                             0);
    constexpr std::array<Vector2, 4> Quarters{Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)};
    std::vector<int> places{0, 1, 2, 3};
    // Places are drawn without repeats, so each quarter is filled once and the goals, which are
    // made first, land in random quarters. A goal amount of 0 gives four plain blocks, and 4 or
    // more gives four goals.
    for (int made = 0; !places.empty(); ++made) {
        const int place = ListExt::TakeRandomElement(places, Random::Shared());
        // With a size of 3, places 0 to 3 give x values of -1.5, -0.5, 0.5 and 1.5 from the
        // centre.
        const Vector2 pushPoint(static_cast<float>(place) * size / 3 - size / 2, explosionAngle - size / 2);
        // The offset is added after normalizing, so near the right edge a push of (0.6, 0.8) turns
        // into (-0.4, 0.8).
        SpawnPiece(made < m_goalAmount ? goalTemplate : blockTemplate, centre + Quarters[place] * (size / 4),
                   pushOffset + Math::Normalized(pushPoint));
    }
}

// Needs a current checkpoint to spawn under, and a template with a LevelObject and damage,
// collision and physics components. Only the material component may be absent.
void BigBlockComponent::SpawnPiece(const SceneObject* original, Vector2 position, Vector2 push) {
    const auto piece =
        GameUtils::Spawn(*m_sceneObjectFactory, original, m_gameManager->CurrentCheckpoint()->GetTransform())
            ->GetComponent<LevelObject>();
    if (piece->HasLevelComponent<PigLevelGoalComponent>()) {
        piece->GetSceneObject()->SetTag("BigBlockChild");
    }
    piece->SetPosition(position);
    if (const auto material = piece->GetLevelComponent<MaterialComponent>()) {
        material->SetMaterial(m_blockMaterial);
    }
    const auto damage = piece->GetLevelComponent<DamageComponent>();
    if (piece->HasLevelComponent<PigPropertyComponent>() || piece->HasLevelComponent<HatchlingComponent>()) {
        damage->SetAdditionalSelfDamageMultiplierGround(goalTemplateSelfDamageMultiplierGround);
        damage->SetAdditionalSelfDamageMultiplierOthers(goalTemplateSelfDamageMultiplierOtherBlocks);
        damage->SetAdditionalWhenInstigatorMultiplier(goalTemplateDamageMultiplierWhenInstigator);
    }
    m_gameManager->SpawnNewElementToCurrentCheckpoint(piece, false);
    damage->SetSkipDamage(true);
    damage->EnableDamage(false, SafeSeconds);
    // The pieces start out packed inside the old block's outline, so their collision is held back
    // by the length of one frame.
    piece->GetLevelComponent<CollisionComponent>()->EnableCollisionAfter(Time::Delta());
    const auto physics = piece->GetLevelComponent<PhysicsComponent>();
    // Scaling by mass gives heavy and light pieces the same change of speed: with a force of 5 and
    // a unit push, a mass of 2 gets an impulse of 10, which is still a speed of 5.
    physics->Body()->AddImpulse(push * explosionForce * physics->Mass());
}
