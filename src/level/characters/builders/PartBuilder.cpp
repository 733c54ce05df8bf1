/*
 * Creates parts, poses them and holds them still until a derived builder releases them together. A
 * part passes through SpawnLevelObject, which lists it in m_spawnedElements, then
 * SetupLevelObject, which freezes it and turns its damage off, and usually PopIn. UnfreezeParts
 * and EnablePartDamage walk that list at the end, so a part missing from it would stay frozen and
 * unhurt. Measuring and ray checks help to choose the place.
 */
#include "level/characters/builders/PartBuilder.h"

#include <algorithm>

#include "core/util/rules/GameUtils.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(PartBuilder) {
    FIELDS(m_visualRoot, m_animationDuration, m_baseBlockTemplate, m_baseBlockAngle, m_constructionParticles, m_metal,
           m_wood, m_glass, m_jelly);
    INJECTS(m_gameManager, m_destroyComponent, m_autoDestroyComponent, m_levelGoalComponent, m_fxManager,
            m_sceneObjectFactory, m_cameraController, m_physicsComponent);
}

// Drawn once here, so that SetupLevelObject gives the same material to each part of this builder.
void PartBuilder::Setup() {
    Super::Setup();
    m_blockMaterial = GameUtils::GetRandomBlockMaterial(m_metal, m_wood, m_glass, m_jelly);
}

void PartBuilder::FreezeBuilder() {
    m_physicsComponent->SimulateRigidbody(false);
}

bool PartBuilder::CanActivate() const {
    return IsOnScreen(GetTransform()->Position2D());
}

// Straight up gives 0, straight left 90 and straight right -90. Added to a part's own angle, it
// turns the part along with the direction of building.
float PartBuilder::LeanOf(Vector2 direction) {
    return Math::SignedAngle(VectorUp, direction);
}

// The result depends on the current rotation: a box 2 wide and 1 high gives (1, 0.5), but (0.5, 1)
// once turned by 90 degrees.
Vector2 PartBuilder::HalfSizeOf(const Collider* collider) {
    return collider ? collider->Bounds().Extents() : Vector2(0);
}

Ref<Collider> PartBuilder::ColliderOf(const LevelObject& part) {
    const Ref<CollisionComponent> collision = part.GetLevelComponent<CollisionComponent>();
    return collision ? collision->Collider2D() : nullptr;
}

void PartBuilder::EnableDamage(const LevelObject& part, bool enable) {
    if (const auto damage = part.GetLevelComponent<DamageComponent>()) damage->EnableDamage(enable);
}

bool PartBuilder::IsOnScreen(Vector2 point) const {
    return !GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), {point, 0});
}

// The ray may touch the piece it starts from, so hits on that collider are allowed. No hit at all
// counts as room. A ray has no width, so obstacles beside it go unnoticed.
bool PartBuilder::IsEnoughSpace(const Collider* collider, Vector2 position, Vector2 direction, float distance) const {
    const LayerMask obstacles{"Block", "Ground",          "Sky",   "KillZone", "BuildZone",
                              "Rope",  "AdditionalBlock", "Chain", "Cart"};
    return std::ranges::all_of(Physics::RaycastAll(position, direction, distance, obstacles),
                               [collider](const CastHit& hit) { return hit.collider == collider; });
}

Ref<LevelObject> PartBuilder::Create(const SceneObject* original, Vector2 position) const {
    return m_sceneObjectFactory->Create(original, {position, 0}, 0, m_gameManager->CurrentCheckpoint()->GetTransform())
        ->GetComponent<LevelObject>();
}

Ref<LevelObject> PartBuilder::SpawnLevelObject(const SceneObject* original) {
    const Ref<LevelObject> part = Create(original);
    m_gameManager->SpawnNewElementToCurrentCheckpoint(part, false);
    m_spawnedElements.push_back(part);
    return part;
}

// The part must have a PhysicsComponent, while damage and material are optional. Freezing is
// lifted by UnfreezeParts, which does not touch the immovable setting, so a base keeps it.
void PartBuilder::SetupLevelObject(LevelObject& part, Vector2 position, float angle, bool immovable) const {
    part.GetTransform()->SetRotation(angle);
    part.SetPosition(position);
    PhysicsComponent& physics = *part.GetLevelComponent<PhysicsComponent>();
    if (immovable) physics.SetImmovable(true, true);
    physics.Body()->SetFrozen(true);
    EnableDamage(part, false);
    if (const auto material = part.GetLevelComponent<MaterialComponent>()) material->SetMaterial(m_blockMaterial);
}

// The tween is the builder's, so that it goes on when the part is lost meanwhile.
Routine PartBuilder::PopIn(Ref<SceneObject> object, float duration) {
    if (!object) co_return;
    m_fxManager->SpawnOptimizedFX(m_constructionParticles, object->GetTransform()->Position());
    const auto grow = [object](float size) {
        // The elastic ease shoots past its end, and the clamp cuts that off: 1.1 becomes 1. The
        // part ends at scale 1 on each axis, whatever scale its template had.
        if (object) object->GetTransform()->SetLocalScale(Vector3(Math::Clamp01(size)));
    };
    // Shrunk before the tween's first step, so that the part does not flash up at full size.
    grow(0);
    co_await Tween::Value(this, 0, 1, duration, grow).Ease(Ease::Elastic::Out);
}

void PartBuilder::UnfreezeParts() const {
    for (const Ref<LevelObject>& part : m_spawnedElements) {
        if (const Ref<PhysicsBody> body = part ? part->GetComponent<PhysicsBody>() : nullptr) body->SetFrozen(false);
    }
}

// Parts lost meanwhile are skipped. Damage is turned on whatever the setting was before building.
void PartBuilder::EnablePartDamage() const {
    for (const Ref<LevelObject>& part : m_spawnedElements) {
        if (part) EnableDamage(*part, true);
    }
}
