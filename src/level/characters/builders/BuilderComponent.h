#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/flow/IGameManager.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/IDestroyable.h"

class Cart;
class DestroyComponent;
class LevelObject;

// The sibling of a BuilderComponent that does the building.
class IBuilderImplementation {
public:
    virtual ~IBuilderImplementation() = default;
    virtual bool IsDone() const = 0;
    // On bare ground it is attached to nothing.
    virtual void Activate(LevelObject* attachedTo, Vector2 contactPoint, Vector2 contactNormal) = 0;
    virtual void FreezeBuilder() = 0;
    virtual void SetData(float maxHeight, bool isLevelGoal) = 0;
    virtual bool CanActivateWhenCollidingWith(const LevelObject& other) const = 0;
    // On the ground.
    virtual bool CanActivate() const = 0;
    // Once. `activated` says whether it has begun to build.
    virtual void CollectGoal(bool activated) = 0;
};

// How a box tells a builder what to build.
class IStructureBuilder {
public:
    virtual ~IStructureBuilder() = default;
    virtual void SetData(float maxHeight, bool isLevelGoal) = 0;
};

// Something that is thrown out of a box and builds where it lands. This waits for a contact that allows building and
// hands it to the sibling that builds; it settles the goal of a builder that never does, and holds the turn meanwhile.
class BuilderComponent : public LevelObjectComponent,
                         public ICollidable,
                         public IDestroyable,
                         public IStructureBuilder,
                         public IGameStateDependency,
                         public IDamageInstigator {
    DESCRIBED(BuilderComponent, LevelObjectComponent)

public:
    void StartLevelObject() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnDestroyed() override { CollectGoal(); }
    void OnKilled() override;

    void SetData(float maxHeight, bool isLevelGoal) override {
        m_builderImplementation->SetData(maxHeight, isLevelGoal);
    }
    bool IsDone() const override { return m_builderImplementation->IsDone(); }

    float GetDamageMultiplierWhenInstigator() const override { return 1; }
    float GetDamageMultiplierToSelfWhenInstigator(bool /*ground*/) const override { return 1; }
    // It never hurts a block.
    float GetDamageMultiplierToReceiverWhenInstigator(LevelObject* receiver) const override;

private:
    void HandleCollision(const SceneObject& other, Vector2 contactPoint, Vector2 contactNormal);
    void CollectGoal();

    float m_autoDestructionTime = 5;
    float m_canBuildDelay = 5;

    InjectSibling<IBuilderImplementation> m_builderImplementation;
    InjectSibling<DestroyComponent> m_destroyComponent;
    Inject<Cart> m_cart;

    double m_startTime = 0;
    bool m_activated = false;
    bool m_goalCollected = false;
};
