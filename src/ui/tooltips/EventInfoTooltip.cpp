/*
 * Puts one localized text on the first LocalizedRichText found at or below the tooltip, and does
 * nothing if there is none.
 */
#include "ui/tooltips/EventInfoTooltip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(EventInfoTooltip) {}

void EventInfoTooltip::SetLocalizationKey(const std::string& localizationKey) {
    const Ref<LocalizedRichText> text = GetSceneObject()->GetComponentInChildren<LocalizedRichText>();
    if (!text) return;
    // Cleared first, so that arguments of an earlier text are not applied to the new one.
    text->SetArguments({});
    text->SetText(localizationKey);
}
