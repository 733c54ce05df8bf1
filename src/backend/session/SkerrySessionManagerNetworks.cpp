// Linking the backend player to the build's sign-in network, and the choice when that account has another player.

#include "backend/kit/Player.h"
#include "backend/operations/IInventory.h"
#include "backend/profile/IPlayerProfile.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/session/KitCall.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/INetworkProviderManager.h"
#include "backend/signin/SignInChooseSaveFilePopup.h"
#include "backend/signin/SignInMessages.h"
#include "core/services/IGameRestarter.h"
#include "core/util/logging/Debug.h"
#include "engine/device/KeyValueStore.h"
#include "ui/popups/PopupHost.h"

using Skerry::NetworkCredentials;
using Skerry::NetworkProvider;
using PlayerError = Skerry::Player::ErrorCode;

// Only the build's own provider can report itself unavailable; for another network the answer is
// true.
bool SkerrySessionManager::IsNetworkAvailable(NetworkProvider network) const {
    return network != m_networkProviderManager->Provider() || m_networkProviderManager->IsNetworkAvailable();
}

bool SkerrySessionManager::IsAnyNetworkConnected() const {
    return CurrentPlayer() && !CurrentPlayer()->Networks().empty();
}

bool SkerrySessionManager::IsNetworkConnected(NetworkProvider network) const {
    return CurrentPlayer() && CurrentPlayer()->Networks().contains(network);
}

// The connection check must come first: it guards both the player pointer and the at() lookup,
// which throws for a missing key.
bool SkerrySessionManager::IsLinkedAs(NetworkProvider network, const std::string& userId) const {
    return IsNetworkConnected(network) && CurrentPlayer()->Networks().at(network) == userId;
}

// The caller shows a busy popup until it is answered, so it is answered however the task ends.
Routine SkerrySessionManager::Answer(Task<bool> task, Delegate<void(bool)> callback) {
    // Stays false when the task is cancelled or throws. Cancelling is a normal end and is not
    // logged.
    bool succeeded = false;
    try {
        succeeded = co_await std::move(task);
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    callback(succeeded);
}

void SkerrySessionManager::LoginWithNetwork(NetworkProvider network, Delegate<void(bool)> callback) {
    if (network != m_networkProviderManager->Provider()) return;
    m_tokenSource.Reset();
    Answer(AuthenticateAndLink(network), std::move(callback)).Start(this);
}

// The linking steps return no result, so success is read from the state they leave behind: a
// logged-in session, and a provider that was told of its link through OnProviderConnectedToSkerry.
Task<bool> SkerrySessionManager::AuthenticateAndLink(NetworkProvider network) {
    const auto result = co_await OrCancel(m_tokenSource, m_networkProviderManager->Authenticate());
    if (result != NetworkProviderManagerResult::Success) co_return false;

    co_await ConnectWithProvider(network, m_networkProviderManager->UserId());
    co_return m_services->IsLoggedIn() && m_networkProviderManager->Connected();
}

Task<> SkerrySessionManager::ConnectWithProvider(NetworkProvider network, std::string userId) {
    co_await DoLoginWithNetworkProvider(network, std::move(userId));
}

// Runs in stages: make sure there is a session, link or switch if the account is not linked yet,
// then restart or report. The login status set along the way decides the last stage, because
// SwitchAccount and AddNetwork overwrite it.
Routine SkerrySessionManager::DoLoginWithNetworkProvider(NetworkProvider network, std::string userId) {
    if (!CurrentPlayer()) {
        SignInMessages::ShowNetworkError();
        co_return;
    }
    if (m_services->IsLoggedIn()) {
        // The starting point for a live session; it remains if the account turns out to be linked
        // already.
        m_currentUserLoginStatus = UserLoginStatus::SameUser;
    } else {
        co_await TryToRestoreSession();
    }

    bool succeeded = true;
    // Linking is skipped when the provider has no user id or the player already has this very id.
    // If the player's entry for the network is "ab12" and userId is "ab12", succeeded stays true
    // and only the success message follows. With "cd34" the account goes through LinkOrSwitch.
    if (m_services->IsLoggedIn() && !userId.empty() && !IsLinkedAs(network, userId))
        succeeded = co_await LinkOrSwitch();
    // A failed SwitchAccount ends here, because it marks the session as logged out. LinkOrSwitch
    // has told the player by then.
    if (!m_services->IsLoggedIn()) co_return;

    // Checked against the player's networks, not against succeeded, so an account that was linked
    // before also marks the provider as connected.
    if (IsNetworkConnected(network)) m_networkProviderManager->OnProviderConnectedToSkerry();
    if (m_currentUserLoginStatus == UserLoginStatus::SwitchedUser ||
        m_currentUserLoginStatus == UserLoginStatus::NotRegistered) {
        KeyValueStore::SetInt(SHOW_ACCOUNT_CONNECTED_POPUP, 1);
        // Saved before the restart, so that the flag is in the store when the game comes up again.
        KeyValueStore::Save();
        co_await NextFrame();
        // The restart takes the place of the success message.
        IGameRestarter::Current()->Restart();
    } else if (succeeded) {
        SignInMessages::ShowSuccess(*m_networkProviderManager);
    }
}

// Tells the player when it does not succeed.
Task<bool> SkerrySessionManager::LinkOrSwitch() {
    const std::optional<NetworkCredentials> credentials = m_networkProviderManager->GetNetworkCredentials();
    if (!credentials) Debug::LogError("No credentials!");

    // Error is the starting value so that missing credentials skip both branches below and end in
    // the error message.
    CloudProgress choice = CloudProgress::Error;
    if (credentials) choice = co_await CheckForExistingProgress(*credentials);
    if (choice == CloudProgress::Cancel) {
        SignInMessages::ShowCancelled();
        co_return false;
    }

    bool succeeded = false;
    // Remote logs in as the account's own player. Local and NotFound both keep the current player
    // and add the network to it.
    if (choice == CloudProgress::Remote) {
        succeeded = co_await SwitchAccount(*credentials);
    } else if (choice != CloudProgress::Error) {
        succeeded = co_await AddNetwork(*credentials);
    }
    if (!succeeded) SignInMessages::ShowError();
    co_return succeeded;
}

// Takes the credentials by value, because a coroutine may outlive what a reference parameter
// refers to.
Task<CloudProgress> SkerrySessionManager::CheckForExistingProgress(NetworkCredentials credentials) {
    // Has three states after the search: unset if it failed, empty if the account has no player,
    // and otherwise the id of the player found.
    std::optional<std::string> playerId;
    KitCall search;
    // The callbacks write to locals of this coroutine. Waiting for Done below keeps those locals
    // alive until the call has ended.
    m_services->Session()->FindPlayer(credentials, search.Ends([&playerId](const std::string& id) { playerId = id; }),
                                      search.Ends([](Skerry::Session::ErrorCode code) {
                                          Debug::LogErrorFormat("Error while searching for player: {0}",
                                                                EnumName(code));
                                      }));
    co_await search.Done();

    if (!playerId) co_return CloudProgress::Error;
    if (playerId->empty()) co_return CloudProgress::NotFound;
    co_return co_await ChooseSaveFile(*playerId);
}

Task<CloudProgress> SkerrySessionManager::ChooseSaveFile(std::string remotePlayerId) {
    const auto request = std::make_shared<RequestPublicPlayerProgress>(remotePlayerId);
    co_await m_serverRequestHandler->Run(request, {});
    if (!request->Response) {
        Debug::LogErrorFormat("Error retrieving player progress! {0}", EnumName(request->ErrorCode));
        co_return CloudProgress::Error;
    }
    const PlayerPublicStateResponse& state = *request->Response;
    const SaveFileInfo remote{state.PlayerName, state.Avatar, state.Level, state.Currency};
    const SaveFileInfo local{m_playerProfile->GetPlayerName(), m_playerProfile->GetPlayerAvatar(),
                             m_inventory->GetSagaLevel(), m_inventory->GetCoins()};

    // Bounds the popup's callback to this coroutine. The callback holds a reference to choice, so
    // it must not run once this frame is gone.
    const Lifetime asking;
    std::optional<CloudProgress> choice;
    const auto popup = PopupHost::Show<SignInChooseSaveFilePopup>();
    popup->SetData(local, remote, {asking, [&choice](CloudProgress picked) { choice = picked; }});
    // The popup can also go away without an answer, and then the empty reference ends the wait.
    // Without that test the sign-in would hang.
    co_await Until([&] { return choice || !popup; });
    if (popup) popup->Close();
    // A popup that vanished unanswered counts as Cancel, so neither save is picked for the player.
    co_return choice.value_or(CloudProgress::Cancel);
}

Task<bool> SkerrySessionManager::SwitchAccount(NetworkCredentials credentials) {
    BeginSession();
    bool loggedIn = false;
    KitCall login;
    m_services->Session()->Login(credentials, login.Ends([&loggedIn] { loggedIn = true; }),
                                 login.Ends([](Skerry::Session::ErrorCode code) {
                                     Debug::LogErrorFormat("Login session failed with {0}", EnumName(code));
                                 }));
    co_await login.Done();

    // Set on failure too: the old session is not kept, and DoLoginWithNetworkProvider stops when
    // it sees the player logged out.
    m_services->SetIsLoggedIn(loggedIn);
    if (loggedIn) m_currentUserLoginStatus = UserLoginStatus::SwitchedUser;
    co_return loggedIn;
}

Task<bool> SkerrySessionManager::AddNetwork(NetworkCredentials credentials) {
    std::optional<PlayerError> error;
    KitCall call;
    // After the choice of Local the account already belongs to another player, hence
    // acquireIfUsed. For NotFound there is no other player to take it from.
    CurrentPlayer()->AddNetwork(credentials, /*acquireIfUsed=*/true, call.Ends(),
                                call.Ends([&error](PlayerError code) { error = code; }));
    co_await call.Done();

    if (!error) {
        m_currentUserLoginStatus = UserLoginStatus::UpgradedUser;
    } else if (error != PlayerError::ErrorConflict && error != PlayerError::ErrorNotFound) {
        Debug::LogErrorFormat("Player.AddNetwork failed with error: {0}", EnumName(*error));
    }
    co_return !error;
}

void SkerrySessionManager::DisconnectAccount(Delegate<void(bool)> callback) {
    Answer(Unlink(), std::move(callback)).Start(this);
}

// Removes the backend link first and signs out of the platform only once that link is gone. If
// removing fails, the provider remains signed in and connected.
Task<bool> SkerrySessionManager::Unlink() {
    const NetworkProvider network = m_networkProviderManager->Provider();
    // Needs both the backend link and the provider's own connected flag. Otherwise the answer is
    // false and no message is shown.
    if (!IsNetworkConnected(network) || !m_networkProviderManager->Connected()) co_return false;

    co_await RemoveNetwork(network);
    // RemoveNetwork reports no result, so the player's list of networks tells whether it worked.
    if (IsNetworkConnected(network)) {
        co_await SignInMessages::Show("SIGNIN/errorDisconnectTitle", "SIGNIN/errorDisconnectMessage")
            ->OnCloseAsObservable();
        co_return false;
    }
    co_await m_networkProviderManager->Logout();
    // The callback is answered only after the player has closed this message.
    co_await SignInMessages::Show("SIGNIN/successDisconnectTitle", "SIGNIN/successDisconnectMessage")
        ->OnCloseAsObservable();
    co_return true;
}

Task<> SkerrySessionManager::RemoveNetwork(NetworkProvider network) {
    co_await CoRemoveNetwork(network);
}

Routine SkerrySessionManager::CoRemoveNetwork(NetworkProvider network) {
    KitCall call;
    CurrentPlayer()->RemoveNetwork(network, call.Ends(), call.Ends([](PlayerError code) {
        // A network failure is expected now and then and is not logged. Either way the call ends
        // normally, and Unlink finds the network still linked.
        if (code == PlayerError::ErrorNetworkFailure) return;
        Debug::LogErrorFormat("Failed to remove network {0}", EnumName(code));
    }));
    co_await call.Done();
}
