/*
 * Finds the label on the same object on awake, and copies its glyph boxes when a derived class
 * asks for them.
 */
#include "level/results/complete/RichTextComponentProcessor.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"

DESCRIBE(RichTextComponentProcessor) {}

void RichTextComponentProcessor::InitRichTextComponent() {
    m_textComponent = GetComponent<Label>();
}

void RichTextComponentProcessor::CacheRichTextData() {
    m_textInfo = m_textComponent->GlyphBoxes();
    m_totalVisibleChars = static_cast<int>(m_textInfo.size());
}
