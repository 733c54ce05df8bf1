#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialTargetElement.h"

#include "level/birds/flight/AimLineSimulationFrame.h"
#include "level/birds/flight/TrajectoryUtils.h"

#include <vector>

class Collider;
class GameDatabase;
class LayerMask;
class Sling;
class TutorialManager;
class TutorialTargetController;

// Shows, before a shot, the arc of a good shot at a target, and leaves its direction and end for the wait that holds
// the tutorial until the player shoots so. It searches upwards from a speed for two arcs within the sling's angle, one
// of which reaches the target unblocked, and takes the low or the high one. Without `Show` it hides the preview.
struct TAShowAimLinePreview
    : ITutorialActionDefinitionWith<Sling, GameDatabase, TutorialManager, TutorialTargetController> {
    DESCRIBED(TAShowAimLinePreview)

    TAShowAimLinePreview() = default;
    TAShowAimLinePreview(TutorialTargetElement target, bool show, bool highAngle, float velocity)
        : Show(show), HighAngle(highAngle), Velocity(velocity), Target(std::move(target)) {}

    void Inject(const Ref<Sling>& sling, const Ref<GameDatabase>& database, const Ref<TutorialManager>& manager,
                const Ref<TutorialTargetController>& controller) override;
    std::string Id() const override { return "TAShowAimLinePreview"; }
    bool IsDone() const override { return m_isDone; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}

    // Gravity is a positive magnitude; a zero velocity when no speed below the sling's greatest will do.
    LaunchData CalculateLaunchData(Vector2 origin, Vector2 target, float velocity, float gravity) const;
    // Flies the bird as the physics would, step by step: whether it comes near the target before a block stops it.
    bool CanReachTargetTrajectory(Vector2 target, Vector2 velocity) const;
    bool HitSomething(Vector2 position, Vector2 previous, float radius, const LayerMask& mask) const;
    void SimulateAimLine(Vector2 target);
    void UpdateAimHelperVisualization();
    void ResetAimHelper();

    bool Show = false;
    bool HighAngle = false;
    // In world units a second, where the search starts.
    float Velocity = 0;
    TutorialTargetElement Target;

    bool m_isDone = false;
    LaunchData m_launchData;
    FlightPath m_aimLineSimulationFrames;
    std::vector<Ref<Collider>> m_selectedCollider;
    Ref<Sling> m_sling;
    Ref<GameDatabase> m_gameDatabase;
    Ref<TutorialManager> m_tutorialManager;
};

class TAShowAimLinePreviewBehaviour
    : public TABehaviourOf<TAShowAimLinePreview, Sling, GameDatabase, TutorialManager, TutorialTargetController> {
    DESCRIBED(TAShowAimLinePreviewBehaviour,
              TABehaviourOf<TAShowAimLinePreview, Sling, GameDatabase, TutorialManager, TutorialTargetController>)
};
