#include "backend/session/SkerryServices.h"

#include "backend/consent/TrackingAuthorizationHandler.h"
#include "backend/kit/Analytics.h"
#include "backend/kit/AppConfiguration.h"
#include "backend/kit/GameLogs.h"
#include "backend/kit/PlayerComm.h"
#include "backend/session/ISkerryPayments.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerrySessionManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace {

PerRun<Ref<SkerryServices>> s_instance;

template <class Service>
void DisposeService(std::shared_ptr<Service>& service) {
    if (service) service->Dispose();
    service.reset();
}

} // namespace

DESCRIBE(SkerryServices) {
    FIELDS(DevAppConfig, StageAppConfig, ProdAppConfig);
    STATE(m_isLoggedIn, m_isLoginInProgress, m_appConfigStatus, DebugFailVideoReward, DebugAdsAvailable);
    INJECTS(m_userPrefs, m_skerryService, m_skerrySessionManager, m_skerryPayments, m_payments);
}

Ref<SkerryServices> SkerryServices::Instance() {
    return *s_instance;
}

void SkerryServices::OnInjected() {
    Construct();
}

void SkerryServices::Construct() {
    *s_instance = this;
}

void SkerryServices::OnAppPause(bool paused) {
    if (!paused && IsLoggedIn() && !m_payments->IsInitialized()) {
        m_payments->InitializePayments();
    }
}

void SkerryServices::OnDestroy() {
    Cleanup();
}

void SkerryServices::StartServices() {
    m_sessionParams = m_skerryService->CreateSessionParameters();
    StartLogin();
}

void SkerryServices::StartLogin() {
    EventManager::Send(Event_SkerryStartLogin());
}

void SkerryServices::RetryLogin() {
    EventManager::Send(Event_SkerryRetryLogin());
}

void SkerryServices::Init() {
    Cleanup();
    m_skerryAds = std::make_shared<::SkerryAds>(m_skerryService, this);
    m_session = std::make_shared<Skerry::Session>(m_sessionParams);
    m_consents = std::make_shared<Skerry::Consents>(*m_session);
    m_skerryAssets = std::make_shared<::SkerryAssets>(*m_session, /*enableResume=*/true);
    m_analytics = std::make_shared<Skerry::Analytics>(*m_session);
    m_appConfig = std::make_shared<Skerry::AppConfiguration>(*m_session);
    m_payments->Init(*m_session);
    m_trackingAuthorizationHandler = std::make_shared<::TrackingAuthorizationHandler>(m_userPrefs);
    m_playerComm = std::make_shared<Skerry::PlayerComm>(*m_session, std::vector<std::string>());
    m_gameLogs = std::make_shared<Skerry::GameLogs>(*m_session);
}

void SkerryServices::Cleanup() {
    if (m_payments) m_payments->CleanUp();
    DisposeService(m_skerryAssets);
    DisposeService(m_appConfig);
    DisposeService(m_skerryAds);
    DisposeService(m_analytics);
    DisposeService(m_trackingAuthorizationHandler);
    DisposeService(m_consents);
    DisposeService(m_playerComm);
    DisposeService(m_gameLogs);
    DisposeService(m_session);
    ResetAppConfigData();
}

int SkerryServices::SessionCount() const {
    return m_userPrefs->GetInt(KeySkerrySessionCount);
}

std::string SkerryServices::GetAccountId() const {
    return m_session ? m_session->GetAccountId() : "";
}

std::string SkerryServices::GetAccessToken() const {
    return m_session ? m_session->GetAccessToken().Token : "";
}

std::string SkerryServices::GetAppEnv() const {
    return m_session ? m_session->GetAppEnv() : "";
}

Ref<Skerry::Session> SkerryServices::Session() const {
    return m_session.get();
}

Ref<Skerry::Consents> SkerryServices::Consents() const {
    return m_consents.get();
}

Ref<Skerry::Analytics> SkerryServices::Analytics() const {
    return m_analytics.get();
}

Ref<Skerry::AppConfiguration> SkerryServices::AppConfig() const {
    return m_appConfig.get();
}

Ref<Skerry::PlayerComm> SkerryServices::PlayerComm() const {
    return m_playerComm.get();
}

Ref<Skerry::GameLogs> SkerryServices::GameLogs() const {
    return m_gameLogs.get();
}

Ref<SkerryAds> SkerryServices::SkerryAds() const {
    return m_skerryAds.get();
}

Ref<SkerryAssets> SkerryServices::SkerryAssets() const {
    return m_skerryAssets.get();
}

Ref<TrackingAuthorizationHandler> SkerryServices::TrackingAuthorizationHandler() const {
    return m_trackingAuthorizationHandler.get();
}

std::optional<Skerry::Consents::Consent> SkerryServices::AgeCheckConsent() const {
    return m_skerrySessionManager ? m_skerrySessionManager->AgeCheckConsent() : std::nullopt;
}

Observable<> SkerryServices::SetPlayerAgeAsObservable(int age) {
    return Streams::Create([self = Ref<SkerryServices>(this), age](const Observer<>& observer) {
        const auto adopt = [self, observer](const std::vector<Skerry::Consents::Consent>& consents) {
            self->m_skerrySessionManager->UpdateConsents(consents);
            observer.CompleteWith();
        };
        const auto fail = [observer](Skerry::Consents::ErrorCode code, const std::string& message) {
            observer.Fail(SkerryConsentException(message, code));
        };
        self->Consents()->SetPlayerAge(age, {self, adopt}, {self, fail});
    });
}

void SkerryServices::SetSkerryState(SkerryState state, ErrorStatus status, int errorCode) {
    m_skerryState = state;
    m_skerryErrorStatus = status;
    m_skerryErrorCode = errorCode;
}

void SkerryServices::DebugMsg(const std::string& msg, bool error) {
    if (!error) return;
    Debug::LogError(Format("[Skerry] ({0}) {1:F2}: {2}", Time::FrameCount(), Time::RealNow(), msg));
}

std::string SkerryServices::GetSystemState() const {
    const int loginCode = m_isLoginInProgress ? 2 : m_isLoggedIn;
    return Format("{0}{1}{2}{3}{4}{5}", static_cast<int>(Skerry::Session::HasRestorableSession()), loginCode,
                  static_cast<int>(m_skerryState), static_cast<int>(m_skerryErrorStatus), m_skerryErrorCode,
                  static_cast<int>(m_appConfigStatus));
}
