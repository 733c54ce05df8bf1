/*
 * Fills the label and moves the tooltip to a world position that the caller picks.
 */
#include "ui/tooltips/SpeechBubbleTooltip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(SpeechBubbleTooltip) {
    FIELDS(m_text);
}

void SpeechBubbleTooltip::SetText(const std::string& textId) {
    m_text->SetText(textId);
}

void SpeechBubbleTooltip::SetLocalizableArgument(const std::string& name, const std::string& textId) {
    m_text->SetLocalizableArgument(name, textId);
}

// Call it after the tooltip has been shown, since ToolTipContainer places a new one at the pointer
// and would overwrite an earlier position.
void SpeechBubbleTooltip::SetPosition(Vector3 worldPosition) {
    GetTransform()->SetPosition(worldPosition);
}
