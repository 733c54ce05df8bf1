#pragma once

#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/characters/builders/BuilderComponent.h"
#include "level/model/LevelObjectComponent.h"

class AutoDestroyComponent;
class CameraController;
class Collider;
class DestroyComponent;
class FXManager;
class GameManager;
class LevelGoalComponent;
class LevelObject;
class PhysicsComponent;
class SceneObjectFactory;

// What the builder pig and the balloon spawner share: they put up parts of one material, one after the other, which
// stay frozen and unhurt until all of them stand.
class PartBuilder : public LevelObjectComponent, public IBuilderImplementation {
    DESCRIBED(PartBuilder, LevelObjectComponent)

public:
    void Setup() override;
    void FreezeBuilder() override;
    bool CanActivate() const override;

protected:
    // In degrees from straight up, positive to the left.
    static float LeanOf(Vector2 direction);
    // Those of its collider's upright bounds; zero without one.
    static Vector2 HalfSizeOf(const Collider* collider);
    static Ref<Collider> ColliderOf(const LevelObject& part);
    static void EnableDamage(const LevelObject& part, bool enable);

    bool IsOnScreen(Vector2 point) const;
    // Whether a ray meets nothing but that collider.
    bool IsEnoughSpace(const Collider* collider, Vector2 position, Vector2 direction, float distance) const;

    // Under the current checkpoint, but not yet one of its objects.
    Ref<LevelObject> Create(const SceneObject* original, Vector2 position = Vector2(0)) const;
    Ref<LevelObject> SpawnLevelObject(const SceneObject* original);
    void SetupLevelObject(LevelObject& part, Vector2 position, float angle, bool immovable = false) const;
    Routine PopIn(Ref<SceneObject> object, float duration);
    void UnfreezeParts() const;
    void EnablePartDamage() const;

    Ref<SceneObject> m_visualRoot;
    float m_animationDuration = 0;
    Ref<SceneObject> m_baseBlockTemplate;
    float m_baseBlockAngle = 0;

    Inject<GameManager> m_gameManager;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<AutoDestroyComponent> m_autoDestroyComponent;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;

    std::vector<Ref<LevelObject>> m_spawnedElements;
    float m_maxHeight = 0;

private:
    Ref<SceneObject> m_constructionParticles;
    // The odds of each material.
    float m_metal = 0;
    float m_wood = 0;
    float m_glass = 0;
    float m_jelly = 0;

    Inject<FXManager> m_fxManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<CameraController> m_cameraController;
    InjectSibling<PhysicsComponent> m_physicsComponent;

    BlockMaterial m_blockMaterial = BlockMaterial::None;
};
