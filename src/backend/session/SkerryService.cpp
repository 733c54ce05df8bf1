#include "backend/session/SkerryService.h"

#include "backend/kit/Application.h"
#include "backend/session/SkerrySessionManager.h"
#include "config/build/BuildConfig.h"
#include "config/build/ServerAddress.h"
#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr float ReachabilityPollSeconds = 3;

PerRun<Ref<SkerryService>> s_instance;

} // namespace

DESCRIBE(SkerryService) {
    INJECTS(m_skerrySessionManager);
}

Ref<SkerryService> SkerryService::Instance() {
    return *s_instance;
}

void SkerryService::OnInjected() {
    Construct();
}

void SkerryService::Construct() {
    *s_instance = this;
}

void SkerryService::StartSkerry() {
    Skerry::Application::Initialize();
    Skerry::Application::SetRequestTimeout(RequestTimeoutInMilliseconds);

    EventManager::AsObservable<SkerryLoginStatus>()
        .Map([](const SkerryLoginStatus& status) { return status.State; })
        .DistinctUntilChanged()
        .Subscribe(this, [this](LoginState state) { m_connected.Emit(state); });
    EventManager::Connect<RequestConsentsUpdate>(this, [this] { m_skerrySessionManager->RefreshUserConsents(); });

    RefreshReachability();
    Every(this, Seconds(ReachabilityPollSeconds), [this] { RefreshReachability(); });
    RegisterUpdate();
}

Skerry::IdentitySessionParameters SkerryService::CreateSessionParameters() const {
    Skerry::IdentitySessionParameters parameters;
    parameters.ServerUrl = ServerAddress::Backend();
    parameters.ClientId = m_skerryAppId;
    parameters.ClientSecret = m_skerryAppSecret;
    parameters.ClientVersion = BuildConfig::BuildVersion();
    parameters.BuildId = BuildConfig::SvnRevision();
    parameters.DistributionChannel = BuildConfig::BrackenDistributionChannel();
    return parameters;
}

void SkerryService::UpdateCredentials(std::string appId, std::string appSecret) {
    m_skerryAppId = std::move(appId);
    m_skerryAppSecret = std::move(appSecret);
}

void SkerryService::OnUpdate() {
    Skerry::Application::Update();
}

void SkerryService::OnAppPause(bool paused) {
    if (paused) {
        Skerry::Application::Suspend();
    } else {
        Skerry::Application::Activate();
        RefreshReachability();
    }
}

void SkerryService::OnAppFocus(bool focused) {
    if (!focused) return;
    RefreshReachability();
    m_skerrySessionManager->CheckUserConsents();
}

void SkerryService::RefreshReachability() {
    m_internetReachability.SetValue(Device::Current().Reachability());
}
