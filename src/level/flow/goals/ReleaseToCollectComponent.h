/*
 * Feeds solid contacts and trigger contacts into one check, so the sky is noticed whichever way
 * its collider is set up. The touch only asks the sibling for destruction; the goal waits for
 * OnDestroyed.
 */
#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"

#include <vector>

class DestroyComponent;
class LevelGoalComponent;
class SceneObject;

// Destroys a floating object when it reaches the sky, and collects its goal if it has one.
class ReleaseToCollectComponent : public LevelObjectComponent, public ICollidable, public IDestroyable {
    DESCRIBED(ReleaseToCollectComponent, LevelObjectComponent)

public:
    // The other object must not be null, as it is dereferenced at once. Where the contact points
    // lie plays no part.
    void OnCollision(SceneObject* other, const std::vector<ContactPoint>&) override { HandleCollision(*other); }
    void OnTriggerCollision(SceneObject* other) override { HandleCollision(*other); }
    void OnDestroyed() override;

private:
    void HandleCollision(const SceneObject& other);

    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
};
