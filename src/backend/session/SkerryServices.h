#pragma once

#include "backend/kit/Session.h"
#include "backend/requests/ISystemState.h"
#include "backend/session/ISkerryServices.h"
#include "backend/session/LoginState.h"
#include "config/remote/IAppConfigSource.h"
#include "config/remote/SkerryAppConfigData.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class DefaultAppConfig;
class IUserPrefs;
class SkerryAds;
class SkerryAssets;
class ISkerryPayments;
class SkerryPayments;
class SkerryService;
class SkerrySessionManager;
class TrackingAuthorizationHandler;
namespace Skerry {
class Analytics;
class AppConfiguration;
class GameLogs;
class PlayerComm;
} // namespace Skerry

// Holds the backend session with the kit services made for it, the login flags and the app configuration. Every login
// makes a fresh set of services, so ask for them each time, or keep them as Refs.
class SkerryServices : public SceneBehaviour,
                       public ISkerryServices,
                       public ISystemState,
                       public IAppConfigSource,
                       public IInjected {
    DESCRIBED(SkerryServices, SceneBehaviour)

public:
    static constexpr const char* KeySkerrySessionCount = "SkerrySessionCount";

    using LoginState = ::LoginState;
    // The built-in configuration counts as Cached.
    enum class AppConfigStatus { None, Built, Cached, Fetched };
    friend ENUM_NAMES(AppConfigStatus, None, Built, Cached, Fetched);
    // The step of the login that ran last, and how it went.
    enum class SkerryState { NA, Register, Restore, Ads, Payments };
    enum class ErrorStatus { NA, Running, Success, Error };

    struct SkerryConsentException : std::runtime_error {
        SkerryConsentException(const std::string& message, Skerry::Consents::ErrorCode code)
            : std::runtime_error(message), ErrorCode(code) {}

        Skerry::Consents::ErrorCode ErrorCode;
    };

    static Ref<SkerryServices> Instance();
    // Stores the instance; the injection calls it.
    void Construct();
    // Writes nothing unless it is an error.
    static void DebugMsg(const std::string& msg, bool error = false);

    void StartServices();
    void StartLogin();
    void RetryLogin();
    // Replaces every service with a new one that is not logged in, and empties the app configuration.
    void Init();
    void Cleanup();
    void SetSessionParameters(Skerry::IdentitySessionParameters parameters) { m_sessionParams = std::move(parameters); }

    bool IsLoggedIn() const { return m_isLoggedIn && !m_isLoginInProgress; }
    bool IsSessionLoggedIn() const { return m_isLoggedIn; }
    bool IsLoginInProgress() const { return m_isLoginInProgress; }
    void SetIsLoggedIn(bool value) { m_isLoggedIn = value; }
    void SetIsLoginInProgress(bool value) { m_isLoginInProgress = value; }
    int SessionCount() const;

    // Empty while nobody is logged in.
    std::string GetAccountId() const;
    std::string GetAccessToken() const;
    std::string GetAppEnv() const;

    // Empty before the first login has begun.
    Ref<Skerry::Session> Session() const override;
    Ref<Skerry::Consents> Consents() const;
    Ref<Skerry::Analytics> Analytics() const;
    Ref<Skerry::AppConfiguration> AppConfig() const;
    Ref<Skerry::PlayerComm> PlayerComm() const;
    Ref<Skerry::GameLogs> GameLogs() const;
    Ref<::SkerryAds> SkerryAds() const;
    Ref<::SkerryAssets> SkerryAssets() const;
    Ref<::SkerryPayments> SkerryPayments() const { return m_skerryPayments; }
    // The same, as the backend sets it up and waits for it.
    Ref<ISkerryPayments> Payments() const { return m_payments; }
    Ref<::TrackingAuthorizationHandler> TrackingAuthorizationHandler() const;

    std::optional<Skerry::Consents::Consent> AgeCheckConsent() const override;
    Observable<> SetPlayerAgeAsObservable(int age) override;

    // Takes the fetched document, else the cached one, else the built-in one.
    Routine LoadAppConfigData();
    const SkerryAppConfigData& AppConfigData() const override { return m_appConfigData; }
    AppConfigStatus CurrentAppConfigStatus() const { return m_appConfigStatus; }
    bool IsAppConfigFetched() const override { return m_appConfigStatus == AppConfigStatus::Fetched; }
    std::string CalculateSignature(const std::string& contents) const;
    // URL-safe Base64 of the text's bytes, padded with "=".
    static std::string Base64URLEncode(std::string_view content);
    // Writes the built-in document to the user's folder, to compare with the cached one.
    void ComparePackagedConfigs() const;
    // At the end of every load that found a configuration, fetched or not.
    Signal<> onAppConfigFetched;
    Signal<>& AppConfigFetched() override { return onAppConfigFetched; }

    void SetSkerryState(SkerryState state, ErrorStatus status, int errorCode = 0);
    std::string GetSystemState() const override;

    // Cheats.
    bool DebugFailVideoReward = false;
    bool DebugAdsAvailable = false;

private:
    void OnInjected() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    void AdoptFetchedAppConfig(const std::string& json);
    void LoadCachedAppConfigData();
    void UseBuiltItAppConfig();
    bool SetAppConfigData(const std::string& json, const std::string& signature);
    void ResetAppConfigData();
    bool WriteAppConfigCache(const std::string& json, const std::string& signature) const;
    const DefaultAppConfig& BuiltInAppConfig() const;

    Ref<DefaultAppConfig> DevAppConfig;
    Ref<DefaultAppConfig> StageAppConfig;
    Ref<DefaultAppConfig> ProdAppConfig;
    Inject<IUserPrefs> m_userPrefs;
    Inject<SkerryService> m_skerryService;
    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<::SkerryPayments> m_skerryPayments;
    Inject<ISkerryPayments> m_payments;

    Skerry::IdentitySessionParameters m_sessionParams;
    std::shared_ptr<Skerry::Session> m_session;
    std::shared_ptr<Skerry::Consents> m_consents;
    std::shared_ptr<Skerry::Analytics> m_analytics;
    std::shared_ptr<Skerry::AppConfiguration> m_appConfig;
    std::shared_ptr<Skerry::PlayerComm> m_playerComm;
    std::shared_ptr<Skerry::GameLogs> m_gameLogs;
    std::shared_ptr<::SkerryAds> m_skerryAds;
    std::shared_ptr<::SkerryAssets> m_skerryAssets;
    std::shared_ptr<::TrackingAuthorizationHandler> m_trackingAuthorizationHandler;
    bool m_isLoggedIn = false;
    bool m_isLoginInProgress = false;

    SkerryAppConfigData m_appConfigData;
    AppConfigStatus m_appConfigStatus = AppConfigStatus::None;
    // The text that was last read into a document, that document, and the built-in one that it was checked against.
    std::string m_lastAppConfigText;
    SkerryAppConfigData m_lastAppConfig;
    const DefaultAppConfig* m_lastAppConfigCheck = nullptr;

    SkerryState m_skerryState = SkerryState::NA;
    ErrorStatus m_skerryErrorStatus = ErrorStatus::NA;
    int m_skerryErrorCode = 0;
};

// The services holder and the session manager as the backend's utilities for games name them.
namespace SkerryExt {
using SkerryServices = ::SkerryServices;
using SkerrySessionManager = ::SkerrySessionManager;
} // namespace SkerryExt
