#include "backend/kit/NetworkCredentials.h"

#include <array>
#include <stdexcept>

#include "backend/kit/DeviceInfo.h"
#include "engine/base/Json.h"

namespace Skerry {
namespace {

// In the order of NetworkProvider.
constexpr std::array<std::string_view, 8> NetworkNames = {"facebook", "gamecenter", "dummy",           "kestromid",
                                                          "google",   "",           "signinwithapple", "steam"};

} // namespace

std::string NetworkName(NetworkProvider provider) {
    const std::string_view name = NetworkNames.at(static_cast<std::size_t>(provider));
    if (name.empty()) throw std::invalid_argument("Invalid network");
    return std::string(name);
}

std::optional<NetworkProvider> ParseNetworkName(const std::string& name) {
    const auto found = std::ranges::find(NetworkNames, name);
    if (name.empty() || found == NetworkNames.end()) return std::nullopt;
    return static_cast<NetworkProvider>(found - NetworkNames.begin());
}

NetworkCredentials GoogleNetworkCredentialsBuilder::Create(const std::string& webAppClientId,
                                                           const std::string& idToken) {
    return {NetworkProvider::ProviderGoogle,
            Json::Object({{"applicationClientId", webAppClientId}, {"accessToken", idToken}}).Dump()};
}

NetworkCredentials SignInWithAppleNetworkCredentialsBuilder::Create(const std::string& identityToken,
                                                                    const std::string& authorizationCode) {
    const Json credentials = Json::Object({{"bundleId", DeviceInfo::BundleId()},
                                           {"identityToken", identityToken},
                                           {"authorizationCode", authorizationCode}});
    return {NetworkProvider::ProviderSignInWithApple, credentials.Dump()};
}

} // namespace Skerry
