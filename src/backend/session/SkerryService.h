#pragma once

#include "backend/kit/Session.h"
#include "backend/session/LoginState.h"
#include "backend/settings/BuildSettings.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subject.h"
#include "engine/device/IDevice.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class SkerrySessionManager;

// Starts the backend kit and drives it: its callbacks all run in this script's update.
class SkerryService : public SceneBehaviour, public IInjected {
    DESCRIBED(SkerryService, SceneBehaviour)

public:
    static constexpr int RequestTimeoutInMilliseconds = 10000;

    static Ref<SkerryService> Instance();
    // Stores the instance; the injection calls it.
    void Construct();

    void StartSkerry();
    Skerry::IdentitySessionParameters CreateSessionParameters() const;

    // They start as the build's. Never log or show the secret.
    const std::string& GetSkerryAppID() const { return m_skerryAppId; }
    const std::string& GetSkerrySecret() const { return m_skerryAppSecret; }
    void UpdateCredentials(std::string appId, std::string appSecret);

    // Each change of the login state; a new subscriber gets the latest.
    Observable<LoginState> Connected() const { return m_connected; }
    const ReactiveValue<NetworkReachability>& InternetReachability() const { return m_internetReachability; }

private:
    void OnInjected() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void RefreshReachability();

    std::string m_skerryAppId{BuildSettings::ClientId()};
    std::string m_skerryAppSecret{BuildSettings::ClientSecret()};
    Inject<SkerrySessionManager> m_skerrySessionManager;
    ReplaySubject<LoginState> m_connected;
    ReactiveValue<NetworkReachability> m_internetReachability;
};
