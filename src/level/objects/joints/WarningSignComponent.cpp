/*
 * Hides the strap of the first joint found on the sign's physics component, both at setup and at
 * start. A call that finds no joint does nothing, so the other call gives a second chance.
 */
#include "level/objects/joints/WarningSignComponent.h"

#include "engine/reflect/Describe.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"

DESCRIBE(WarningSignComponent) {
    INJECTS(m_jointManager, m_physicsComponent);
}

void WarningSignComponent::Setup() {
    Super::Setup();
    DisableJoint();
}

void WarningSignComponent::StartLevelObject() {
    Super::StartLevelObject();
    DisableJoint();
}

void WarningSignComponent::DisableJoint() {
    if (const Ref<JointComponent> joint = m_jointManager->GetJointAttachedToObject(m_physicsComponent.Get())) {
        joint->MakeVisible(false);
    }
}
