/*
 * Finds flights for the level bot, at random or by trial. BotBehaviour holds the collision masks
 * and turns a launch into a simulated flight for both bots. The sniper picks a target, maps its
 * distance to a first launch and then, in a routine on the sling, simulates, judges the impact and
 * corrects the launch from the configured list. Its members carry the state of the running search,
 * so one bot must finish a search before the next begins. The result goes to the callback, where
 * an empty optional means no flight.
 */
#include "tools/bots/LevelBot.h"

#include "level/birds/Bird.h"
#include "level/birds/flight/TrajectoryCalculator.h"
#include "level/birds/sling/AimLineVisualizer.h"
#include "level/birds/sling/Sling.h"
#include "level/characters/builders/BoxComponent.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/TrapComponent.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/light/LightSourceComponent.h"
#include "level/objects/light/LightTargetComponent.h"
#include "level/objects/locks/KeyComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/zones/KillZone.h"
#include "tools/bots/LevelBotDataManager.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

DESCRIBE(BotBehaviour) {
    INJECTS(m_gameManager, m_gameDatabase, m_aimLineVisualizer, m_sling, m_dataManager);
}
DESCRIBE(LevelBotFactory) {}
DESCRIBE(CustomLevelBotFactory) {
    INJECTS(m_dataManager, m_behaviour, m_chainManager, m_sling);
}

namespace {

constexpr RangeFloat SniperX{0.7f, 4.5f};
constexpr RangeFloat SniperY{-3.8f, 5.0f};
constexpr float ImpactRadius = 0.8f;
constexpr int ImpactColliders = 5;

bool Acceptable(GoalType type) {
    return type == GoalType::DestroyToCollect || type == GoalType::DropToBreak || type == GoalType::ReleaseUpwards;
}

Vector2 PositionOf(const Component& component) {
    return component.GetTransform()->Position2D();
}

} // namespace

void BotBehaviour::Initialize() {
    // Ground belongs in this mask too, so a flight tested with it should end no later than one
    // tested against the ground alone; the sniper's comparison of the two lengths rests on that.
    m_defaultMask = LayerMask{"Ground", "KillZone", "Block", "AdditionalBlock", "Chain"};
    m_groundMask = LayerMask{"Ground"};
    m_noCollisionMask = LayerMask{"NoCollision"};
}

// Without a physics body the flight is empty and the last hit is the origin, which is then not a
// real impact.
FlightPath BotBehaviour::CalculateTrajectory(const Bird& bird, Vector2 launch, const LayerMask& mask,
                                             Vector2& lastHitPosition) {
    FlightPath frames;
    lastHitPosition = {0, 0};
    if (!bird.rb) return frames;
    const Vector2 force = m_gameDatabase->GetBirdReleaseForce(Vector3(launch, 0));
    TrajectoryCalculator::CalculateTrajectory(bird.rb->Position(), force, *bird.rb, bird.BirdHitTestRadius(), mask,
                                              frames, lastHitPosition);
    m_aimLineVisualizer->Update(*m_sling, bird, frames);
    return frames;
}

// Calls back before it returns, with one draw for each axis and no test of where the flight ends.
// The bird is dereferenced at once, so it must not be null.
void RandomBot::GetFlightPath(const Ref<Bird>& bird, PathCallback callback) {
    const auto [x, y] = m_behaviour->LevelBotDataManager()->LaunchRanges();
    const Vector2 launch(m_random.Range(x.Min, x.Max), m_random.Range(y.Min, y.Max));
    Vector2 lastHit;
    callback(m_behaviour->CalculateTrajectory(*bird, launch, m_behaviour->DefaultMask(), lastHit));
}

// The start at 100 with a strict comparison sets the reach and lets the earlier of two equals win:
// distances 120, 7 and 7 give the second component. Null entries are passed over, and an empty
// list gives null.
Ref<LevelObjectComponent> SniperBot::GetClosestTarget(Vector2 point,
                                                      const std::vector<Ref<LevelObjectComponent>>& components) {
    Ref<LevelObjectComponent> closest;
    float best = 100;
    for (const Ref<LevelObjectComponent>& component : components) {
        if (!component) continue;
        const float distance = glm::distance(point, PositionOf(*component));
        if (distance < best) {
            best = distance;
            closest = component;
        }
    }
    return closest;
}

// Goals first, then a light that still has to reach its target, then fireflies.
std::optional<Vector2> SniperBot::GetTarget(const Bird& bird) const {
    const Ref<GameManager> game = m_behaviour->GameManager();
    const Ref<Checkpoint> checkpoint = game ? game->CurrentCheckpoint() : nullptr;
    // The body is tested here for GetFlightPath as well, which reads its position once a target
    // has come back.
    if (!checkpoint || !bird.rb) return std::nullopt;
    std::vector<Ref<LevelObjectComponent>> goals;
    std::vector<Ref<LevelObjectComponent>> lights;
    std::vector<Ref<LevelObjectComponent>> fireflies;
    for (const Ref<LevelObject>& object : checkpoint->LevelObjects()) {
        if (!object) continue;
        // The else-if chain files an object among the goals at most once, by the first component
        // that fits; the light and firefly tests further down are separate and may list it again.
        if (const auto goal = object->GetLevelComponent<LevelGoalComponent>(); goal && Acceptable(goal->GoalType()))
            goals.push_back(goal);
        else if (const auto box = object->GetLevelComponent<BoxComponent>(); box && Acceptable(box->GoalType()))
            goals.push_back(box);
        else if (const auto trap = object->GetLevelComponent<TrapComponent>())
            goals.push_back(trap);
        else if (const auto key = object->GetLevelComponent<KeyComponent>())
            goals.push_back(key);
        if (const auto light = object->GetLevelComponent<LightSourceComponent>()) {
            const Ref<LightTargetComponent> target = light->LightTarget();
            if (!target || !target->IsGoalCompleted()) lights.push_back(light);
        }
        if (const auto firefly = object->GetLevelComponent<FireflyComponent>()) fireflies.push_back(firefly);
    }
    const Vector2 from = bird.rb->Position();
    if (const Ref<LevelObjectComponent> goal = GetClosestTarget(from, goals)) {
        // A goal on a chain falls when the chain's other end breaks.
        if (const auto anchor = goal->GetLevelObject()->GetLevelComponent<AnchorComponent>();
            anchor && m_chainManager) {
            std::vector<Ref<LevelObjectComponent>> ends;
            for (const Ref<Chain>& chain : m_chainManager->GetChainsAttachedToObject(anchor.Get())) {
                for (const Ref<AnchorComponent>& end : chain->Anchors()) {
                    if (end && end != anchor) ends.push_back(end);
                }
            }
            if (const Ref<LevelObjectComponent> end = GetClosestTarget(from, ends)) return PositionOf(*end);
        }
        return PositionOf(*goal);
    }
    // Nearness is measured to the light source, but the aim is the end of its beam.
    if (const auto light = RefAs<LightSourceComponent>(GetClosestTarget(from, lights).GetObject()))
        return light->GetLightBeamLastPosition();
    if (const Ref<LevelObjectComponent> firefly = GetClosestTarget(from, fireflies)) return PositionOf(*firefly);
    return std::nullopt;
}

void SniperBot::GetFlightPath(const Ref<Bird>& bird, PathCallback callback) {
    const std::optional<Vector2> target = bird ? GetTarget(*bird) : std::nullopt;
    if (!target) {
        callback(std::nullopt);
        return;
    }
    const Vector2 from = bird->rb->Position();
    // MapFloat is linear and does not clamp. A target 10 to the right and level with the bird
    // gives x = 10 / 20 * 3.8 + 0.7 = 2.6 and y = 20 / 40 * 8.8 - 3.8 = 0.6.
    const Vector2 launch(MapFloat(target->x - from.x, 0, 20, SniperX.Min, SniperX.Max),
                         MapFloat(target->y - from.y, -20, 20, SniperY.Min, SniperY.Max));
    m_sling->StartRoutine(CalculateFlightPath(bird, launch, std::move(callback)));
}

// Adds the current step's alteration and clears m_done, which keeps the search going. With an
// alteration of 0.5 in x, a launch at 4.3 would become 4.8 and is held at 4.5; further tries of
// that step repeat this x until its count runs out.
void SniperBot::EvaluateNextLaunchVector(Vector2& launch) {
    ++m_loopCount;
    const auto aims = m_behaviour->LevelBotDataManager()->SkerryConfig()->SniperBotAimConfig();
    if (m_aimConfigIndex < static_cast<int>(aims.size())) {
        const auto& change = aims[static_cast<std::size_t>(m_aimConfigIndex)].AimVectorAlteration;
        launch += Vector2(change.x, change.y);
    }
    launch.x = std::clamp(launch.x, SniperX.Min, SniperX.Max);
    launch.y = std::clamp(launch.y, SniperY.Min, SniperY.Max);
    m_done = false;
}

void SniperBot::CheckIterationCount() {
    const auto aims = m_behaviour->LevelBotDataManager()->SkerryConfig()->SniperBotAimConfig();
    if (m_aimConfigIndex >= static_cast<int>(aims.size())) {
        m_currentPath.reset();
        m_done = true;
        return;
    }
    if (m_loopCount < aims[static_cast<std::size_t>(m_aimConfigIndex)].MaxIterations) return;
    m_loopCount = 0;
    // With limits of 3 and 2, the third correction moves on to the second step and two more use up
    // the list, which drops the path and ends the search with none.
    if (++m_aimConfigIndex >= static_cast<int>(aims.size())) {
        m_currentPath.reset();
        m_done = true;
    }
}

// Tries a launch, looks at where it ends, and corrects it until the flight ends on something that can break.
Routine SniperBot::CalculateFlightPath(Ref<Bird> bird, Vector2 launch, PathCallback callback) {
    m_currentPath = FlightPath{};
    m_done = false;
    m_loopCount = 0;
    m_aimConfigIndex = 0;
    Physics::ColliderList near;
    while (true) {
        if (m_done || !bird) {
            callback(m_currentPath);
            co_return;
        }
        Vector2 lastHit;
        // The order matters: the second call overwrites lastHit, so the impact examined below is
        // that of the full mask and not of the ground flight.
        const FlightPath ground = m_behaviour->CalculateTrajectory(*bird, launch, m_behaviour->GroundMask(), lastHit);
        m_currentPath = m_behaviour->CalculateTrajectory(*bird, launch, m_behaviour->DefaultMask(), lastHit);
        co_await Seconds(0.125);
        // The bird may vanish during the wait; going back to the top ends the routine there and
        // still answers the callback.
        if (!bird) continue;
        // Fewer frames than the ground flight mean that something stopped the bird before the
        // ground, say 40 against 60.
        if (m_currentPath->size() < ground.size()) {
            // Set before the colliders are looked at, since an indestructible material or a kill
            // zone among them clears it again through EvaluateNextLaunchVector.
            m_done = true;
            Physics::OverlapCircle(lastHit, ImpactRadius, m_behaviour->DefaultMask(), ImpactColliders, near);
            for (const Ref<Collider>& collider : near) {
                if (!collider) continue;
                const Ref<SceneObject> object = collider->GetSceneObject();
                const Ref<MaterialComponent> material = object->GetComponentInParent<MaterialComponent>();
                if (material && material->GetIndestructible()) EvaluateNextLaunchVector(launch);
                if (object->GetComponent<KillZone>()) EvaluateNextLaunchVector(launch);
            }
        } else {
            EvaluateNextLaunchVector(launch);
        }
        CheckIterationCount();
    }
}

// The base makes no bot; LevelBotIngameController tests for that before it asks for a flight.
std::shared_ptr<ILevelBot> LevelBotFactory::Create() {
    return nullptr;
}

std::shared_ptr<ILevelBot> CustomLevelBotFactory::Create() {
    if (m_dataManager->BotType() == BotType::Sniper)
        return std::make_shared<SniperBot>(m_behaviour.Get(), m_chainManager.Get(), m_sling.Get());
    // Any type other than Sniper lands here. The fixed seed makes each new bot start the same
    // sequence of draws.
    return std::make_shared<RandomBot>(m_behaviour.Get(), 7919);
}
