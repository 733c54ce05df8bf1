#pragma once

#include "backend/signin/INetworkProviderManager.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class MetaGameParameters;

// A sign-in network that the device offers. The token that it answers with is only ever held in memory.
class DeviceSignInManager : public Object, public INetworkProviderManager, public IStartable, public IDisposable {
    DESCRIBED(DeviceSignInManager, Object)

public:
    void OnContextStart() override;
    void Dispose() override { m_isInitialized = false; }

    bool IsInitialized() const override { return m_isInitialized; }
    bool Authenticated() const override { return m_isInitialized && !m_idToken.empty(); }
    bool Connected() const override { return m_connected; }
    std::string UserId() const override;
    std::string IdToken() const override { return m_idToken; }

    Task<NetworkProviderManagerResult> Authenticate() override;
    void OnProviderConnectedToSkerry() override { m_connected = true; }
    void OnLoginToSkerry() override { m_connected = true; }
    Task<bool> Logout() override;

protected:
    virtual bool IsConfigured() const = 0;

    Inject<MetaGameParameters> m_metaGameParameters;

private:
    std::string m_idToken;
    bool m_isInitialized = false;
    bool m_connected = false;
};

// The Android build's network.
class GoogleSignInManager : public DeviceSignInManager {
    DESCRIBED(GoogleSignInManager, DeviceSignInManager)

public:
    Skerry::NetworkProvider Provider() const override { return Skerry::NetworkProvider::ProviderGoogle; }
    std::string LocalizationKey() const override { return "SIGNIN/networkGoogle"; }
    std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const override;
    bool IsNetworkAvailable() const override;

private:
    bool IsConfigured() const override;
};

// The network of a build for Apple devices.
class AppleSignInManager : public DeviceSignInManager {
    DESCRIBED(AppleSignInManager, DeviceSignInManager)

public:
    static constexpr const char* LAST_APPLE_USER_ID_KEY = "LastAppleUserId";

    Skerry::NetworkProvider Provider() const override { return Skerry::NetworkProvider::ProviderSignInWithApple; }
    std::string LocalizationKey() const override { return "SIGNIN/networkApple"; }
    std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const override;
    bool IsNetworkAvailable() const override;
    void OnProviderConnectedToSkerry() override;
    Task<bool> Logout() override;

private:
    bool IsConfigured() const override { return true; }
};
