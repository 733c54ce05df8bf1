/*
 * Shows a player's name and badge and passes the tag and name on to the report popup. Setup must
 * run first, since it stores both and connects the report button.
 */
#include "social/profile/PlayerInfoPopup.h"

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "backend/session/SkerryService.h"
#include "services/safety/PlayerInfoReportPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

DESCRIBE(PlayerInfoPopup) {
    FIELDS(m_profileName, m_profileBadge, m_reportButton, m_badgeSpriteMapping);
    INJECTS(m_service);
    STATE(m_tag);
}

// Turns the avatar number into a badge and leaves the rest to the other overload.
void PlayerInfoPopup::Setup(const std::string& tag, const std::string& name, int avatar) {
    Setup(tag, name, m_badgeSpriteMapping->GetPlayerBadge(avatar));
}

void PlayerInfoPopup::Setup(const std::string& tag, const std::string& name, const Badge* badge) {
    m_tag = tag;
    m_name = name;
    m_profileBadge->SetBadge(badge);
    m_profileName->SetText(name);
    // Removed before it is added, so calling Setup again on the same popup still opens one report
    // per tap.
    m_reportButton->OnClick().Remove(this, &PlayerInfoPopup::Report);
    m_reportButton->OnClick().Add(this, &PlayerInfoPopup::Report);
}

void PlayerInfoPopup::Report() {
    // Reachability is read at the tap, not at Setup, so a connection lost while the popup was open
    // leads to the error popup.
    if (m_service->InternetReachability().Value() != NetworkReachability::NotReachable) {
        PopupHost::Show<PlayerInfoReportPopup>()->Setup(m_tag, m_name);
    } else {
        PopupHost::Show<GenericErrorPopup>({{"title", "SIGNIN/signInNetworkErrorTitle"},
                                            {"message", "SIGNIN/signInNetworkErrorMessage"},
                                            {"confirm", "GENERIC/ok"}});
    }
}

// Fills the popup with made-up values, whatever state is asked for.
bool PlayerInfoPopup::ShowPopupPreview(int /*state*/) {
    Setup("sample-player", "Tansy Fairweather", 4);
    return true;
}
