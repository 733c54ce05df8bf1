/*
 * Signs the player in through the device and turns the token it returns into credentials for the
 * backend. Authenticate asks the device, shows a failure and waits until its popup is closed;
 * after a success, UserId and GetNetworkCredentials supply what is needed for linking. The Google
 * manager keeps no token and reads it from the device each time, while the Apple manager stores
 * the token of its last successful sign-in. OnContextStart must have run first, since Authenticate
 * otherwise ends in an error popup.
 */
#include "backend/signin/DeviceSignInManager.h"

#include "backend/settings/BuildSettings.h"
#include "backend/signin/SignInMessages.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Crypto.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"

using Result = NetworkProviderManagerResult;

namespace {

// Wraps the device's callback as a stream that gives one answer and completes, so that it can be
// awaited. The network name is captured by copy, as the caller's string may be gone when the
// lambda runs.
Observable<DeviceAnswer> SignIn(const std::string& network) {
    return Streams::Create<DeviceAnswer>([network](const Observer<DeviceAnswer>& observer) {
        Device::Current().SignIn(network, observer.AsOwner(),
                                 [observer](const DeviceAnswer& answer) { observer.CompleteWith(answer); });
    });
}

// The backend, too, knows an account by the hash of its token.
std::string UserIdOf(const std::string& token) {
    return Crypto::Sha256Hex(token);
}

// Holds the result back until the popup is closed, so the caller does not go on or open another
// popup over it.
Task<Result> ShowAndAnswer(Ref<UI::Popup> popup, Result result) {
    co_await popup->OnCloseAsObservable();
    co_return result;
}

Task<Result> ShowErrorPopup() {
    return ShowAndAnswer(SignInMessages::ShowError(), Result::Error);
}

Task<Result> ShowCancelledPopup() {
    return ShowAndAnswer(SignInMessages::ShowCancelled(), Result::Canceled);
}

} // namespace

DESCRIBE(DeviceSignInManager) {
    STATE(m_connected);
    INJECTS(m_metaGameParameters);
}

DESCRIBE(GoogleSignInManager) {}

// Missing ids are logged, not thrown: the game still starts, with this network unavailable. A
// second start throws only if the first one succeeded.
void GoogleSignInManager::OnContextStart() {
    if (m_isInitialized) throw std::logic_error("GoogleSignInManager is already initialized");
    const bool hasClientId = !BuildSettings::SignInWebClientId().empty();
    const bool hasApplicationId = !BuildSettings::SignInApplicationId().empty();
    if (!hasClientId)
        Debug::LogError("[GoogleSignInManager] WebClientId for play service authentication not initialized.");
    if (!hasApplicationId)
        Debug::LogError("[GoogleSignInManager] ApplicationId for play service authentication not initialized.");
    // Needs both ids and a device that has accounts. A device without one leaves this false with
    // no log entry.
    m_isInitialized = hasClientId && hasApplicationId && Device::Current().Profile().hasAccount;
}

// Empty while signed out, which makes DoLoginWithNetworkProvider skip linking.
std::string GoogleSignInManager::UserId() const {
    return Authenticated() ? UserIdOf(IdToken()) : "";
}

std::string GoogleSignInManager::IdToken() const {
    return Device::Current().SignedInToken(Skerry::NetworkName(Provider()));
}

bool GoogleSignInManager::IsNetworkAvailable() const {
    return m_metaGameParameters->Data().GoogleSignInEnabled && m_isInitialized;
}

Task<Result> GoogleSignInManager::Authenticate() {
    if (!m_isInitialized) co_return co_await ShowErrorPopup();
    // The device still holds a token from an earlier sign-in, so the player is not asked.
    if (Authenticated()) co_return Result::Success;

    const DeviceAnswer answer = co_await SignIn(Skerry::NetworkName(Provider()));
    // The answer alone is not enough: the device must also hold a token now, because the
    // credentials are built from it.
    if (answer.Succeeded() && Authenticated()) co_return Result::Success;
    // Cancelling is tested before the connection, so a player who cancels while offline sees the
    // cancelled message and not a network error.
    if (answer.outcome == DeviceOutcome::Cancelled) co_return co_await ShowCancelledPopup();
    if (Device::Current().Reachability() == NetworkReachability::NotReachable)
        co_return co_await ShowAndAnswer(SignInMessages::ShowNetworkError(), Result::Error);
    co_return co_await ShowErrorPopup();
}

std::optional<Skerry::NetworkCredentials> GoogleSignInManager::GetNetworkCredentials() const {
    if (!Authenticated()) return std::nullopt;
    return Skerry::GoogleNetworkCredentialsBuilder::Create(std::string(BuildSettings::SignInWebClientId()), IdToken());
}

Task<bool> GoogleSignInManager::Logout() {
    if (!Authenticated()) co_return true;
    Device::Current().SignOut(Skerry::NetworkName(Provider()));
    // Cleared by hand, since the connected flag is separate from the device's token.
    m_connected = false;
    co_await NextFrame();
    co_return true;
}

DESCRIBE(AppleSignInManager) {}

void AppleSignInManager::OnContextStart() {
    // The exchange sets the flag and tests its old value in one step, so a second start without a
    // Dispose between throws.
    if (std::exchange(m_isInitialized, true)) throw std::logic_error("[AppleSignInManager] is already initialized");
}

bool AppleSignInManager::IsNetworkAvailable() const {
    return m_metaGameParameters->Data().AppleSignInEnabled && Device::Current().Profile().hasAccount;
}

Task<Result> AppleSignInManager::Authenticate() {
    if (!m_isInitialized) co_return co_await ShowErrorPopup();

    const DeviceAnswer answer = co_await SignIn(Skerry::NetworkName(Provider()));
    // A success with an empty text counts as failed. The flag is overwritten on each attempt, so
    // cancelling a repeated sign-in also ends the earlier one, and GetNetworkCredentials then
    // gives nothing.
    m_isAuthenticated = answer.Succeeded() && !answer.text.empty();
    if (answer.outcome == DeviceOutcome::Cancelled) co_return co_await ShowCancelledPopup();
    if (!Authenticated()) co_return co_await ShowErrorPopup();

    // The device's one token serves as the authorization code too.
    m_idToken = m_authToken = answer.text;
    // Derived from the token just stored, so the id and the token change together. A failed
    // attempt leaves both as they were.
    m_userId = UserIdOf(m_idToken);
    co_return Result::Success;
}

std::optional<Skerry::NetworkCredentials> AppleSignInManager::GetNetworkCredentials() const {
    if (!Authenticated()) return std::nullopt;
    return Skerry::SignInWithAppleNetworkCredentialsBuilder::Create(m_idToken, m_authToken);
}

// Stores the user and token only once the backend link exists; a sign-in that was never linked
// leaves no trace. The token goes to the device's secret store, not to the plain key-value store.
void AppleSignInManager::OnProviderConnectedToSkerry() {
    Super::OnProviderConnectedToSkerry();
    KeyValueStore::SetString(LAST_APPLE_USER_ID_KEY, m_userId);
    Device::Current().SetSecret(LAST_APPLE_ACCESS_TOKEN_KEY, m_idToken);
}

Task<bool> AppleSignInManager::Logout() {
    if (!Authenticated()) co_return true;
    // Overwrites what OnProviderConnectedToSkerry stored with empty strings; the keys themselves
    // remain.
    KeyValueStore::SetString(LAST_APPLE_USER_ID_KEY, "");
    KeyValueStore::Save();
    Device::Current().SetSecret(LAST_APPLE_ACCESS_TOKEN_KEY, "");
    m_connected = false;
    co_await NextFrame();
    co_return true;
}
