/*
 * Grows grass on the first of the level's shapes that has a SplineShape. The outline is taken
 * through the ground's transform once; then each grass layer in turn picks a template, has
 * GrassRuns find the fitting stretches on a worker, and makes one object for each stretch. The
 * containers of these objects go back to the caller in one list.
 */
#include "level/presentation/scenery/grass/BiomeGrassSpawner.h"

#include <algorithm>
#include <iterator>

#include "engine/async/WorkerPool.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/spline/SplineShape.h"
#include "level/model/CoreLevel.h"
#include "level/model/terrain/TerrainRecords.h"
#include "level/presentation/scenery/biomes/BiomeController.h"
#include "level/presentation/scenery/biomes/BiomeSettings.h"
#include "level/presentation/scenery/spawners/BiomeContainers.h"

DESCRIBE(BiomeGrassSpawner) {
    INJECTS(m_spawnParent);
}

Observable<IBiomeElementSpawner::Containers> BiomeGrassSpawner::Generate(const CoreLevel& level) {
    for (const Ref<SceneObject>& shape : level.SpriteShapesInstances()) {
        if (const Ref<SplineShape> ground = shape->GetComponent<SplineShape>()) return GrowOn(ground).AsObservable();
    }
    // A level with no such shape is no error; the caller gets an empty list.
    return Streams::Just(Containers());
}

Task<IBiomeElementSpawner::Containers> BiomeGrassSpawner::GrowOn(Ref<SplineShape> ground) {
    GrassRuns::Points outline;
    for (const Vector2 point : ground->Outline()) {
        outline.push_back(ground->GetTransform()->TransformPoint({point, 0}));
    }
    const Rect bounds = ground->Bounds();

    Containers strips;
    // The layers are copied, as the loop is suspended at the co_await and must not depend on the
    // settings' own vector meanwhile.
    for (const BiomeGrassSettings& layer : std::vector(m_biomeSettings->Grass())) {
        // A ground just at a minimum is passed over too: with the default of 2, a width of 2 gets
        // no grass.
        if (bounds.width <= layer.m_minimumGroundWidth || bounds.height <= layer.m_minimumGroundHeight) continue;
        std::ranges::copy(co_await GenerateGrassInternal(outline, layer), std::back_inserter(strips));
    }
    co_return strips;
}

Task<IBiomeElementSpawner::Containers> BiomeGrassSpawner::GenerateGrassInternal(GrassRuns::Points outline,
                                                                                BiomeGrassSettings layer) {
    // The reference points into layer, which the coroutine holds by value, so it stays good across
    // the co_await.
    const BiomeGrassSettings::RandomTemplateSetting& strip = layer.SelectRandomTemplate();
    const GrassRuns::Rules rules{layer.m_angle, layer.m_steepAngle, layer.m_minDistance, strip.Offset};
    // Only the search goes to the worker, with an outline and rules of its own; the scene objects
    // are made after the await.
    const auto runs =
        co_await WorkerPool::Run([outline = std::move(outline), rules] { return GrassRuns::Find(outline, rules); });
    Containers strips;
    for (const GrassRuns::ControlPointList& run : runs) {
        strips.push_back(CreateGrass(run, layer, strip));
    }
    co_return strips;
}

Ref<IBiomeItemContainer> BiomeGrassSpawner::CreateGrass(const GrassRuns::ControlPointList& run,
                                                        const BiomeGrassSettings& layer,
                                                        const BiomeGrassSettings::RandomTemplateSetting& strip) const {
    const Ref<SceneObject> object = Instantiate(strip.Template, Vector3(0), 0, m_spawnParent->SpawnRoot());
    std::vector<SplinePoint>& points = object->GetComponent<SplineShape>()->EditSpline().points;
    points.clear();
    // The strip stands at the middle of what it covers.
    std::vector<Vector3> covered;
    for (const Vector2 point : run.ControlPoints) {
        covered.emplace_back(point, 0);
    }
    const Vector3 center = SpriteShapeObjectData::FindCenterPoint(covered);
    const Ref<Transform> transform = object->GetTransform();
    // The object moves by the center and each point below gives it up again, so the two shifts
    // cancel.
    transform->SetLocalPosition(transform->LocalPosition() + center);
    for (const Vector3& point : covered) {
        const Vector3 local = point - center;
        // Measured from the last point kept: with a distance of 0.85, points at 0, 0.5 and 1 along
        // a line leave 0 and 1.
        if (!points.empty() && Math::Distance(points.back().position, local) < layer.m_pointDistributionDistance)
            continue;
        points.push_back({.position = local, .mode = TangentMode::Continuous, .height = strip.Width});
    }
    return object->GetComponent<BiomeGrassContainer>();
}
