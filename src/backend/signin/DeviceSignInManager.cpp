#include "backend/signin/DeviceSignInManager.h"

#include "backend/settings/BuildSettings.h"
#include "backend/signin/SignInMessages.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Crypto.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "meta/economy/config/MetaGameParameters.h"

using Result = NetworkProviderManagerResult;

namespace {

Observable<DeviceAnswer> SignIn(const std::string& network) {
    return Streams::Create<DeviceAnswer>([network](const Observer<DeviceAnswer>& observer) {
        Device::Current().SignIn(network, observer.AsOwner(),
                                 [observer](const DeviceAnswer& answer) { observer.CompleteWith(answer); });
    });
}

} // namespace

DESCRIBE(DeviceSignInManager) {
    STATE(m_connected);
    INJECTS(m_metaGameParameters);
}

void DeviceSignInManager::OnContextStart() {
    if (m_isInitialized) throw std::logic_error(GetTypeInfo().Name() + " is already initialized");
    m_isInitialized = IsConfigured();
}

// The backend, too, knows an account by the hash of its token.
std::string DeviceSignInManager::UserId() const {
    return Authenticated() ? Crypto::Sha256Hex(m_idToken) : "";
}

Task<Result> DeviceSignInManager::Authenticate() {
    if (Authenticated()) co_return Result::Success;

    DeviceAnswer answer{DeviceOutcome::Failed, {}};
    if (m_isInitialized) answer = co_await SignIn(Skerry::NetworkName(Provider()));
    if (answer.Succeeded()) m_idToken = answer.text;
    if (Authenticated()) co_return Result::Success;

    if (answer.outcome == DeviceOutcome::Cancelled) {
        co_await SignInMessages::ShowCancelled()->OnCloseAsObservable();
        co_return Result::Canceled;
    }
    const bool isOffline = m_isInitialized && Device::Current().Reachability() == NetworkReachability::NotReachable;
    co_await (isOffline ? SignInMessages::ShowNetworkError() : SignInMessages::ShowError())->OnCloseAsObservable();
    co_return Result::Error;
}

// A link from an earlier run ends too, although this run has not authenticated.
Task<bool> DeviceSignInManager::Logout() {
    m_idToken.clear();
    m_connected = false;
    co_await NextFrame();
    co_return true;
}

DESCRIBE(GoogleSignInManager) {}

bool GoogleSignInManager::IsConfigured() const {
    const bool hasClientId = !BuildSettings::SignInWebClientId().empty();
    const bool hasApplicationId = !BuildSettings::SignInApplicationId().empty();
    if (!hasClientId)
        Debug::LogError("[GoogleSignInManager] WebClientId for play service authentication not initialized.");
    if (!hasApplicationId)
        Debug::LogError("[GoogleSignInManager] ApplicationId for play service authentication not initialized.");
    return hasClientId && hasApplicationId;
}

std::optional<Skerry::NetworkCredentials> GoogleSignInManager::GetNetworkCredentials() const {
    if (!Authenticated()) return std::nullopt;
    return Skerry::GoogleNetworkCredentialsBuilder::Create(std::string(BuildSettings::SignInWebClientId()), IdToken());
}

bool GoogleSignInManager::IsNetworkAvailable() const {
    return m_metaGameParameters->Data().GoogleSignInEnabled && IsInitialized();
}

DESCRIBE(AppleSignInManager) {}

// The device's one token serves as the authorization code too.
std::optional<Skerry::NetworkCredentials> AppleSignInManager::GetNetworkCredentials() const {
    if (!Authenticated()) return std::nullopt;
    return Skerry::SignInWithAppleNetworkCredentialsBuilder::Create(IdToken(), IdToken());
}

bool AppleSignInManager::IsNetworkAvailable() const {
    return m_metaGameParameters->Data().AppleSignInEnabled;
}

void AppleSignInManager::OnProviderConnectedToSkerry() {
    Super::OnProviderConnectedToSkerry();
    KeyValueStore::SetString(LAST_APPLE_USER_ID_KEY, UserId());
}

Task<bool> AppleSignInManager::Logout() {
    KeyValueStore::SetString(LAST_APPLE_USER_ID_KEY, "");
    KeyValueStore::Save();
    return Super::Logout();
}
