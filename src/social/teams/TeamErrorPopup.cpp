/*
 * Turns the result of a team request into a popup: Failed opens the network error, and other
 * results open this popup, whose SetErrorStatus picks the text.
 */
#include "social/teams/TeamErrorPopup.h"

#include "engine/reflect/Describe.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamErrorPopup) {
    FIELDS(m_genericFailure, m_joinRequestPending, m_joinFailedTeamFull, m_invalidTeamName, m_invalidTeamDescription,
           m_titleFailure, m_titleSuccess, m_errorMessage, m_title);
}

void TeamErrorPopup::ShowError(const TeamRequest::Response& response) {
    if (response.result == TeamRequest::Status::Failed) {
        PopupHost::Show<NetworkErrorPopup>();
    } else if (const Ref<TeamErrorPopup> popup = PopupHost::Show<TeamErrorPopup>()) {
        popup->SetErrorStatus(response.result);
    }
}

void TeamErrorPopup::SetErrorStatus(TeamRequest::Status status) {
    using enum TeamRequest::Status;
    // Set first, so that only the pending case below has to replace it.
    m_title->SetText(m_titleFailure);
    switch (status) {
        // A success has nothing to report, so the popup closes again.
        case Success: Close(); return;
        // A join request that was sent is no failure, hence the other title.
        case JoinRequestPending:
            m_errorMessage->SetText(m_joinRequestPending);
            m_title->SetText(m_titleSuccess);
            return;
        case JoinFailedTeamFull: m_errorMessage->SetText(m_joinFailedTeamFull); return;
        case InvalidTeamName: m_errorMessage->SetText(m_invalidTeamName); return;
        case InvalidTeamDescription: m_errorMessage->SetText(m_invalidTeamDescription); return;
        default: m_errorMessage->SetText(m_genericFailure);
    }
}
