#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"
class SpriteRenderer;

// Shows a sprite, half seen through, only while a booster aims at it.
class HighlightBlockComponent : public LevelObjectComponent {
    DESCRIBED(HighlightBlockComponent, LevelObjectComponent)

public:
    void Select(bool selected);

private:
    // Without one, the object's own.
    Ref<SpriteRenderer> m_highlight;
    float m_alphaWhenSelected = 0.5f;
    InjectSibling<RendererComponent> m_rendererComponent;
};
