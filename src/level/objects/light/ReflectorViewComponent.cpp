/*
 * Swaps the sprite on the sibling's renderer whenever the light is switched, and sets the tint to
 * white so that the sprite shows in its own colours.
 */
#include "level/objects/light/ReflectorViewComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

DESCRIBE(ReflectorViewComponent) {
    FIELDS(reflectingState, notReflectingState);
    INJECTS(m_rendererComponent);
}

void ReflectorViewComponent::Activate(bool on) {
    const Ref<SpriteRenderer> renderer = m_rendererComponent->SpriteRenderer();
    renderer->SetSprite(on ? reflectingState : notReflectingState);
    renderer->SetColor(Color::White);
}
