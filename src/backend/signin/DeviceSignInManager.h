/*
 * Declares the two sign-in networks that go through the device, on a base that holds the state
 * they share. That state is two separate flags: m_isInitialized, set by OnContextStart, is needed
 * before a manager counts as authenticated, and m_connected follows the link to the backend
 * player. A user can therefore be authenticated without being connected. The managers differ in
 * where the token lives: Google's is asked of the device, Apple's is held in members.
 */
#pragma once

#include "backend/signin/INetworkProviderManager.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class MetaGameParameters;

// A sign-in network that the device offers.
class DeviceSignInManager : public Object, public INetworkProviderManager, public IStartable, public IDisposable {
    DESCRIBED(DeviceSignInManager, Object)

public:
    // Also makes Authenticated false in both managers, and lets OnContextStart run again without
    // throwing.
    void Dispose() override { m_isInitialized = false; }

    bool IsInitialized() const override { return m_isInitialized; }
    bool Connected() const override { return m_connected; }

    // Both hooks set the same flag: one follows linking the network, the other a login. Logout in
    // the derived classes clears it.
    void OnProviderConnectedToSkerry() override { m_connected = true; }
    void OnLoginToSkerry() override { m_connected = true; }

protected:
    Inject<MetaGameParameters> m_metaGameParameters;
    bool m_isInitialized = false;
    bool m_connected = false;
};

// The Android build's network. The system keeps the player signed in, so only the first sign-in asks.
class GoogleSignInManager : public DeviceSignInManager {
    DESCRIBED(GoogleSignInManager, DeviceSignInManager)

public:
    void OnContextStart() override;

    // Fetches the token from the device on each call, so a sign-out on the device shows at once.
    // The initialized test comes first and spares that call.
    bool Authenticated() const override { return m_isInitialized && !IdToken().empty(); }
    std::string UserId() const override;
    std::string IdToken() const override;
    // Also selects the device's network, since its name is what sign-in, token lookup and sign-out
    // are given.
    Skerry::NetworkProvider Provider() const override { return Skerry::NetworkProvider::ProviderGoogle; }
    std::string LocalizationKey() const override { return "SIGNIN/networkGoogle"; }
    bool IsNetworkAvailable() const override;

    Task<NetworkProviderManagerResult> Authenticate() override;
    std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const override;
    Task<bool> Logout() override;
};

// The network of a build for Apple devices. Every sign-in asks, and holds for the run.
class AppleSignInManager : public DeviceSignInManager {
    DESCRIBED(AppleSignInManager, DeviceSignInManager)

public:
    // Key of a secret on the device, whereas the user id below goes to the key-value store.
    static constexpr const char* LAST_APPLE_ACCESS_TOKEN_KEY = "LastAppleAccessToken";
    static constexpr const char* LAST_APPLE_USER_ID_KEY = "LastAppleUserId";

    void OnContextStart() override;

    bool Authenticated() const override { return m_isInitialized && m_isAuthenticated; }
    // Empty until the first successful sign-in of the run; the stored id is not read back here.
    std::string UserId() const override { return m_userId; }
    std::string IdToken() const override { return m_idToken; }
    Skerry::NetworkProvider Provider() const override { return Skerry::NetworkProvider::ProviderSignInWithApple; }
    std::string LocalizationKey() const override { return "SIGNIN/networkApple"; }
    bool IsNetworkAvailable() const override;

    Task<NetworkProviderManagerResult> Authenticate() override;
    std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const override;
    void OnProviderConnectedToSkerry() override;
    Task<bool> Logout() override;

private:
    std::string m_userId;
    std::string m_idToken;
    // Holds the same text as m_idToken, because the credentials take an identity token and an
    // authorization code separately.
    std::string m_authToken;
    bool m_isAuthenticated = false;
};
