/*
 * Declares the visible side of a reflector: it is told of light through ILightReflectableActivate
 * and answers by putting one of two sprites on its sibling's renderer.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/light/LightInterfaces.h"

class Sprite;

// Shows whether a reflector is lit.
class ReflectorViewComponent : public LevelObjectComponent, public ILightReflectableActivate {
    DESCRIBED(ReflectorViewComponent, LevelObjectComponent)

public:
    void Activate(bool on) override;

private:
    Ref<Sprite> reflectingState;
    Ref<Sprite> notReflectingState;
    InjectSibling<RendererComponent> m_rendererComponent;
};
