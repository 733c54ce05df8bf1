/*
 * Binds the popup's label to a countdown that runs until the popup is destroyed.
 */
#include "meta/events/EventStartPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "meta/events/EventManagerBase.h"
#include "ui/localization/MetaUtils.h"

DESCRIBE(EventStartPopup) {
    FIELDS(m_durationLeft);
}

void EventStartPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Taken once, so the countdown keeps to this event even if another becomes current.
    const auto event = Manager().GetCurrentEvent();
    MetaUtils::CountDown(
        m_disposables, [this, event] { return Manager().GetTimeDurationTillEnd(event); },
        [this](const std::string& left) { m_durationLeft->SetText(left); });
}

void EventStartPopup::OnDestroy() {
    // Ends the countdown, whose callbacks hold `this`.
    m_disposables.Dispose();
    Super::OnDestroy();
}
