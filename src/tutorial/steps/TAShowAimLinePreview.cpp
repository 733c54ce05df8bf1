/*
 * Shows or hides the aim line along which the current bird would fly from the sling to a tutorial
 * target. OnStart drives it all in a fixed order: collect the target's own blocks, search for a
 * launch velocity, simulate the flight, then thin the simulated frames into the points of the
 * line. The search and the simulation share one way of stepping a body, so both follow the same
 * flight model. The launch direction and the target's position also go into the tutorial manager's
 * data container.
 */
#include "tutorial/steps/TAShowAimLinePreview.h"

#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/hatchlings/DropToBreakComponent.h"
#include "tutorial/TutorialManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

DESCRIBE(TAShowAimLinePreview) {
    FIELDS(Show);
    OPTIONAL_FIELDS(HighAngle, Velocity, Target);
}
DESCRIBE(TAShowAimLinePreviewBehaviour) {}

namespace {

constexpr float TargetRadius = 0.5f;
constexpr int ColliderSlots = 10;
// Bounds both flight loops, which would otherwise run on for an arc that never comes near the
// target.
constexpr int MaxSteps = 5000;
constexpr float SpeedStep = 1.0f;
constexpr float DegreesToRadians = 0.017453292f;

// What one fixed step does to a flying body: its gravity and its damping.
struct Stepper {
    Vector2 gravity;
    float damping;
};

// Works in distance per step, not in velocity, hence dt twice in the gravity. The clamp keeps
// strong drag from reversing the flight: with dt 0.02, a drag of 5 gives 0.9, while a drag of 60
// would give -0.2 and is held at 0.
Stepper StepperOf(const PhysicsBody& body, float dt) {
    return {Physics::Gravity() * body.GravityScale() * dt * dt, std::clamp(1 - dt * body.Drag(), 0.f, 1.f)};
}

} // namespace

void TAShowAimLinePreview::Inject(const Ref<Sling>& sling, const Ref<GameDatabase>& database,
                                  const Ref<TutorialManager>& manager,
                                  const Ref<TutorialTargetController>& controller) {
    m_sling = sling;
    m_gameDatabase = database;
    m_tutorialManager = manager;
    Target.Inject(controller);
}

void TAShowAimLinePreview::OnStart() {
    // Done from the start, so the tutorial moves on at once and the line stays visible until a
    // step with Show off hides it.
    m_isDone = true;
    if (!Show) {
        ResetAimHelper();
        return;
    }
    const Ref<Bird> bird = m_sling->CurrentBird();
    const Ref<SceneObject> target = Target.GetSceneObject();
    // Without a bird or a target there is no arc to show.
    if (!bird || !target) return;
    m_aimLineSimulationFrames.clear();
    const Vector2 aim(target->GetTransform()->Position());
    const Vector2 origin(m_sling->SlingStartWorldPos());

    Physics::ColliderList results;
    results.reserve(ColliderSlots);
    Physics::OverlapCircle(aim, TargetRadius, LayerMask::All(), ColliderSlots, results);
    // Has to be filled before CalculateLaunchData runs, because HitSomething reads it to let the
    // arc pass through the target's own blocks.
    m_selectedCollider.clear();
    const int blockLayer = LayerMask::IndexOf("Block");
    for (const Ref<Collider>& collider : results) {
        if (collider && LayerMask::IndexOf(collider->GetSceneObject()->Layer()) == blockLayer)
            m_selectedCollider.push_back(collider);
    }

    // The sign is turned, so gravity that pulls down, such as -9.81, is passed on as a positive
    // number.
    const float gravity = -(Physics::Gravity().y * bird->OriginalGravityScale());
    m_launchData = CalculateLaunchData(origin, aim, Velocity, gravity);
    TutorialDataContainer& data = m_tutorialManager->DataContainer();
    const float speed = glm::length(m_launchData.initialVelocity);
    // A speed close to zero has no direction, and dividing by it would spoil the vector.
    data.DragDirectionNormalized = speed > 1e-5f ? m_launchData.initialVelocity / speed : Vector2(0, 0);
    data.TargetAimPosition = aim;
    SimulateAimLine(aim);
    UpdateAimHelperVisualization();
}

LaunchData TAShowAimLinePreview::CalculateLaunchData(Vector2 origin, Vector2 target, float velocity,
                                                     float gravity) const {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    const float limit = config.InputMaxFlyAngle * DegreesToRadians;
    LaunchData result;
    // Once one arc has reached the target, the next speed with two arcs will do.
    bool reaches = false;
    // Tries rising speeds below the configured maximum: from 10 with a maximum of 13 these are 10,
    // 11 and 12. If none will do, the result is returned as it was constructed.
    for (float speed = velocity; speed < config.InputMaxFlyVelocity; speed += SpeedStep) {
        TrajectoryResultData solutions[2];
        const int found =
            TrajectoryUtils::CalculateTrajectory(origin, speed, target, gravity, solutions[0], solutions[1]);
        if (found <= 0) continue;
        int count = 0;
        for (int index = 0; index < found; ++index) {
            // Arcs steeper than the player may aim don't count, so a speed can have two solutions
            // and still be passed over.
            if (solutions[index].Angle > limit) continue;
            ++count;
            reaches = CanReachTargetTrajectory(target, solutions[index].Velocity) || reaches;
        }
        if (count >= 2 && reaches) {
            result.initialVelocity = solutions[HighAngle ? 1 : 0].Velocity;
            break;
        }
    }
    return result;
}

bool TAShowAimLinePreview::CanReachTargetTrajectory(Vector2 target, Vector2 velocity) const {
    const Ref<Bird> bird = m_sling->CurrentBird();
    if (!bird || !bird->rb) return false;
    const float radius = bird->BirdHitTestRadius();
    const float dt = Time::FixedDelta();
    const Stepper stepper = StepperOf(*bird->rb, dt);
    static const LayerMask mask{"Ground", "Block", "AdditionalBlock", "Chain"};
    Vector2 position(bird->GetTransform()->Position());
    Vector2 step = velocity * dt;
    for (int index = 0; index < MaxSteps; ++index) {
        // Gravity is added before damping, as in SimulateAimLine. The two loops must keep the same
        // order or their arcs drift apart.
        step = stepper.damping * (step + stepper.gravity);
        const Vector2 next = position + step;
        // Tested before the collision, so an arc that enters the target's radius counts even if
        // the same step also touches something.
        if (glm::distance(next, target) < TargetRadius) return true;
        if (HitSomething(next, position, radius, mask)) return false;
        position = next;
    }
    return true;
}

// Only blocks and chains stop an arc: the ground does not, nor the target's own blocks or what breaks when it drops.
bool TAShowAimLinePreview::HitSomething(Vector2 position, Vector2 previous, float radius, const LayerMask& mask) const {
    const Vector2 path = position - previous;
    const float distance = glm::length(path);
    // A bird that has not moved has no direction to cast in, and the division below would be by
    // zero.
    if (distance <= 0) return false;
    // Sweeps the bird's circle along the whole step, so a thin block between two positions is not
    // skipped.
    const CastHit hit = Physics::CircleCast(previous, radius, path / distance, distance, mask);
    if (!hit) return false;
    const Transform* parent = hit.collider->GetTransform()->Parent();
    if (parent && parent->GetSceneObject()->GetComponent<DropToBreakComponent>()) return false;
    if (std::ranges::find(m_selectedCollider, hit.collider) != m_selectedCollider.end()) return false;
    return hit.collider->GetSceneObject()->Layer() != "Ground";
}

void TAShowAimLinePreview::SimulateAimLine(Vector2 target) {
    m_aimLineSimulationFrames.clear();
    const Ref<Bird> bird = m_sling->CurrentBird();
    if (!bird || !bird->rb) return;
    const float dt = Time::FixedDelta();
    const Stepper stepper = StepperOf(*bird->rb, dt);
    Vector2 position(bird->GetTransform()->Position());
    m_aimLineSimulationFrames.push_back({Vector3(position, 0), 0});
    Vector2 step = m_launchData.initialVelocity * dt;
    float time = 0;
    for (int index = 0; index < MaxSteps; ++index) {
        step = stepper.damping * (stepper.gravity + step);
        position += step;
        // Ends the arc before this position is stored, so the line stops just short of the
        // target's radius.
        if (glm::distance(position, target) < TargetRadius) break;
        time += dt;
        m_aimLineSimulationFrames.push_back({Vector3(position, 0), time});
    }
}

void TAShowAimLinePreview::UpdateAimHelperVisualization() {
    const Ref<LineRenderer> line = m_sling->AimHelperLinePreviewRenderer();
    const Ref<Bird> bird = m_sling->CurrentBird();
    if (!line || !bird || !bird->rb) return;
    const CoreLevelConfig& config = m_gameDatabase->Config();
    line->SetEnabled(true);
    std::vector<Vector2> points{bird->rb->Position()};
    Vector2 last = points.back();
    for (const AimLineSimulationFrame& frame : m_aimLineSimulationFrames) {
        if (frame.Colliding == AimLineSimulationFrame::CollisionReport::Hit) break;
        const Vector2 position(frame.Position);
        // Thins the frames by straight distance from the last point kept. With a segment length of
        // 1 and frames 0.4 apart on a straight line, the points lie 1.2 apart.
        if (glm::distance(position, last) <= config.AimHelperSegmentLength) continue;
        if (static_cast<int>(points.size()) >= config.AimHelperMaxSegments) break;
        points.push_back(position);
        last = position;
    }
    // The count and the end are taken before the points are moved into the line. The bird's
    // position is in the list from the start, so the count is at least 1 and can be divided by.
    const int count = static_cast<int>(points.size());
    const Vector2 end = points.back();
    // Both searches walk back from the end of the line. With ten points 1 apart, a fade start of 2
    // and a fade end of 5, they stop at indexes 7 and 4, which are passed on as 0.7 and 0.4 of the
    // line.
    int fadeStart = -1;
    for (int index = count - 1; index >= 0; --index) {
        if (glm::distance(points[index], end) >= config.AimHelperFadeOutStart) {
            fadeStart = index;
            break;
        }
    }
    int fadeEnd = -1;
    for (int index = fadeStart; index >= 0; --index) {
        if (glm::distance(points[index], end) >= config.AimHelperFadeOutEnd) {
            fadeEnd = index;
            break;
        }
    }
    line->SetPoints(std::move(points));
    m_sling->SetAimHelperGradientColors(*line, bird->AimLineMaterial(), static_cast<float>(fadeEnd) / count,
                                        static_cast<float>(fadeStart) / count);
}

void TAShowAimLinePreview::ResetAimHelper() {
    if (const Ref<LineRenderer> line = m_sling->AimHelperLinePreviewRenderer()) line->SetEnabled(false);
}
