/*
 * Opens the leaderboard popup on a click when the player is logged in and the network is
 * reachable, and shows a network error popup otherwise. OnAwake hooks the click of the Button on
 * the same object to OpenLeaderboard.
 */
#include "social/leaderboards/LeaderboardButton.h"

#include "backend/requests/ServerRequestHandler.h"
#include "backend/session/SkerryService.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "social/leaderboards/LeaderboardPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

DESCRIBE(LeaderboardButton) {
    INJECTS(m_serverRequestHandler, m_skerryService);
    METHODS(OpenLeaderboard);
}

void LeaderboardButton::OnAwake() {
    GetComponent<Button>()->OnClick().Add(this, &LeaderboardButton::OpenLeaderboard);
}

void LeaderboardButton::OpenLeaderboard() {
    // Both conditions must hold. LeaderboardPopup::Pull asks for nothing without a login, so
    // opening the popup then would show no rows.
    if (m_serverRequestHandler->IsLoggedIn() &&
        m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable) {
        PopupHost::Show<LeaderboardPopup>();
        return;
    }
    PopupHost::Show<GenericErrorPopup>({{"title", "SIGNIN/signInNetworkErrorTitle"},
                                        {"message", "SIGNIN/signInNetworkErrorMessage"},
                                        {"confirm", "GENERIC/ok"}});
}
