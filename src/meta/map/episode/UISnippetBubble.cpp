/*
 * Labels a bubble with its number and unlock level, and passes clicks on as an event.
 */
#include "meta/map/episode/UISnippetBubble.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(UISnippetBubble) {
    FIELDS(m_id, m_numberText, m_tooltipText);
    METHODS(OnClick, PlaySound);
}

// The number is set as plain text, while the tooltip takes a localization key with the level as
// its argument.
void UISnippetBubble::SetLabels(int number, int unlockLevel) {
    m_numberText->SetText(ToText(number));
    m_tooltipText->SetText("GENERIC/levelUnlock");
    m_tooltipText->SetArgument("level", unlockLevel);
}

// Only announces the click, without saying which bubble it was.
void UISnippetBubble::OnClick() {
    EventManager::Send(SimpleEvent::SnippetBubbleClicked);
}

void UISnippetBubble::PlaySound() {
    AudioWrapper::Instance().PostEvent("ui_gen_popup_open_mini");
}
