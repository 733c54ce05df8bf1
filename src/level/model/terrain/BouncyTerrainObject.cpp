/*
 * Copies the sorting and spline points of springy terrain between its saved record and its
 * SplineShape. Loading replaces all points and then bakes the shape; saving clears the record
 * before it appends, so neither side keeps old points.
 */
#include "level/model/terrain/BouncyTerrainObject.h"

#include "engine/reflect/Describe.h"
#include "engine/render/spline/SplineShape.h"

DESCRIBE(BouncyTerrainObject) {
    FIELDS(spriteShape);
}

DESCRIBE(PhantomTerrain) {}

void BouncyTerrainObject::ApplyData(const BouncyTerrainObjectData& data) {
    spriteShape->SetSortingLayerId(data.sortingLayer);
    spriteShape->SetSortingOrder(data.sortingLayerOrder);
    std::vector<SplinePoint>& points = spriteShape->EditSpline().points;
    points.clear();
    for (int index = 0; index < data.PointCount(); ++index) {
        points.push_back(data.Point(index));
    }
    // Comes after the last edit, so that the baked shape is built from the new points.
    spriteShape->Bake();
}

void BouncyTerrainObject::FillData(BouncyTerrainObjectData& data) {
    data.sortingLayer = spriteShape->SortingLayerId();
    data.sortingLayerOrder = spriteShape->SortingOrder();
    data.Clear();
    for (const SplinePoint& point : spriteShape->GetSpline().points) {
        data.Append(point);
    }
}
