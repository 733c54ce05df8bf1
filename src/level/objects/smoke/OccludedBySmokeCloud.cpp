/*
 * Spawns a simplified shape for an object when the level has active smoke, and answers whether an
 * object is behind smoke. Setup makes the shape, gives it the sprite and places it. The setters
 * store their value first and touch the shape only if it exists, so they can be called before or
 * after Setup.
 */
#include "level/objects/smoke/OccludedBySmokeCloud.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/smoke/SmokeCloudManager.h"

namespace {

constexpr float TowardViewer = -0.1f;

} // namespace

#include <utility>

DESCRIBE(OccludedBySmokeCloud) {
    FIELDS(m_simplifiedSprite, m_simplifiedShapeTemplate, m_overrideScale, m_overridePositionOn, m_overridePosition);
    OPTIONAL_FIELDS(m_overrideRenderer, m_overrideParent);
    INJECTS(m_rendererComponent, m_smokeCloudManager);
}

Ref<SceneObject> OccludedBySmokeCloud::SpawnInFront(const SceneObject* original, Transform& owner,
                                                    Transform* overrideParent) {
    const Vector3 position = owner.LocalPosition();
    if (position.z > 0) {
        owner.SetLocalPosition({position.x, position.y, 0});
    }
    const Ref<SceneObject> copy = Instantiate(original, &owner);
    if (overrideParent) {
        copy->GetTransform()->SetParent(overrideParent);
    }
    return copy;
}

void OccludedBySmokeCloud::Setup() {
    Super::Setup();
    // The manager is asked first, so the flag is not used up while smoke is inactive, and a later
    // Setup can still make the shape.
    if (m_smokeCloudManager->IsActive() && !std::exchange(m_smokeCloudInitDone, true)) {
        m_spawnedSimplifiedShape = SpawnInFront(m_simplifiedShapeTemplate, *GetTransform(), m_overrideParent);
        // The sprite is handed over as a copy of the reference, so moving it back into the same
        // field is harmless.
        SetSimplifiedSprite(m_simplifiedSprite);
        PlaceShape();
    }
}

void OccludedBySmokeCloud::PlaceShape() {
    // The override wins, then the object's own renderer. With neither, the reference is null, and
    // the shape gets position 0 and scale 1.
    const Ref<Renderer> reference =
        m_overrideRenderer || !m_rendererComponent ? m_overrideRenderer : m_rendererComponent->GetRenderer();
    Transform* shape = m_spawnedSimplifiedShape->GetTransform();
    shape->SetLocalPosition(reference ? reference->GetTransform()->LocalPosition() : Vector3(0));
    shape->SetLocalScale(reference ? reference->GetTransform()->LocalScale() : Vector3(1));
    // Only an override renderer passes on its rotation, and only while the position is not
    // overridden as well.
    if (m_overrideRenderer && !m_overridePositionOn) {
        shape->SetLocalRotation(m_overrideRenderer->GetTransform()->LocalRotation());
    }
    // The overrides come after the reference's values, which would otherwise overwrite them.
    SetOverridePosition(m_overridePosition);
    if (m_overrideScale.x > 0) {
        SetOverrideScale(m_overrideScale);
    }
    // This shift has to be last, because the setters above write the whole local position. It is
    // made in world space, so the parent's scale does not change it: a shape at depth 0 ends at
    // -0.1.
    shape->SetPosition(shape->Position() + Vector3(0, 0, TowardViewer));
}

void OccludedBySmokeCloud::SetSimplifiedSprite(Ref<Sprite> sprite) {
    m_simplifiedSprite = std::move(sprite);
    if (m_spawnedSimplifiedShape) {
        m_spawnedSimplifiedShape->GetComponent<SpriteRenderer>()->SetSprite(m_simplifiedSprite);
    }
}

void OccludedBySmokeCloud::SetOverridePosition(Vector2 position) {
    // Stored even while the override is off. Turning the flag on does not move the shape by
    // itself; that takes a position set afterwards.
    m_overridePosition = position;
    if (m_overridePositionOn && m_spawnedSimplifiedShape) {
        m_spawnedSimplifiedShape->GetTransform()->SetLocalPosition({position, 0});
    }
}

// Unlike the position, this has no switch, and the test for an x above 0 is made only when the
// shape is placed. A direct call applies any scale.
void OccludedBySmokeCloud::SetOverrideScale(Vector2 scale) {
    m_overrideScale = scale;
    if (m_spawnedSimplifiedShape) {
        m_spawnedSimplifiedShape->GetTransform()->SetLocalScale({scale, 1});
    }
}

void OccludedBySmokeCloud::DisableEffect() {
    if (m_spawnedSimplifiedShape) {
        // The shape is hidden, not destroyed, and the setup flag stays set, so a further Setup
        // does not make a second one.
        m_spawnedSimplifiedShape->SetActive(false);
    }
}

bool GameUtils::IsBehindSmokeCloud(const LevelObject* target, Physics::ColliderList& results) {
    static const LayerMask Smoke{"SmokeCloud"};
    const auto collision = target->GetLevelComponent<CollisionComponent>();
    const Ref<BoxCollider> box = collision ? collision->Collider2D().As<BoxCollider>() : nullptr;
    // Returns before the query, so the list keeps whatever the caller had in it. Read it only
    // after a true result.
    if (!box) return false;
    Physics::OverlapBox(target->Position(), box->Size(), 0, Smoke, 1, results);
    return !results.empty();
}
