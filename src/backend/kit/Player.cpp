#include "backend/kit/Player.h"

#include "backend/kit/Session.h"

namespace Skerry {
namespace {

Player::ErrorCode ErrorCodeOf(const Reply& reply) {
    using enum Player::ErrorCode;
    if (reply.IsNetworkFailure()) return ErrorNetworkFailure;
    const std::string error = reply.Error();
    if (error == "InvalidParameters") return ErrorInvalidParameters;
    if (error == "Conflict") return ErrorConflict;
    if (error == "DuplicateNetwork") return ErrorDuplicateNetwork;
    if (error == "NotFound") return ErrorNotFound;
    if (error == "InvalidAccessToken") return ErrorInvalidAccessToken;
    return ErrorOtherReason;
}

} // namespace

Player::Player(Session& session, const Json& loginAnswer)
    : Service("Player", &session),
      m_playerId(loginAnswer["playerId"].StringOr("")),
      m_customerId(loginAnswer["customerId"].StringOr("")) {
    AdoptNetworks(loginAnswer["networks"]);
}

void Player::AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, SuccessCallback onSuccess,
                        FailureCallback onFailure) {
    Json body = Json::Object({{"type", NetworkName(credentials.Provider)},
                              {"credentials", credentials.Credentials},
                              {"acquireNetworkIfUsed", acquireIfUsed}});
    ChangeNetworks({"POST", Session::ServiceName, PathWithId("players/", m_playerId, "/networks"), std::move(body)},
                   "You can't add network to dummy uninitialized player.", onSuccess, onFailure);
}

void Player::AddNetwork(const NetworkCredentials& credentials, SuccessCallback onSuccess, FailureCallback onFailure) {
    AddNetwork(credentials, false, onSuccess, onFailure);
}

void Player::RemoveNetwork(NetworkProvider provider, SuccessCallback onSuccess, FailureCallback onFailure) {
    const std::string path = PathWithId("players/", m_playerId, "/networks/" + NetworkName(provider));
    ChangeNetworks({"DELETE", Session::ServiceName, path}, "You can't remove network from dummy uninitialized player.",
                   onSuccess, onFailure);
}

void Player::ChangeNetworks(Call call, const char* uninitializedMessage, SuccessCallback onSuccess,
                            FailureCallback onFailure) {
    const auto onReply = [=, this](const Reply& reply) {
        if (!reply.Succeeded()) return onFailure(ErrorCodeOf(reply));
        AdoptNetworks(reply.body["networks"]);
        onSuccess();
    };
    if (!m_session) return FailLater("Can't accomplish request - session was disposed!", onReply);
    // A login answer without a player id makes a player that stands for none.
    if (m_playerId.empty()) return FailLater(uninitializedMessage, onReply);
    Send(std::move(call), onReply);
}

void Player::AdoptNetworks(const Json& networks) {
    m_networks.clear();
    if (!networks.IsObject()) return;
    for (const auto& [name, id] : networks.Members()) {
        if (const auto provider = ParseNetworkName(name)) m_networks[*provider] = id.StringOr("");
    }
}

} // namespace Skerry
