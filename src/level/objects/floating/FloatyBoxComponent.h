#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class FXManager;

// A box that sets the blocks around it afloat when it breaks. Goals and indestructible blocks stay as they are.
class FloatyBoxComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(FloatyBoxComponent, LevelObjectComponent)

public:
    void OnDestroyed() override;
    void OnKilled() override;

private:
    Ref<SceneObject> m_destroyParticles;
    float m_effectRadius = 0;
    Ref<SceneObject> m_conversionEffect;
    Inject<FXManager> m_fxManager;
};
