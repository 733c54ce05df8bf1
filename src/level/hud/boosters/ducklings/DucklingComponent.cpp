/*
 * Handles a duckling's collisions by freeing and unsticking the level object it hits.
 */
#include "level/hud/boosters/ducklings/DucklingComponent.h"

#include "level/hud/boosters/Loosening.h"
#include "level/model/LevelObject.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(DucklingComponent) {}

void DucklingComponent::OnCollision(SceneObject* other, const std::vector<ContactPoint>&) {
    // The collider may sit on a child, so the level object is looked for among the parents too.
    // Clouds and objects without physics are left as they are.
    const Ref<LevelObject> object = other->GetComponentInParent<LevelObject>();
    if (!object || !object->HasLevelComponent<PhysicsComponent>() || object->HasLevelComponent<CloudBlockComponent>())
        return;
    Loosening::SetFree(*object);
    Loosening::Unstick(*object);
}
