#pragma once

#include "backend/kit/Consents.h"
#include "backend/kit/Session.h"
#include "backend/signin/CloudProgress.h"
#include "core/events/records/BackendEvents.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class ClientOperationManager;
class ICrashReportManager;
class INetworkProviderManager;
class IPushNotificationsManager;
class IUserPrefs;
class IInventory;
class IPlayerProfile;
class MetaGameParameters;
class ServerRequestHandler;
class SkerryProfileFieldUpdater;
class SkerryServices;

namespace Skerry {
class TosDialog;
}

// How the current player came to be logged in.
enum class UserLoginStatus { Unknown, NotRegistered, SameUser, NewUser, SwitchedUser, UpgradedUser };
ENUM_NAMES(UserLoginStatus, Unknown, NotRegistered, SameUser, NewUser, SwitchedUser, UpgradedUser)

// Logs in to the backend at every start and restart, keeps the player's consents, and links the player to a sign-in
// network. A source file holds each of the three. The outcome of a login goes out on the bus as SkerryLoginStatus.
class SkerrySessionManager : public Object, public IInjected, public IDisposable {
    DESCRIBED(SkerrySessionManager, Object)

public:
    using Consent = Skerry::Consents::Consent;
    using SkerryLoginStatus = ::SkerryLoginStatus;

    // A device key: 1 from the switch to another account until the player has been told.
    static constexpr const char* SHOW_ACCOUNT_CONNECTED_POPUP = "AccountConnected";

    void StartLogin();
    // Does nothing during a login, nor when logged in unless one of the two is set.
    void RetryLogin(bool force = false, bool forceFetchAssets = false);
    // Forgets the player: their save file and every device key.
    void DeleteCurrentUser();
    UserLoginStatus CurrentUserLoginStatus() const { return m_currentUserLoginStatus; }
    // Set when the backend has refused the stored player as banned.
    const std::optional<Skerry::Session::FailureDetails>& Failure() const { return m_failure; }
    void Dispose() override;

    // Asks the backend, unless it has already answered for this session.
    void CheckUserConsents();
    // Asks again, for an answer that was given outside the game.
    void RefreshUserConsents();
    void UpdateConsents(const std::vector<Consent>& consents);
    bool HasConsents() const { return m_hasConsents; }
    const std::optional<Consent>& AgeCheckConsent() const { return m_ageCheckConsent; }
    const std::optional<Consent>& GdprConsent() const { return m_gdprConsent; }
    bool IsGDPRConsentAnswerPending() const;
    // Notes the answer that is on its way, so that the question is not asked again.
    void UpdateConsentAnswer(ConsentAnswer answer) { m_pendingConsentAnswer = answer; }
    std::string GetConsentLocale() const { return {}; }
    // What a social network may do with the player's data: nothing special, or "LDU" for limited use.
    const std::vector<std::string>& DataProcessingOptions() const { return m_dataProcessingOptions; }

    bool IsNetworkAvailable(Skerry::NetworkProvider network) const;
    bool IsAnyNetworkConnected() const;
    bool IsNetworkConnected(Skerry::NetworkProvider network) const;
    // Both tell the player how it went. The first is not answered for a network other than the build's.
    void LoginWithNetwork(Skerry::NetworkProvider network, Delegate<void(bool connected)> callback);
    void DisconnectAccount(Delegate<void(bool disconnected)> callback);

private:
    using SessionError = std::optional<Skerry::Session::ErrorCode>;

    void OnInjected() override;

    Routine DoLogin();
    void BeginSession();
    Routine TryToRestoreSession();
    Routine RestoreSession();
    Routine SignInAgain(SessionError& error);
    Routine RegisterPlayer();
    void FinishSessionStart(UserLoginStatus status, SessionError error);
    Task<bool> WaitForSaveFile();
    void GiveUpLogin();
    Routine CheckGDPR();
    Routine ShowScheduledErasure();
    // Shows the terms for as long as they stand unaccepted.
    Routine OpenTOSDialog(Skerry::TosDialog& dialog, bool mustAsk);
    void AdoptAccount();
    Routine StartOnlineServices();
    void OnPaymentsInitialized();

    void InitializeCrashAnalytics(const std::vector<Consent>& consents);

    static Routine Answer(Task<bool> task, Delegate<void(bool)> callback);
    Task<bool> AuthenticateAndLink(Skerry::NetworkProvider network);
    Task<> ConnectWithProvider(Skerry::NetworkProvider network, std::string userId);
    Routine DoLoginWithNetworkProvider(Skerry::NetworkProvider network, std::string userId);
    bool IsLinkedAs(Skerry::NetworkProvider network, const std::string& userId) const;
    Task<bool> LinkOrSwitch();
    Task<CloudProgress> CheckForExistingProgress(Skerry::NetworkCredentials credentials);
    Task<CloudProgress> ChooseSaveFile(std::string remotePlayerId);
    Task<bool> SwitchAccount(Skerry::NetworkCredentials credentials);
    Task<bool> AddNetwork(Skerry::NetworkCredentials credentials);
    Task<bool> Unlink();
    Task<> RemoveNetwork(Skerry::NetworkProvider network);
    Routine CoRemoveNetwork(Skerry::NetworkProvider network);
    Skerry::Player* CurrentPlayer() const;

    Inject<SkerryServices> m_services;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IInventory> m_inventory;
    Inject<IPlayerProfile> m_playerProfile;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ServerRequestHandler> m_serverRequestHandler;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<INetworkProviderManager> m_networkProviderManager;
    Inject<SkerryProfileFieldUpdater> m_profileFieldUpdater;
    Inject<ICrashReportManager> m_crashReportManager;
    Inject<IPushNotificationsManager> m_pushNotifications;
    SubscriptionBag m_compositeDisposable;

    UserLoginStatus m_currentUserLoginStatus = UserLoginStatus::Unknown;
    std::optional<Skerry::Session::FailureDetails> m_failure;
    bool m_playerDeleted = false;

    std::optional<Consent> m_ageCheckConsent;
    std::optional<Consent> m_gdprConsent;
    std::vector<std::string> m_dataProcessingOptions;
    ConsentAnswer m_pendingConsentAnswer = ConsentAnswer::NotAnswered;
    bool m_hasConsents = false;
    bool m_isUpdatingConsent = false;
    bool m_requestedConsent = false;

    // Cancels the authentication that is running.
    Lifetime m_tokenSource;
};
