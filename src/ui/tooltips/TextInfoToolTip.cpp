/*
 * Hands the text id to the label in m_text, which must be assigned.
 */
#include "ui/tooltips/TextInfoToolTip.h"

#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(TextInfoToolTip) {
    FIELDS(m_text);
}

void TextInfoToolTip::SetText(const std::string& textId) {
    m_text->SetText(textId);
}
