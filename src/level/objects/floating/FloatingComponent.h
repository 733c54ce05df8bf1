#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/physics/PhysicsComponent.h"

class Renderer;
class SceneObject;
class Sprite;

// For a sibling that knows what its object looks like afloat.
class IFloatingStateOverride {
public:
    virtual ~IFloatingStateOverride() = default;
    virtual Ref<Sprite> GetFloatingSprite() const = 0;
    virtual Ref<SceneObject> GetFloatingParticles() const = 0;
};

// Lets its object hang in the air, in a shimmer, until it is told otherwise or reaches the sky.
class FloatingComponent : public LevelObjectComponent,
                          public IContactListener,
                          public DataProvider<FloatingComponentData> {
    DESCRIBED(FloatingComponent, LevelObjectComponent)

public:
    bool IsFloating() const { return m_isFloating; }
    void SetFloatingState(bool floating);

    void Setup() override;

private:
    void ApplyData(const FloatingComponentData& data) override { m_isFloating = data.floating; }
    void FillData(FloatingComponentData& data) override { data.floating = m_isFloating; }
    void OnTriggerEnter(const Collision& collision) override;
    void InitFloatingState(bool activate);
    Ref<SceneObject> Attach(const SceneObject* original) const;

    bool m_isFloating = false;
    Ref<SceneObject> m_floatingTemplate;
    Ref<SceneObject> m_floatingParticlesTemplate;
    Ref<Sprite> m_floatingSprite;
    Ref<Renderer> m_overrideRenderer;
    // Used when its x is above 0.
    Vector2 m_overrideScale{0};
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<RendererComponent> m_rendererComponent;
    InjectSibling<IFloatingStateOverride> m_floatingStateOverride;
    Ref<SceneObject> m_spawnedParticles;
    Ref<SceneObject> m_spawnedRenderer;
};
