/*
 * Treats the touch of anything with the sky's layer or tag as the end of the flight and destroys
 * the object. The goal is not updated at the touch but in OnDestroyed.
 */
#include "level/flow/goals/ReleaseToCollectComponent.h"

#include "level/flow/goals/LevelGoalComponent.h"
#include "level/objects/destruction/DestroyComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(ReleaseToCollectComponent) {
    INJECTS(m_levelGoalComponent, m_destroyComponent);
}

void ReleaseToCollectComponent::OnDestroyed() {
    // An object without a goal is simply destroyed.
    if (m_levelGoalComponent) m_levelGoalComponent->UpdateGoal(false);
}

void ReleaseToCollectComponent::HandleCollision(const SceneObject& other) {
    // The effect plays a little lower, where it can be seen.
    if (other.Layer() == "Sky" || other.Tag() == "Sky")
        m_destroyComponent->DestroyObject(GetTransform()->Position2D() + VectorDown);
}
