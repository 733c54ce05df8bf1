/*
 * Stands in for a sign-in network with fixed answers and no state of its own. Authenticate
 * succeeds, so the linking code can run with the dummy credentials.
 */
#pragma once

#include "backend/signin/INetworkProviderManager.h"
#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// For development without any sign-in network: everybody is the user "Test", and never counts as connected.
class EditorSignInManager : public Object, public INetworkProviderManager {
    DESCRIBED(EditorSignInManager, Object)

public:
    bool IsInitialized() const override { return true; }
    bool Authenticated() const override { return false; }
    // Makes SkerrySessionManager answer false to a login even after linking, and makes its Unlink
    // stop before removing anything.
    bool Connected() const override { return false; }
    std::string UserId() const override { return "Test"; }
    std::string IdToken() const override { return {}; }
    Skerry::NetworkProvider Provider() const override { return Skerry::NetworkProvider::ProviderDummy; }
    std::string LocalizationKey() const override { return "SIGNIN/networkApple"; }
    bool IsNetworkAvailable() const override { return true; }

    Task<NetworkProviderManagerResult> Authenticate() override;
    std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const override {
        // The outer braces build the optional, the inner ones the credentials.
        return {{Provider(), UserId()}};
    }
    // Nothing to record, as Connected is constant.
    void OnProviderConnectedToSkerry() override {}
    void OnLoginToSkerry() override {}
    Task<bool> Logout() override;
};
