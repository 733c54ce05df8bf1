#pragma once

#include <optional>
#include <string>

namespace Skerry {

enum class NetworkProvider {
    ProviderFacebook,
    ProviderGameCenter,
    ProviderDummy,
    ProviderKestromAccount,
    ProviderGoogle,
    ProviderGameserver,
    ProviderSignInWithApple,
    ProviderSteam,
};

// The name on the wire. Throws for the game server, which is no sign-in network.
std::string NetworkName(NetworkProvider provider);
std::optional<NetworkProvider> ParseNetworkName(const std::string& name);

// Proof of an account on a sign-in network. The text is a JSON object whose keys depend on the network; never log it.
struct NetworkCredentials {
    NetworkProvider Provider = NetworkProvider::ProviderDummy;
    std::string Credentials;
};

struct GoogleNetworkCredentialsBuilder {
    static NetworkCredentials Create(const std::string& webAppClientId, const std::string& idToken);
};

struct SignInWithAppleNetworkCredentialsBuilder {
    static NetworkCredentials Create(const std::string& identityToken, const std::string& authorizationCode);
};

} // namespace Skerry
