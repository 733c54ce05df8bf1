#pragma once

#include <map>
#include <string>

#include "backend/kit/NetworkCredentials.h"
#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"
#include "engine/reflect/Enum.h"

namespace Skerry {

// The backend's player of a session, with the sign-in networks linked to it.
class Player : public Service {
public:
    enum class ErrorCode {
        ErrorInvalidParameters,
        ErrorConflict,
        ErrorDuplicateNetwork,
        ErrorNotFound,
        ErrorNetworkFailure,
        ErrorInvalidAccessToken,
        ErrorOtherReason,
    };
    friend ENUM_NAMES(ErrorCode, ErrorInvalidParameters, ErrorConflict, ErrorDuplicateNetwork, ErrorNotFound,
                      ErrorNetworkFailure, ErrorInvalidAccessToken, ErrorOtherReason)

        using SuccessCallback = Delegate<>;
    using FailureCallback = Delegate<void(ErrorCode)>;

    Player(Session& session, const Json& loginAnswer);

    const std::string& PlayerId() const { return m_playerId; }
    const std::string& CustomerId() const { return m_customerId; }
    // Each linked network with that network's id for the player.
    const std::map<NetworkProvider, std::string>& Networks() const { return m_networks; }

    // With `acquireIfUsed` the link is taken from any other player who has it.
    void AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, SuccessCallback onSuccess,
                    FailureCallback onFailure);
    void AddNetwork(const NetworkCredentials& credentials, SuccessCallback onSuccess, FailureCallback onFailure);
    void RemoveNetwork(NetworkProvider provider, SuccessCallback onSuccess, FailureCallback onFailure);

private:
    void ChangeNetworks(Call call, const char* uninitializedMessage, SuccessCallback onSuccess,
                        FailureCallback onFailure);
    void AdoptNetworks(const Json& networks);

    std::string m_playerId;
    std::string m_customerId;
    std::map<NetworkProvider, std::string> m_networks;
};

} // namespace Skerry
