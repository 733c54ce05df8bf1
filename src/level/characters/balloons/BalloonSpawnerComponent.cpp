/*
 * Turns the landing of a builder into a base block with balloons tied above it, spread over many
 * frames by coroutines. Activate starts BuildStructure, which places the block and then waits for
 * AddBalloon once per balloon; each balloon looks for a free place, is tied on by SpawnChain and
 * pops in. The parts then get a moment to settle before damage and the ties are enabled, and the
 * builder destroys itself last. If nothing was activated, CollectGoal spawns one balloon instead.
 */
#include "level/characters/balloons/BalloonSpawnerComponent.h"

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/builders/BoxComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/goals/ReleaseToCollectComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/AutoDestroyComponent.h"
#include "level/objects/hatchlings/DropToBreakComponent.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(BalloonSpawnerComponent) {
    FIELDS(m_chainAnimationDuration, m_chainProbability, m_rope, m_chain, m_goalBlockTemplate, m_balloonAmount);
    STATE(m_isDone);
}

namespace {

constexpr float LeastHeight = 2;
// The room that it takes for each further unit of height.
constexpr float HeightStep = 2;
// Only a small circle round the balloon's centre is tested: half sizes of 1 and 0.8 give a radius
// of 0.25 * 0.8 = 0.2. A balloon that merely brushes the ground therefore still passes.
constexpr float GroundTestShare = 0.25f;
constexpr float SettlingTime = 1;
constexpr Vector3 ChainEnd{0, -0.5f, 0};

// Gives what it has hidden, to be popped in.
Ref<SceneObject> HideView(const LevelObject& part) {
    const Ref<SceneObject> view = part.GetLevelComponent<RendererComponent>()->RootView();
    view->GetTransform()->SetLocalScale(Vector3(0));
    return view;
}

// The face of the ground that lies on the way, if any.
CastHit GetGroundNormal(Vector2 from, Vector2 to) {
    return Physics::Raycast(from, to - from, Math::Distance(from, to), {"Ground"});
}

} // namespace

void BalloonSpawnerComponent::Setup() {
    // Drawn once per setup, so all ties of one spawner are of the same kind. A probability of 0
    // gives ropes only.
    m_isChain = Random::Value() < m_chainProbability;
    Super::Setup();
}

bool BalloonSpawnerComponent::CanActivateWhenCollidingWith(const LevelObject& other) const {
    const auto damage = other.GetLevelComponent<DamageComponent>();
    // An indestructible target is refused unless it also has a DropToBreakComponent. A target
    // without a DamageComponent counts as breakable.
    const bool isUnbreakable = damage && damage->Indestructible() && !other.HasLevelComponent<DropToBreakComponent>();
    return IsOnScreen(other.Position()) && !isUnbreakable && !other.HasLevelComponent<BoxComponent>() &&
           !other.HasLevelComponent<ReleaseToCollectComponent>() && other.HasLevelComponent<AnchorComponent>();
}

void BalloonSpawnerComponent::FreezeBuilder() {
    Super::FreezeBuilder();
    // Only the view goes, since this object still has to run the building routine until the
    // structure stands.
    m_visualRoot->SetActive(false);
}

void BalloonSpawnerComponent::CollectGoal(bool activated) {
    if (activated) return;
    // The balloon enters the checkpoint before this builder's goal drops to zero, so the goal
    // passes over without a gap. Once activated, AddBalloon does that handover instead.
    m_gameManager->SpawnNewElementToCurrentCheckpoint(Create(m_goalBlockTemplate, GetTransform()->Position2D()), false);
    m_levelGoalComponent->SetGoalAmount(0);
}

void BalloonSpawnerComponent::Activate(LevelObject*, Vector2 contactPoint, Vector2 contactNormal) {
    // Otherwise the timed destruction could take the builder away while BuildStructure is still
    // waiting between its steps.
    m_autoDestroyComponent->Stop();
    StartRoutine(BuildStructure(contactPoint, Math::Normalized(contactNormal)));
}

Routine BalloonSpawnerComponent::BuildStructure(Vector2 contact, Vector2 normal) {
    AudioWrapper::Instance().PostEvent("game_balloonbox_activate", GetSceneObject());
    const Ref<LevelObject> block = SpawnLevelObject(m_baseBlockTemplate);
    const Ref<Collider> collider = ColliderOf(*block);
    // Moves the centre off the surface by half the block's height, so that the block rests on it.
    // A contact at (3, 0) with normal (0, 1) and a half height of 0.5 gives (3, 0.5).
    const Base base{collider, block->GetLevelComponent<AnchorComponent>(), contact + normal * HalfSizeOf(collider).y,
                    normal};
    SetupLevelObject(*block, base.position, m_baseBlockAngle + LeanOf(normal));
    UnfreezeParts();
    co_await PopIn(block->GetSceneObject(), m_animationDuration);
    co_await FixedStep();

    for (int count = 0; count < m_balloonAmount; ++count) {
        co_await AddBalloon(base);
    }
    // Also covers an amount of zero, where the loop never reaches AddBalloon.
    m_levelGoalComponent->SetGoalAmount(0);
    m_isDone = true;
    UnfreezeParts();
    co_await FixedStep();
    co_await Seconds(SettlingTime);

    // Damage and the ties' ready flags stay off until the settling time is over, so that the jolts
    // of building don't count against the new parts.
    EnablePartDamage();
    for (const Ref<Chain>& tie : m_ties) {
        // A tie may have gone during the waits above, so each is checked before use.
        if (tie) tie->SetReadyFlag(true);
    }
    m_destroyComponent->DestroyObject();
}

Routine BalloonSpawnerComponent::AddBalloon(Base base) {
    const Ref<LevelObject> balloon = SpawnLevelObject(m_goalBlockTemplate);
    m_levelGoalComponent->SetGoalAmount(0);
    balloon->GetSceneObject()->SetTag("BalloonBoxChild");
    // Hidden before it is placed, and shown only after its tie, so the structure grows from the
    // block upwards.
    const Ref<SceneObject> view = HideView(*balloon);
    SetupLevelObject(*balloon, FindBalloonPlace(base, *balloon), LeanOf(base.normal));

    // Without an anchor on the block, the balloon is still placed and popped in, just untied.
    if (base.anchor) {
        const std::vector<Ref<LevelObject>> links =
            SpawnChain(base.anchor, balloon->GetLevelComponent<AnchorComponent>());
        for (const Ref<LevelObject>& link : links) {
            // The links share one duration: 0.6 seconds over 3 links gives 0.2 each.
            if (link) co_await PopIn(HideView(*link), m_chainAnimationDuration / links.size());
            // Tested again because the link may have vanished while its animation was awaited.
            if (link) m_gameManager->SpawnNewElementToCurrentCheckpoint(link, false);
        }
    }
    co_await PopIn(view, m_animationDuration);
    co_await FixedStep();
}

// A place that lies in the ground is lifted off the face that the way there meets.
bool BalloonSpawnerComponent::OverlapsWithGround(Vector2 position, Vector2 halfSize) {
    static const LayerMask Ground{"Ground"};
    Physics::OverlapCircle(position, GroundTestShare * std::min(halfSize.x, halfSize.y), Ground, MaxOverlapResults,
                           m_overlapResults);
    return !m_overlapResults.empty();
}

Vector2 BalloonSpawnerComponent::FindBalloonPlace(const Base& base, const LevelObject& balloon) {
    // Probes from the block along its normal. With normal (0, 1) and a height of 4, a block at (0,
    // 0.5) puts the balloon at (0, 4.5).
    const Vector2 way = base.normal * FindAvailableHeightToBuild(base.collider, base.position, base.normal);
    if (!OverlapsWithGround(base.position + way, HalfSizeOf(balloon.GetComponent<Collider>())))
        return base.position + way;

    // The ray runs from the block to the blocked place, and the height is measured afresh from the
    // face it meets, along that face's normal. If it meets none, the balloon starts at the block's
    // own position.
    const CastHit ground = GetGroundNormal(base.position, base.position + way);
    return ground
               ? ground.point + ground.normal * FindAvailableHeightToBuild(base.collider, ground.point, ground.normal)
               : base.position;
}

float BalloonSpawnerComponent::FindAvailableHeightToBuild(const Collider* collider, Vector2 position,
                                                          Vector2 normal) const {
    float extra = 0;
    // Each free probe moves 2 units on but adds only 1 to the height. With a maximum of 3 and free
    // space throughout, the probes start at 0, 2 and 4, and the result is 2 + 3 = 5. If the very
    // first probe is blocked, the result is still 2.
    while (extra < m_maxHeight && IsEnoughSpace(collider, position + normal * extra * HeightStep, normal, HeightStep)) {
        ++extra;
    }
    return LeastHeight + extra;
}

std::vector<Ref<LevelObject>> BalloonSpawnerComponent::SpawnChain(const Ref<AnchorComponent>& baseAnchor,
                                                                  const Ref<AnchorComponent>& balloonAnchor) {
    const Ref<LevelObject> object = Create(m_isChain ? m_chain : m_rope, baseAnchor->Position());
    // Chains end half a unit below the balloon's origin; ropes keep the anchor as the balloon has
    // it.
    if (m_isChain) balloonAnchor->SetAnchorLocalPosition(ChainEnd);
    const Ref<Chain> tie = m_ties.emplace_back(object->GetComponent<Chain>());
    tie->AddElementsToConnect(baseAnchor);
    tie->AddElementsToConnect(balloonAnchor);
    // Both ends are added before Setup, and the links are read only after it.
    tie->Setup();
    // Stays unset until BuildStructure has finished settling.
    tie->SetReadyFlag(false);
    m_gameManager->SpawnNewElementToCurrentCheckpoint(object, false);

    for (const Ref<LevelObject>& link : tie->Links()) {
        HideView(*link);
        EnableDamage(*link, false);
        m_spawnedElements.push_back(link);
    }
    return tie->Links();
}
