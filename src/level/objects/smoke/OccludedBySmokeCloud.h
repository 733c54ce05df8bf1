#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Physics.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"

class LevelObject;
class Renderer;
class SmokeCloudManager;
class Sprite;

// In a level with smoke, gives its object a silhouette that shows through it.
class OccludedBySmokeCloud : public LevelObjectComponent {
    DESCRIBED(OccludedBySmokeCloud, LevelObjectComponent)

public:
    // A copy under the owner, or else under the other parent. An owner that lies deeper than the smoke comes forward.
    static Ref<SceneObject> SpawnInFront(const SceneObject* original, Transform& owner, Transform* overrideParent);

    void SetSimplifiedSprite(Ref<Sprite> sprite);
    bool OverridePositionOn() const { return m_overridePositionOn; }
    void SetOverridePositionOn(bool on) { m_overridePositionOn = on; }
    void SetOverridePosition(Vector2 position);
    void SetOverrideScale(Vector2 scale);
    void DisableEffect();

    void Setup() override;

private:
    void PlaceShape();

    Ref<SceneObject> m_simplifiedShapeTemplate;
    Ref<Sprite> m_simplifiedSprite;
    // The shape is placed like this renderer, or else like the object's own.
    Ref<Renderer> m_overrideRenderer;
    // Used when its x is above 0.
    Vector2 m_overrideScale{0};
    bool m_overridePositionOn = false;
    Vector2 m_overridePosition{0};
    Ref<Transform> m_overrideParent;
    InjectSibling<RendererComponent> m_rendererComponent;
    Inject<SmokeCloudManager> m_smokeCloudManager;
    Ref<SceneObject> m_spawnedSimplifiedShape;
    // The shape is made once, at the first setup under smoke.
    bool m_smokeCloudInitDone = false;
};

namespace GameUtils {

// Whether smoke overlaps the upright box of its collider. What has no box collider is never behind smoke. The smoke
// found goes into the caller's list, which keeps its memory for the next frame's question.
bool IsBehindSmokeCloud(const LevelObject* target, Physics::ColliderList& results);

} // namespace GameUtils
