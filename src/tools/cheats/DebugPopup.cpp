/*
 * Opens the testers' message popup and fills its labels once the host has made it; callers must
 * expect null, without cheats or when the host gives none.
 */
#include "tools/cheats/DebugPopup.h"

#include "config/build/BuildConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(DebugPopup) {
    FIELDS(m_title, m_message);
}

Ref<DebugPopup> DebugPopup::Show(const std::string& title, const std::string& message) {
    if (!BuildConfig::Cheats()) return nullptr;
    const Ref<DebugPopup> popup = PopupHost::Show<DebugPopup>();
    if (popup) {
        popup->m_title->SetText(title);
        popup->m_message->SetText(message);
    }
    return popup;
}
