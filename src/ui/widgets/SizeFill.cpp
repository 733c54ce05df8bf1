/*
 * Sets the size or the upper anchor to its full value times the fill along one axis, and leaves
 * the other axis full.
 */
#include "ui/widgets/SizeFill.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(SizeFill) {
    FIELDS(m_fillDirection, m_useAnchors);
    STATE(m_currentFill);
}

Vector2 SizeFill::Full() {
    // Measured only once: after a fill the rectangle is already smaller, and measuring it again
    // would make two fills of 0.5 give a quarter.
    if (!m_full) {
        const Ref<RectTransform> rect = RectTransform::Of(this);
        m_full = m_useAnchors ? rect->AnchorMax() : rect->Size();
    }
    return *m_full;
}

void SizeFill::SetFill(float fill) {
    const Vector2 filled = Full() * (m_fillDirection == Direction::Horizontal ? Vector2(fill, 1) : Vector2(1, fill));
    const Ref<RectTransform> rect = RectTransform::Of(this);
    m_useAnchors ? rect->SetAnchorMax(filled) : rect->SetSize(filled);
    m_currentFill = fill;
}
