#pragma once

#include "ui/tooltips/ToolTip.h"

class LocalizedRichText;

// A tooltip that points at something other than the tap.
class SpeechBubbleTooltip : public ToolTip {
    DESCRIBED(SpeechBubbleTooltip, ToolTip)

public:
    void SetText(const std::string& textId);
    void SetLocalizableArgument(const std::string& name, const std::string& textId);
    void SetPosition(Vector3 worldPosition);

private:
    Ref<LocalizedRichText> m_text;
};
