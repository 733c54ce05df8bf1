/*
 * Shows a rail and exchanges its settings with the level data. ApplyData fills the spline, and
 * from then on each frame with points puts the two end markers on the curve, while the line is
 * laid out once. The spline holds the points, so whether the rail is there at all is asked of it.
 */
#include "level/objects/rails/Rail.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/objects/rails/Spline.h"

DESCRIBE(RailStart) {}

DESCRIBE(RailEnd) {
    FIELDS(bg);
}

DESCRIBE(Rail) {
    FIELDS(railEnd, railStart, spline, pointsPerSegment, direction, hasEnding, persistent);
    OPTIONAL_FIELDS(lineRenderer);
}

void RailEnd::TargetReached() {
    bg->SetColor(Color::Green);
}

void Rail::ApplyData(const RailData& data) {
    persistent = data.persistent;
    hasEnding = data.hasEnding;
    direction = data.direction;
    spline->points = data.points;
    spline->segments = data.segments;
    spline->loop = data.loop;
}

void Rail::FillData(RailData& data) {
    // The record's own instanceId is read back in, because the assignment replaces the whole
    // record.
    data = {data.instanceId, persistent, hasEnding, direction, spline->points, spline->segments, spline->loop};
}

bool Rail::HasPoints() const {
    return spline->Count() > 0;
}

void Rail::MoveToCheckpoint(Checkpoint& newCheckpoint) {
    GetTransform()->SetParent(newCheckpoint.GetTransform());
}

void Rail::OnFrame() {
    railStart->GetSceneObject()->SetActive(HasPoints());
    railEnd->GetSceneObject()->SetActive(HasPoints());
    if (!HasPoints()) {
        return;
    }
    // The flag is set on the first frame that has points, even if there is no line renderer.
    if (!std::exchange(setupDone, true) && lineRenderer) {
        DrawTrack();
    }
    // A reversed rail swaps the markers, so its start sits at parameter 1. On a loop both
    // parameters give the first point.
    railStart->GetTransform()->SetPosition({spline->Evaluate(direction ? 1 : 0), 0});
    railEnd->GetTransform()->SetPosition({spline->Evaluate(direction ? 0 : 1), 0});
}

void Rail::DrawTrack() {
    const int pieces = spline->Count() * pointsPerSegment;
    // One more vertex than pieces, to include both ends: 4 points at 10 each make 40 pieces and 41
    // vertices, and vertex 20 lies at parameter 0.5. OnFrame has already made sure that there are
    // points.
    lineRenderer->SetPointCount(pieces + 1);
    for (int index = 0; index <= pieces; ++index) {
        lineRenderer->SetPoint(index, spline->Evaluate(static_cast<float>(index) / static_cast<float>(pieces)));
    }
}
