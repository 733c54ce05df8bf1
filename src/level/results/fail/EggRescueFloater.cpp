/*
 * Sends an egg through a midpoint, tilting it along its way, and takes its speed from the length
 * of the hatch animation. Setup has to come before CalculatePath, which reads the midpoint and
 * starts the animation routine.
 */
#include "level/results/fail/EggRescueFloater.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "ui/animation/SkeletonGraphicAnimator.h"

namespace {

const SkeletonGraphicAnimator::Animation CollectBig{"HatchDisplay"};
const SkeletonGraphicAnimator::Animation Collect{"Hatch"};

} // namespace

DESCRIBE(EggRescueFloater) {
    FIELDS(m_animator);
}

void EggRescueFloater::Setup(bool firstOrLast, Vector3 midPoint) {
    m_firstOrLast = firstOrLast;
    m_midPoint = midPoint;
}

void EggRescueFloater::CalculatePath() {
    SetPath(m_midPoint);
    StartRoutine(SetAnimationRoutine());
}

Routine EggRescueFloater::SetAnimationRoutine() {
    co_await Until([this] { return m_animator->HasInitialized(); });
    m_animator->SetAnimation(m_firstOrLast ? CollectBig : Collect);
    // The duration is read from the track just set; a clip of 2 s gives 0.5.
    m_speedMultiplier = 1 / m_animator->SkeletonGraphic()->Player().Current(0)->Duration();
}

void EggRescueFloater::MoveTo(float progress) {
    Transform& transform = *GetTransform();
    const Vector3 point = PointAt(progress);
    if (TurnTowardsTarget) {
        // Measured from the current position to the next point, so it must come before
        // SetPosition.
        const float heading = Math::SignedAngle({0, 1}, Vector2(point) - transform.Position2D()) - 90;
        // Adds a half turn to keep the egg from flying upside down: -135 becomes -315, the same as
        // 45.
        const float upright = std::abs(heading) > 90 ? heading - 180 : heading;
        // The tilt eases in and follows fully from a flight time of 0.5.
        transform.SetLocalRotation(
            Math::LerpAngle(transform.LocalRotation(), upright, Math::Clamp01(2 * FlightTime())));
    }
    transform.SetPosition(point);
}
