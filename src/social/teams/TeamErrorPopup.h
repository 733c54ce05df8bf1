#pragma once

#include "social/teams/TeamRequest.h"
#include "ui/popups/Popup.h"

class LocalizedRichText;

// Says why a team request failed. A request that reached no server gets the network error instead.
class TeamErrorPopup : public UI::Popup {
    DESCRIBED(TeamErrorPopup, UI::Popup)

public:
    static void ShowError(const TeamRequest::Response& response);
    void SetErrorStatus(TeamRequest::Status status);

private:
    std::string m_genericFailure = "TEAMS/errorGeneric";
    std::string m_joinRequestPending = "TEAMS/joinRequestSent";
    std::string m_joinFailedTeamFull = "TEAMS/errorTeamFull";
    std::string m_invalidTeamName = "TEAMS/errorInvalidName";
    std::string m_invalidTeamDescription = "TEAMS/errorInvalidDescription";
    std::string m_titleFailure = "TEAMS/errorTitle";
    std::string m_titleSuccess = "TEAMS/joinRequestTitle";
    Ref<LocalizedRichText> m_errorMessage;
    Ref<LocalizedRichText> m_title;
};
