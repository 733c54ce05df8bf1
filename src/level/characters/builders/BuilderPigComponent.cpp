/*
 * Builds a tower piece by piece in a routine that Activate starts and that ends by destroying the
 * builder. m_structure is the tower itself, and each new piece takes its place, direction and
 * joint from the last entry there. m_spawnedElements is the wider list, joints included, that is
 * released at the end. Pieces stay frozen and take no damage while the routine waits for
 * animations. The goal block is not entered in m_structure, so the explosive can still replace the
 * block beneath it.
 */
#include "level/characters/builders/BuilderPigComponent.h"

#include <cmath>
#include <optional>

#include "core/util/collections/ListExt.h"
#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/cart/AutoDestroyBehindCartComponent.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/AutoDestroyComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

DESCRIBE(BuilderPigComponent) {
    FIELDS(m_spacingPercBetweenBlocks, m_angleVariationRange, m_checkAngleSector, m_middleBlockTemplate,
           m_middleBlockAngle, m_tntAngle, m_goalBlockTemplate, m_goalBlockAngle, m_jointTemplate, m_jointOffset);
    OPTIONAL_FIELDS(m_tntTemplate);
    INJECTS(m_damageComponent, m_audioComponent);
}

namespace {

// In half widths of the top piece.
constexpr float SearchStart = 1.1f;
// In degrees. AddBlock also uses it as a quarter turn for the climber, so changing the search
// limit here changes that angle too.
constexpr float WidestTurn = 90;
constexpr float JointReach = 0.5f;
constexpr float ClimbingSway = 0.75f;

// Undoes position and rotation but not scale. For an object at (2, 1) turned by 90 degrees, the
// point (2, 3) becomes (0, 2) and then (2, 0).
Vector2 ToLocal(const LevelObject& object, Vector2 point) {
    return Math::Rotate(point - object.Position(), -object.GetTransform()->Rotation());
}

} // namespace

void BuilderPigComponent::SetData(float maxHeight, bool isLevelGoal) {
    m_maxHeight = maxHeight;
    m_isLevelGoal = isLevelGoal;
}

bool BuilderPigComponent::CanActivateWhenCollidingWith(const LevelObject& other) const {
    return CanActivate() &&
           (other.HasLevelComponent<BlockComponent>() || other.HasLevelComponent<CloudBlockComponent>());
}

void BuilderPigComponent::CollectGoal(bool activated) {
    if (m_isLevelGoal && !activated) m_levelGoalComponent->UpdateGoal(true);
}

void BuilderPigComponent::Activate(LevelObject* attachedTo, Vector2 contactPoint, Vector2 contactNormal) {
    m_currentState.SetValueAndNotify(State::Building);
    // A timer that destroyed the builder midway would cut the routine short and leave the parts
    // frozen.
    m_autoDestroyComponent->Stop();
    m_damageComponent->EnableDamage(false);
    // Later steps multiply the normal by distances, so it must have length one.
    StartRoutine(BuildStructure(attachedTo, contactPoint, Math::Normalized(contactNormal)));
}

Routine BuilderPigComponent::BuildStructure(Ref<LevelObject> attachedTo, Vector2 contact, Vector2 normal) {
    if (attachedTo && attachedTo->HasLevelComponent<PhysicsComponent>()) {
        co_await BuildOnBlock(attachedTo, contact, normal);
    } else {
        co_await BuildOnGround(contact, normal);
    }
    // The limit counts pieces, the first included. At 3, bare ground gets a base and two blocks,
    // while a hit block counts itself and gets two blocks on it. The goal block comes on top of
    // that.
    for (bool hasRoom = true; hasRoom && m_maxHeight > m_structure.size();) {
        hasRoom = co_await AddBlock();
    }
    if (m_isLevelGoal) co_await AddGoalBlock(normal);
    // Only middle blocks are replaceable, so neither a base nor a hit block is swapped. This comes
    // before UnfreezeParts so that the explosive is released with the rest, and nothing from here
    // on waits.
    if (m_tntTemplate && m_structure.back().replaceable) SwapTopForTnt();
    UnfreezeParts();
    EnablePartDamage();
    ClearBuilder();
}

Routine BuilderPigComponent::BuildOnGround(Vector2 contact, Vector2 normal) {
    const Ref<LevelObject> base = SpawnLevelObject(m_baseBlockTemplate);
    // Measured before SetupLevelObject turns the base, as upright bounds change with the angle.
    const Vector2 position = contact + normal * HalfSizeOf(ColliderOf(*base)).y;
    SetupLevelObject(*base, position, m_baseBlockAngle + LeanOf(normal), true);
    m_structure.push_back({base, ColliderOf(*base), position, normal});
    co_await AnimateBlock(base);
}

Routine BuilderPigComponent::BuildOnBlock(Ref<LevelObject> attachedTo, Vector2 contact, Vector2 normal) {
    attachedTo->GetLevelComponent<PhysicsComponent>()->SetImmovable(true, true);
    EnableDamage(*attachedTo, false);
    // Listed with the spawned parts so that the closing UnfreezeParts and EnablePartDamage also
    // reach the block that was hit.
    m_spawnedElements.push_back(attachedTo);
    m_structure.push_back({attachedTo, attachedTo->GetComponent<Collider>(), attachedTo->Position(), normal});

    const Ref<LevelObject> block = SpawnLevelObject(ListExt::GetRandomElement(m_middleBlockTemplate));
    const Vector2 position = contact + normal * (HalfSizeOf(ColliderOf(*block)).x + m_spacingPercBetweenBlocks);
    SetupLevelObject(*block, position, m_middleBlockAngle + LeanOf(normal));
    m_structure.push_back({block, ColliderOf(*block), position, normal, true});
    const JointPoints points{ToLocal(*attachedTo, contact + normal * m_jointOffset),
                             ToLocal(*block, contact - normal * m_jointOffset)};
    co_await AnimateBlock(block);
    SpawnJoint(block, attachedTo, points);
}

Task<bool> BuilderPigComponent::AddBlock() {
    // A copy, since the push_back below may move the vector's entries while this is still needed.
    const StructurePiece top = m_structure.back();
    if (!top.collider) co_return false;
    const float lean = Random::Range(m_angleVariationRange.x, m_angleVariationRange.y);
    // Turns back against the lean, so the tower sways about upright. With a draw of 6 degrees, a
    // top leaning 10 to the left gives 4, and an upright one gives 6 to the left.
    const Vector2 wanted = Math::Rotate(top.normal, LeanOf(top.normal) > 0 ? -lean : lean);
    const std::optional<Vector2> direction = FindAvailableAngleToBuild(wanted, top.collider->Bounds().width);
    if (!direction) co_return false;

    const Ref<LevelObject> block = SpawnLevelObject(ListExt::GetRandomElement(m_middleBlockTemplate));
    // The way to the foot follows the old direction and the rest the new one, which bends the
    // tower there. From (0, 0) upwards with offset 0.5 and gap 0.1 the foot is (0, 0.6); half a
    // width of 1 further up, the centre is (0, 1.6).
    const Vector2 foot =
        top.spawnPosition + top.normal * (CalculateOffset(top.collider, *direction) + m_spacingPercBetweenBlocks);
    const Vector2 position = foot + *direction * HalfSizeOf(ColliderOf(*block)).x;
    const float rotation = m_middleBlockAngle + LeanOf(*direction);
    SetupLevelObject(*block, position, rotation);
    m_structure.push_back({block, ColliderOf(*block), position, *direction, true});
    const JointPoints points = CalculateJointPositions(top.spawnedBlock, *block);

    // The climb is not awaited but lasts as long as the block's pop-in, so the builder arrives as
    // the block reaches full size.
    const float facing = rotation - WidestTurn;
    AnimateClimbing(GetTransform(), position + Math::Direction(facing) * Random::Range(-ClimbingSway, ClimbingSway),
                    facing);
    co_await AnimateBlock(block);
    SpawnJoint(block, top.spawnedBlock, points);
    co_return true;
}

Routine BuilderPigComponent::AddGoalBlock(Vector2 contactNormal) {
    std::optional<Vector2> direction =
        FindAvailableAngleToBuild(m_structure.back().normal, 2 * HalfSizeOf(m_structure.back().collider).y);
    // With no room left, the top block is given up and the goal grows from the piece below, in
    // that piece's direction. The first piece is kept, so m_structure still has an entry and a hit
    // block is not destroyed.
    if (!direction && m_structure.size() > 1) {
        RemoveTopPiece();
        direction = m_structure.back().normal;
    }
    const Vector2 normal = direction.value_or(contactNormal);
    const StructurePiece top = m_structure.back();

    const Ref<LevelObject> goal = SpawnGoalBlock();
    const float distance =
        CalculateOffset(top.collider, normal) + CalculateOffset(ColliderOf(*goal), normal) + m_spacingPercBetweenBlocks;
    const Vector2 place = top.spawnPosition + normal * distance;
    const float rotation = m_goalBlockAngle + LeanOf(normal);
    // Put at its final place first, because the joint points are worked out from there. Only then
    // does it go back to the builder to climb, and the joint waits until it has arrived.
    SetupLevelObject(*goal, place, rotation);
    const JointPoints points = CalculateJointPositions(top.spawnedBlock, *goal);

    m_visualRoot->SetActive(false);
    goal->SetPosition(GetTransform()->Position2D());
    AnimateClimbing(goal->GetTransform(), place, rotation);
    co_await Seconds(m_animationDuration);
    co_await FixedStep();
    SpawnJoint(goal, top.spawnedBlock, points);
}

Ref<LevelObject> BuilderPigComponent::SpawnGoalBlock() {
    const Ref<LevelObject> goal = SpawnLevelObject(ListExt::GetRandomElement(m_goalBlockTemplate));
    m_levelGoalComponent->SetGoalAmount(0);
    goal->GetSceneObject()->SetTag("BuilderPigChild");
    goal->AddLevelComponent<AutoDestroyBehindCartComponent>();
    goal->GetLevelComponent<AutoDestroyBehindCartComponent>()->OnFirstBirdHit();
    return goal;
}

void BuilderPigComponent::SwapTopForTnt() {
    const StructurePiece top = m_structure.back();
    const Ref<PhysicsComponent> removed =
        top.spawnedBlock ? top.spawnedBlock->GetLevelComponent<PhysicsComponent>() : nullptr;
    const Ref<LevelObject> tnt = SpawnLevelObject(m_tntTemplate);
    SetupLevelObject(*tnt, top.spawnPosition, m_tntAngle + LeanOf(top.normal));

    const auto replaced = [&](const Ref<PhysicsComponent>& end) {
        return end == removed ? tnt->GetLevelComponent<PhysicsComponent>() : end;
    };
    // Joints to the pieces below and above, the goal included, are bound to the explosive at their
    // old offsets. This precedes RemoveTopPiece, so that none of them still holds the block when
    // it is destroyed.
    for (const Ref<LevelObject>& part : m_spawnedElements) {
        const auto joint = part ? part->GetLevelComponent<JointComponent>() : nullptr;
        if (!joint || !removed || !joint->IsAttachedTo(removed.Get())) continue;
        joint->SetData(replaced(joint->FirstPhysicsComponent()), joint->OffsetA(),
                       replaced(joint->SecondPhysicsComponent()), joint->OffsetB(), false);
    }
    RemoveTopPiece();
}

void BuilderPigComponent::RemoveTopPiece() {
    if (const Ref<LevelObject> block = ListExt::Pop(m_structure).spawnedBlock)
        block->GetLevelComponent<DestroyComponent>()->DestroyObject();
}

// The state changes first, so that IsDone already answers true while the builder is being
// destroyed.
void BuilderPigComponent::ClearBuilder() {
    m_currentState.SetValueAndNotify(State::BuildingFinished);
    m_damageComponent->EnableDamage(true);
    m_destroyComponent->DestroyObject();
}

// It first turns against the lean of the top piece.
std::optional<Vector2> BuilderPigComponent::FindAvailableAngleToBuild(Vector2 direction, float distance) const {
    const StructurePiece& top = m_structure.back();
    const Vector2 origin = top.spawnPosition + top.normal * (SearchStart * HalfSizeOf(top.collider).x);
    if (!IsOnScreen(origin)) return std::nullopt;
    if (IsEnoughSpace(top.collider, origin, direction, distance)) return direction;

    const float firstSide = LeanOf(top.normal) > 0 ? -1 : 1;
    for (const float side : {firstSide, -firstSide}) {
        // One side is swept in full before the other. A sector of 10 tries 10, 20 and so on up to
        // 90 degrees, one of 40 only 40 and 80. The sector must be above zero for the turn to
        // reach its limit.
        for (int step = 1; step * m_checkAngleSector <= WidestTurn; ++step) {
            const Vector2 turned = Math::Rotate(direction, side * step * m_checkAngleSector);
            if (IsEnoughSpace(top.collider, origin, turned, distance)) return turned;
        }
    }
    return std::nullopt;
}

// Picks the half size along the axis the direction mostly follows: (0.6, 0.8) gives half the
// height, an exact diagonal half the width.
float BuilderPigComponent::CalculateOffset(const Collider* collider, Vector2 direction) {
    return std::abs(direction.y) > std::abs(direction.x) ? HalfSizeOf(collider).y : HalfSizeOf(collider).x;
}

// The anchors lie half a unit from each centre, on the sides facing away from each other, and only
// their local x is kept. With both blocks turned by 90 degrees and the upper 2 above the lower,
// they are (-0.5, 0) and (0.5, 0).
BuilderPigComponent::JointPoints BuilderPigComponent::CalculateJointPositions(const LevelObject* lower,
                                                                              const LevelObject& upper) {
    if (!lower) return {};
    const Vector2 reach = Math::Normalized(upper.Position() - lower->Position()) * JointReach;
    return {{ToLocal(*lower, lower->Position() - reach).x, 0}, {ToLocal(upper, upper.Position() + reach).x, 0}};
}

// Makes no joint if either part was lost during the animation. It uses Create, not
// SpawnLevelObject, so that the joint has both ends before it is handed to the checkpoint.
void BuilderPigComponent::SpawnJoint(const LevelObject* upper, const LevelObject* lower, JointPoints points) {
    if (!upper || !lower || !lower->HasLevelComponent<PhysicsComponent>()) return;
    const Ref<LevelObject> joint = Create(m_jointTemplate);
    joint->GetLevelComponent<JointComponent>()->SetData(upper->GetLevelComponent<PhysicsComponent>(), points.upper,
                                                        lower->GetLevelComponent<PhysicsComponent>(), points.lower,
                                                        false);
    EnableDamage(*joint, false);
    m_gameManager->SpawnNewElementToCurrentCheckpoint(joint, false);
    m_spawnedElements.push_back(joint);
}

Routine BuilderPigComponent::AnimateBlock(Ref<LevelObject> block) {
    m_audioComponent->OnActivation();
    co_await PopIn(block->GetSceneObject(), m_animationDuration);
    co_await FixedStep();
}

void BuilderPigComponent::AnimateClimbing(Ref<Transform> climber, Vector2 position, float rotation) {
    const auto step = [climber, position, rotation, from = climber->Position2D(),
                       fromRotation = climber->Rotation()](float progress) {
        climber->SetPosition2D(Math::Lerp(from, position, progress));
        climber->SetRotation(Math::LerpAngle(fromRotation, rotation, progress));
    };
    m_pigAnimation = Tween::Value(climber, 0, 1, m_animationDuration, step).Ease(Ease::Quadratic::InOut);
}
