#pragma once

#include "backend/kit/NetworkCredentials.h"
#include "engine/async/Task.h"

enum class NetworkProviderManagerResult { None, Success, Error, Canceled };

// The build's sign-in network. It only talks to the platform; SkerrySessionManager links the accounts.
class INetworkProviderManager {
public:
    virtual ~INetworkProviderManager() = default;

    virtual bool IsInitialized() const = 0;
    // The platform has a signed-in user.
    virtual bool Authenticated() const = 0;
    // The backend player has this network linked.
    virtual bool Connected() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string IdToken() const = 0;
    virtual Skerry::NetworkProvider Provider() const = 0;
    // The text id of the network's name.
    virtual std::string LocalizationKey() const = 0;

    // A failure has been shown to the player by the time it is answered.
    virtual Task<NetworkProviderManagerResult> Authenticate() = 0;
    // Nothing unless authenticated.
    virtual std::optional<Skerry::NetworkCredentials> GetNetworkCredentials() const = 0;
    virtual void OnProviderConnectedToSkerry() = 0;
    virtual void OnLoginToSkerry() = 0;
    virtual Task<bool> Logout() = 0;
    virtual bool IsNetworkAvailable() const = 0;
};
