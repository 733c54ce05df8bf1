/*
 * Moves a terrain shape between its saved record and the scene. Loading puts the centre of the
 * points into the transform and stores the points relative to it, then bakes. Saving writes the
 * transform, the sorting and the points as they stand, along with the owner when the shape has a
 * parent.
 */
#include "level/model/terrain/SpriteShapeObject.h"

#include "level/model/LevelObject.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/spline/SplineShape.h"
#include "engine/scene/Transform.h"

namespace {

// Rounds up to one of the steps 4, 8 and 16, and holds larger values at 16: 3 gives 4, 5 gives 8
// and 9 gives 16.
int SnapDetail(int detail) {
    if (detail > 8) return 16;
    return detail > 4 ? 8 : 4;
}

} // namespace

DESCRIBE(SpriteShapeObject) {
    FIELDS(spriteShape);
}

void SpriteShapeObject::ApplyData(const SpriteShapeObjectData& data) {
    const Vector3 center = SpriteShapeObjectData::FindCenterPoint(data.splinePositions);
    GetTransform()->SetPosition(center + Vector3(data.position, GetTransform()->Position().z));
    GetTransform()->SetLocalRotation(data.rotation);

    std::vector<SplinePoint>& points = spriteShape->EditSpline().points;
    points.clear();
    for (int index = 0; index < data.PointCount(); ++index) {
        // Takes off the centre that was added to the transform above, so that it is not counted
        // twice.
        points.emplace_back(data.Point(index)).position -= center;
    }
    checkpointIndex = data.checkpointIndex;
    // The check also keeps the division from a zero scale. A detail of 16 at scale 3 gives 5.33,
    // rounds to 5 and snaps to 8.
    if (data.pointScale > 0)
        spriteShape->SetDetail(SnapDetail(Math::RoundToInt(spriteShape->Detail() / data.pointScale)));

    // At once, so that it has its collider before anything can fall on it, on screen or not.
    spriteShape->Bake();
}

void SpriteShapeObject::FillData(SpriteShapeObjectData& data) {
    // A shape that stands within a level object is placed with it.
    if (const Transform* parent = GetTransform()->Parent()) {
        const Ref<IParentProvider> owner = parent->GetComponentInParent<IParentProvider>();
        // An id of 0 stands for a parent with no owner above it.
        data.parentInstanceId = owner ? owner->InstanceId() : 0;
        data.siblingIndex = GetTransform()->SiblingIndex();
    }
    data.position = GetTransform()->Position2D();
    data.rotation = GetTransform()->LocalRotation();
    data.checkpointIndex = checkpointIndex;
    data.sortingLayer = spriteShape->SortingLayerId();
    data.sortingLayerOrder = spriteShape->SortingOrder();
    data.Clear();
    for (const SplinePoint& point : spriteShape->GetSpline().points) {
        data.AddPoint(point);
    }
}
