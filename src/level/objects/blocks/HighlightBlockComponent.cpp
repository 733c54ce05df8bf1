/*
 * Switches a highlight by alpha alone: the chosen sprite gets the configured alpha when selected
 * and 0 otherwise, which makes it invisible.
 */
#include "level/objects/blocks/HighlightBlockComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

DESCRIBE(HighlightBlockComponent) {
    OPTIONAL_FIELDS(m_highlight);
    FIELDS(m_alphaWhenSelected);
    INJECTS(m_rendererComponent);
}

void HighlightBlockComponent::Select(bool selected) {
    const Ref<SpriteRenderer> sprite = m_highlight ? m_highlight : m_rendererComponent->SpriteRenderer();
    sprite->SetAlpha(selected ? m_alphaWhenSelected : 0);
}
