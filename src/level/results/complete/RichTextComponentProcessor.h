#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Behaviour.h"

class Label;

// The base of components that reshape the glyphs of the label beside them.
class RichTextComponentProcessor : public Behaviour {
    DESCRIBED(RichTextComponentProcessor, Behaviour)

protected:
    void OnAwake() override { InitRichTextComponent(); }
    // Takes the glyphs as the label has laid them out, before any reshaping.
    void CacheRichTextData();

    Ref<Label> m_textComponent;
    // The label's glyph boxes, and how many there are.
    std::vector<Rect> m_textInfo;
    int m_totalVisibleChars = 0;

private:
    void InitRichTextComponent();
};
