#include "backend/session/SkerrySessionManager.h"

#include "backend/kit/ErasureDialog.h"
#include "backend/kit/Player.h"
#include "backend/kit/Session.h"
#include "backend/kit/TosDialog.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/SkerryProfileFieldUpdater.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/IPushNotificationsManager.h"
#include "backend/session/ISkerryPayments.h"
#include "backend/session/KitCall.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "backend/signin/INetworkProviderManager.h"
#include "core/events/EventManager.h"
#include "core/services/IGameRestarter.h"
#include "core/util/logging/Debug.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace {

using ErrorCode = Skerry::Session::ErrorCode;
using ErrorStatus = SkerryServices::ErrorStatus;
using SkerryState = SkerryServices::SkerryState;

constexpr double SaveFileTimeoutSeconds = 20;
// The device key of the account whose save the device last played.
constexpr const char* LastUserIdKey = "LastUserId";

} // namespace

DESCRIBE(SkerrySessionManager) {
    STATE(m_currentUserLoginStatus, m_hasConsents);
    INJECTS(m_services, m_userPrefs, m_inventory, m_playerProfile, m_metaGameParameters, m_serverRequestHandler,
            m_clientOperationManager, m_networkProviderManager, m_profileFieldUpdater, m_crashReportManager,
            m_pushNotifications);
}

void SkerrySessionManager::OnInjected() {
    EventManager::Connect<Event_SkerryStartLogin>(Owner(m_compositeDisposable), [this] { StartLogin(); });
    EventManager::Connect<Event_SkerryRetryLogin>(Owner(m_compositeDisposable), [this] { RetryLogin(); });
}

void SkerrySessionManager::Dispose() {
    m_compositeDisposable.Clear();
    m_tokenSource.End();
}

void SkerrySessionManager::StartLogin() {
    if (m_services->IsLoginInProgress()) {
        Debug::LogError("Trying to DoLogin multiple times! Abort!");
        return;
    }
    DoLogin().Start(m_services);
}

// A login under way answers for a forced one too: were its flag cleared in the middle, it would skip the services that
// follow the session, and end logged out although the backend had let it in.
void SkerrySessionManager::RetryLogin(bool force, bool forceFetchAssets) {
    if (m_services->IsLoginInProgress()) return;
    if (force) m_services->SetIsLoggedIn(false);
    if (m_services->IsSessionLoggedIn() && !forceFetchAssets) return;

    EventManager::Send(SkerryLoginStatus(LoginState::LoggingIn));
    DoLogin().Start(m_services);
}

Routine SkerrySessionManager::DoLogin() {
    if (m_services->IsLoginInProgress()) co_return;
    m_services->SetIsLoginInProgress(true);
    BeginSession();

    const bool hadStoredPlayer = Skerry::Session::HasRestorableSession();
    co_await TryToRestoreSession();
    if (!co_await WaitForSaveFile()) co_return GiveUpLogin();
    if (hadStoredPlayer && m_playerDeleted && !m_services->IsSessionLoggedIn()) {
        DeleteCurrentUser();
        co_return GiveUpLogin();
    }

    CheckUserConsents();
    if (m_services->IsSessionLoggedIn()) co_await CheckGDPR();
    if (m_services->IsSessionLoggedIn()) AdoptAccount();
    m_profileFieldUpdater->RefreshAll();

    co_await m_services->LoadAppConfigData();
    if (m_services->CurrentAppConfigStatus() == SkerryServices::AppConfigStatus::None) m_services->SetIsLoggedIn(false);
    if (m_services->IsSessionLoggedIn()) co_await StartOnlineServices();

    m_services->SetIsLoginInProgress(false);
    const bool loggedIn = m_services->IsLoggedIn();
    EventManager::Send(SkerryLoginStatus(loggedIn ? LoginState::LoggedIn : LoginState::LoggedOut));
    if (loggedIn) m_clientOperationManager->Flush();
}

// What the backend said of the last session's player does not hold for the next one.
void SkerrySessionManager::BeginSession() {
    m_services->Init();
    m_failure.reset();
    m_ageCheckConsent.reset();
    m_gdprConsent.reset();
    m_hasConsents = m_isUpdatingConsent = m_requestedConsent = false;
}

Routine SkerrySessionManager::TryToRestoreSession() {
    const bool wasDeleted = std::exchange(m_playerDeleted, false);
    return Skerry::Session::HasRestorableSession() && !wasDeleted ? RestoreSession() : RegisterPlayer();
}

Routine SkerrySessionManager::RestoreSession() {
    m_services->SetSkerryState(SkerryState::Restore, ErrorStatus::Running);
    SessionError error;
    KitCall call;
    m_services->Session()->Restore(call.Ends(), call.Ends([&error](ErrorCode code) { error = code; }));
    co_await call.Done();
    if (error == ErrorCode::ErrorSessionEnded) co_await SignInAgain(error);

    if (error == ErrorCode::ErrorBanned) m_failure = m_services->Session()->GetFailureDetails();
    m_playerDeleted = error == ErrorCode::ErrorPlayerDeleted;
    const bool samePlayer = m_services->Session()->GetAccountId() == KeyValueStore::GetString(LastUserIdKey);
    FinishSessionStart(error || samePlayer ? UserLoginStatus::SameUser : UserLoginStatus::SwitchedUser, error);
}

// A session that has ended, as when the player's sessions on other devices pushed this one's out, is not a deleted
// player: the device signs in again through the network that it is signed in to, and keeps its save and its queue.
// Without one, or when the network is of no player now, it stays logged out, with both kept.
Routine SkerrySessionManager::SignInAgain(SessionError& error) {
    const std::optional<Skerry::NetworkCredentials> credentials = m_networkProviderManager->GetNetworkCredentials();
    if (!credentials) co_return;
    KitCall call;
    m_services->Session()->Login(*credentials, call.Ends([&error] { error.reset(); }),
                                 call.Ends([&error](ErrorCode code) { error = code; }));
    co_await call.Done();
}

Routine SkerrySessionManager::RegisterPlayer() {
    m_services->SetSkerryState(SkerryState::Register, ErrorStatus::Running);
    SessionError error;
    KitCall call;
    m_services->Session()->RegisterPlayer(call.Ends(), call.Ends([&error](ErrorCode code) { error = code; }));
    co_await call.Done();

    FinishSessionStart(UserLoginStatus::NewUser, error);
}

void SkerrySessionManager::FinishSessionStart(UserLoginStatus status, SessionError error) {
    const SkerryState step = status == UserLoginStatus::NewUser ? SkerryState::Register : SkerryState::Restore;
    m_services->SetIsLoggedIn(!error);
    if (error) {
        m_services->SetSkerryState(step, ErrorStatus::Error, static_cast<int>(*error));
    } else {
        m_services->SetSkerryState(step, ErrorStatus::Success);
        m_currentUserLoginStatus = status;
    }
}

Task<bool> SkerrySessionManager::WaitForSaveFile() {
    const double deadline = Time::RealNow() + SaveFileTimeoutSeconds;
    co_await Until([this, deadline] { return m_userPrefs->IsInit() || Time::RealNow() > deadline; });
    co_return m_userPrefs->IsInit();
}

// No login status goes out, so the services that wait for one never call the loader back.
void SkerrySessionManager::GiveUpLogin() {
    m_services->SetIsLoggedIn(false);
    m_services->SetIsLoginInProgress(false);
    IGameRestarter::Current()->AbandonAttempt();
    IGameRestarter::Current()->ReLogin();
}

void SkerrySessionManager::DeleteCurrentUser() {
    m_userPrefs->DeleteCurrentUser();
    KeyValueStore::DeleteAll();
    KeyValueStore::Save();
    Skerry::Session::ForgetRestorableSession();
}

// Whether the terms stand accepted is asked beside whether an erasure of the account is scheduled, since each is a
// round trip to the backend; the erasure's dialog still comes first.
Routine SkerrySessionManager::CheckGDPR() {
    using TosState = Skerry::TosDialog::TosState;
    Skerry::TosDialog terms(*m_services->Session(), GetConsentLocale());
    bool mustAsk = false;
    KitCall question;
    terms.Initialize(question.Ends([&mustAsk](TosState state) { mustAsk = state != TosState::TosStateAccepted; }),
                     question.Ends());
    if (m_currentUserLoginStatus != UserLoginStatus::NewUser) co_await ShowScheduledErasure();
    co_await question.Done();
    co_await OpenTOSDialog(terms, mustAsk);
}

Routine SkerrySessionManager::ShowScheduledErasure() {
    Skerry::ErasureDialog dialog(*m_services->Session(), GetConsentLocale());
    bool isScheduled = false;
    KitCall question;
    dialog.Initialize(question.Ends([&isScheduled] { isScheduled = true; }), question.Ends());
    co_await question.Done();
    if (!isScheduled) co_return;

    KitCall showing;
    dialog.Show(showing.Ends());
    co_await showing.Done();
}

// Ends once the terms are accepted, or cannot be fetched.
Routine SkerrySessionManager::OpenTOSDialog(Skerry::TosDialog& dialog, bool mustAsk) {
    using TosState = Skerry::TosDialog::TosState;
    const auto note = [&mustAsk](TosState state) { mustAsk = state != TosState::TosStateAccepted; };
    while (mustAsk) {
        KitCall showing;
        dialog.Show(showing.Ends(note));
        co_await showing.Done();
    }
}

// A local user's queue moves to the account with the rest of the save. Another account's stays with that account.
void SkerrySessionManager::AdoptAccount() {
    const std::string previousUser = m_userPrefs->CurrentUserId();
    m_userPrefs->OnSkerryLogin();
    if (m_userPrefs->CurrentUserId() != previousUser && !UserPrefs::IsLocalUserId(previousUser)) {
        m_clientOperationManager->LoadQueue();
    }
}

Routine SkerrySessionManager::StartOnlineServices() {
    m_services->SetSkerryState(SkerryState::Ads, ErrorStatus::Running);
    co_await While([this] { return m_isUpdatingConsent; });
    if (m_hasConsents && !IsGDPRConsentAnswerPending()) m_services->SkerryAds()->InitializeAds();

    m_pushNotifications->Initialize();

    m_services->SetSkerryState(SkerryState::Payments, ErrorStatus::Running);
    m_services->Payments()->InitializePayments({this, &SkerrySessionManager::OnPaymentsInitialized});

    if (IsNetworkConnected(m_networkProviderManager->Provider())) m_networkProviderManager->OnLoginToSkerry();
}

void SkerrySessionManager::OnPaymentsInitialized() {
    const bool ready = m_services->Payments()->IsInitialized();
    m_services->SetSkerryState(SkerryState::Payments, ready ? ErrorStatus::Success : ErrorStatus::Error);
}

Skerry::Player* SkerrySessionManager::CurrentPlayer() const {
    const Ref<Skerry::Session> session = m_services->Session();
    return session ? session->GetCurrentPlayer() : nullptr;
}
