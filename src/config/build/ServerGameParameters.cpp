/*
 * Turns authored server addresses into usable ones. The "{server}" mark is replaced on each call,
 * not at loading, so a later ServerAddress::Set takes effect at the next call.
 */
#include "config/build/ServerGameParameters.h"

#include "config/build/ServerAddress.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ServerGameParameters) {
    type.Field("ServerUrl", &Self::m_serverUrl);
    type.Field("TeamChatServerUrl", &Self::m_teamChatServerUrl);
    type.Field("LeaderboardServerUrl", &Self::m_leaderboardServerUrl);
}

namespace {

std::string Expand(const std::string& address) {
    return Strings::Replace(address, "{server}", ServerAddress::GameServer());
}

} // namespace

std::string ServerGameParameters::ServerUrl() const {
    return Expand(m_serverUrl);
}

std::string ServerGameParameters::TeamChatServerUrl() const {
    const std::string address = Expand(m_teamChatServerUrl);
    const std::string_view http = "http";
    return address.starts_with(http) ? "ws" + address.substr(http.size()) : address;
}

std::string ServerGameParameters::LeaderboardServerUrl() const {
    return Expand(m_leaderboardServerUrl);
}
