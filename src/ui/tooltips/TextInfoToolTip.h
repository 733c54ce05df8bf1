#pragma once

#include "ui/tooltips/ToolTip.h"

class LocalizedRichText;

// A tooltip with one line of text.
class TextInfoToolTip : public ToolTip {
    DESCRIBED(TextInfoToolTip, ToolTip)

public:
    void SetText(const std::string& textId);
    const Ref<LocalizedRichText>& TextLabel() const { return m_text; }

private:
    Ref<LocalizedRichText> m_text;
};
