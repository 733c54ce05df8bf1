#include "level/objects/blocks/HighlightBlockComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

DESCRIBE(HighlightBlockComponent) {
    FIELDS(m_alphaWhenSelected);
    INJECTS(m_rendererComponent);
}

void HighlightBlockComponent::Select(bool selected) {
    m_rendererComponent->SpriteRenderer()->SetAlpha(selected ? m_alphaWhenSelected : 0);
}
