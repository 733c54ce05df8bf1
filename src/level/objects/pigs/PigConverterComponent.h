#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/PhysicsMaterial.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/materials/IMaterialPropertiesChanged.h"
#include "level/objects/materials/JellyComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/objects/pigs/PigPropertyComponent.h"

#include <string>

class ObjectPropertyConfig;
class PigAnimationSkeletonController;

// Lets a chilling wind turn the pig to glass, for good.
class PigConverterComponent : public LevelObjectComponent {
    DESCRIBED(PigConverterComponent, LevelObjectComponent)

public:
    // When the wind sets in: the pig is glass from here on, and shows both looks.
    void ConvertToGlassPig();
    // When it has passed: only the glass look is left.
    void ConvertToGlassDone();

    void Initialize() override;

private:
    PhysicsMaterial m_glassPigMaterial;
    Ref<ObjectPropertyConfig> m_glassPigConfig;
    Ref<PigAnimationSkeletonController> m_pigAnimationController;
    std::string m_animationName;
    InjectSibling<PigPropertyComponent> m_pigProperties;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimation;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<JellyComponent> m_jellyComponent;
    InjectSibling<PigComponent> m_pigComponent;
    InjectSiblings<IMaterialPropertiesChanged> m_materialComponents;
    Ref<PhysicsBody> m_rigidBody;
};
