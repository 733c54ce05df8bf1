/*
 * Turns the frames of a simulated flight into the points, fades and arrow that show the player's
 * aim. Update thins the frames into a forward and a backward line, hands them to the sling's
 * renderers, and then shows the ability's band and the arrow at the top of the view. It keeps no
 * state between calls, so each call switches every one of these parts on or off again.
 */
#include "level/birds/sling/AimLineVisualizer.h"

#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/lines/LineRenderer.h"
#include "level/birds/Bird.h"
#include "level/birds/flight/TrajectoryCalculator.h"
#include "level/birds/sling/Sling.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/presentation/camera/CameraController.h"

DESCRIBE(AimLineVisualizer) {
    INJECTS(m_gameDatabase, m_cameraController);
}

void AimLineVisualizer::Update(Sling& sling, const Bird& bird, const FlightPath& aimLineSimulationFrames) const {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    Vector2 lastDrawn = bird.Position();
    // The forward line starts at the bird and is therefore never empty, which FadeOut relies on
    // when it takes the last point.
    std::vector<Vector2> forward{lastDrawn};
    std::vector<Vector2> backward;
    std::vector<Vector2>* line = &forward;
    bool leavesTop = false;

    for (const AimLineSimulationFrame& frame : aimLineSimulationFrames) {
        const Vector2 point = frame.Position;
        // The switch is one way: frames after the first bounce stay on the backward line even if
        // they report no bounce themselves.
        if (frame.Colliding == AimLineSimulationFrame::CollisionReport::Bounce) line = &backward;
        // Spacing is measured from the last point kept. With a segment length of 0.5, points at
        // 0.2, 0.4 and 0.6 from it leave just the third. The empty test keeps the bounce point
        // however close it lies.
        if (line->empty() || Math::Distance(point, lastDrawn) > config.AimHelperSegmentLength) {
            line->push_back(lastDrawn = point);
            // The limit counts each line by itself, but reaching it on either one ends the whole
            // walk.
            if (std::ssize(*line) >= config.AimHelperMaxSegments) break;
        }
        leavesTop |= m_cameraController->IsAboveCameraTop(point);
    }

    sling.SetBirdHitCollider(false);
    FadeOut(sling, bird, forward);
    sling.AimHelperLineRenderer()->SetEnabled(true);
    sling.AimHelperLineRenderer()->SetPoints(std::move(forward));
    sling.BackwardAimHelperLineRenderer()->SetEnabled(!backward.empty());
    sling.BackwardAimHelperLineRenderer()->SetPoints(std::move(backward));

    ShowAbilityReach(sling, bird, aimLineSimulationFrames);

    // leavesTop can be true only if the loop saw a frame, so it must be tested before back() is
    // called.
    if (leavesTop && m_cameraController->ArrowZoneContains(aimLineSimulationFrames.back().Position)) {
        m_cameraController->UpdateAimLineArrow(aimLineSimulationFrames.back().Position.x);
    } else {
        m_cameraController->HideAimLineArrow();
    }
}

void AimLineVisualizer::FadeOut(Sling& sling, const Bird& bird, const std::vector<Vector2>& points) const {
    // Walks back to the first point that lies so far from the end; -1 without one.
    const auto backTo = [&points](int index, float distance) {
        while (index >= 0 && Math::Distance(points[index], points.back()) < distance) {
            --index;
        }
        return index;
    };
    const int count = static_cast<int>(points.size());
    // For ten points one unit apart in a straight line, with distances 2 and 3, start is index 7
    // and end is index 6, giving fractions 0.7 and 0.6. A line shorter than the first distance
    // gives -1 for both, which the sling clamps.
    const int start = backTo(count - 1, m_gameDatabase->Config().AimHelperFadeOutStart);
    const int end = backTo(start, m_gameDatabase->Config().AimHelperFadeOutEnd);
    sling.SetAimHelperGradientColors(bird.AimLineMaterial(), static_cast<float>(end) / count,
                                     static_cast<float>(start) / count);
    sling.BackwardAimHelperLineRenderer()->SetColor(bird.AimLineMaterial()->GetColor());
}

// A flight that is cut short has met something, and there the bird's ability sets off.
void AimLineVisualizer::ShowAbilityReach(Sling& sling, const Bird& bird, const FlightPath& frames) {
    LineRenderer& lane = *sling.AbilityReachRenderer();
    // Two frames are the least that can tell which way the bird was moving at the touch; the flag
    // passed below is true for a move to the right.
    const bool touches = frames.size() >= 2 && std::ssize(frames) <= TrajectoryCalculator::MAX_STEP_COUNT;
    const Vector2 touch = touches ? frames.back().Position : Vector2(0);
    const auto reach =
        touches ? bird.AbilityReach(touch, touch.x > frames[frames.size() - 2].Position.x) : std::nullopt;
    lane.SetEnabled(reach.has_value());
    if (!reach) return;

    const Color color = bird.AimLineMaterial()->GetColor();
    lane.SetWidth(reach->width);
    lane.SetGradient({{0, color}, {ReachFadeFrom, color}, {1, color.WithAlpha(0)}});
    lane.SetPoints({reach->from, reach->to});
}
