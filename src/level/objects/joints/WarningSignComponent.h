/*
 * Declares a sign component that keeps no reference to its joint: each call asks the JointManager
 * for it anew.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

class JointManager;

// A sign that hides the joint that holds it.
class WarningSignComponent : public LevelObjectComponent {
    DESCRIBED(WarningSignComponent, LevelObjectComponent)

public:
    void Setup() override;
    void StartLevelObject() override;

private:
    void DisableJoint();

    Inject<JointManager> m_jointManager;
    // The joint is looked up by this sibling.
    InjectSibling<PhysicsComponent> m_physicsComponent;
};
