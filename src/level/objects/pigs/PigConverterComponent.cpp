/*
 * Turns a pig to glass in two steps that belong in this order. ConvertToGlassPig changes the
 * material, properties and physics and starts the glass rig; ConvertToGlassDone then hands idle
 * and mood animations over to that rig. Initialize must come before both, as it fetches the body
 * that the first step writes to.
 */
#include "level/objects/pigs/PigConverterComponent.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "level/model/components/ObjectPropertyConfig.h"
#include "level/objects/Siblings.h"
#include "level/objects/pigs/PigAnimationSkeletonController.h"

DESCRIBE(PigConverterComponent) {
    FIELDS(m_glassPigMaterial, m_glassPigConfig, m_pigAnimationController, m_animationName);
    INJECTS(m_pigProperties, m_idleAnimation, m_physicsComponent, m_jellyComponent, m_pigComponent,
            m_materialComponents);
    METHODS(ConvertToGlassPig, ConvertToGlassDone);
}

void PigConverterComponent::Initialize() {
    m_rigidBody = m_physicsComponent->Body();
}

void PigConverterComponent::ConvertToGlassPig() {
    DestroyNow(m_jellyComponent);
    m_pigAnimationController->GetSceneObject()->SetActive(true);
    m_pigAnimationController->PlayAnimation(m_animationName, true);
    m_rigidBody->SetMaterial(m_glassPigMaterial);
    m_pigProperties->SetConfig(m_glassPigConfig);
    // The new config has to be in place by now, so that whatever the setup and the listeners read
    // from the pig's properties is already that of glass.
    m_physicsComponent->Setup();
    Siblings::Tell(m_materialComponents, &IMaterialPropertiesChanged::OnMaterialPropertiesChanged);
}

void PigConverterComponent::ConvertToGlassDone() {
    // Or the next wind would hide the pig until its cloud has passed.
    m_pigAnimationController->Skeleton()->SetMaterial(nullptr);
    m_idleAnimation->SetNewController(m_pigAnimationController);
    m_idleAnimation->SetNewIdleAnimation(m_animationName);
    if (m_pigComponent) {
        m_pigComponent->SetNewController(m_pigAnimationController);
    }
}
