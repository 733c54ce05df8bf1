/*
 * Fetches the configuration payload and passes it on only if the signature computed with the
 * client secret equals the one in the reply.
 */
#include "backend/kit/AppConfiguration.h"

#include "backend/kit/Session.h"
#include "backend/kit/Signatures.h"
#include "engine/base/Crypto.h"

namespace Skerry {

AppConfiguration::AppConfiguration(Session& session) : Service("AppConfiguration", &session) {}

void AppConfiguration::Fetch(Delegate<void(const std::string&)> onSuccess,
                             Delegate<void(ErrorCode, const std::string&)> onError) {
    Send({"GET", "configmaster/1", "configuration"}, [=, this](const Reply& reply) {
        if (!reply.Succeeded() || !m_session) {
            return onError(reply.IsNetworkFailure() ? ErrorCode::ErrorNetwork : ErrorCode::ErrorOther, reply.message);
        }
        const std::string payload = reply.body["payload"].StringOr("");
        // Computed over the payload string exactly as it was received; parsing and rewriting it
        // before this point could change the text and break the match.
        const std::string signature = Signatures::OfConfiguration(m_session->Parameters().ClientSecret, payload);
        if (!Crypto::SecretsEqual(signature, reply.body["signature"].StringOr(""))) {
            return onError(ErrorCode::ErrorSignatureMismatch, "Signature didn't match");
        }
        // Reached only after a match, so a failed fetch leaves the earlier signature in place.
        m_signature = signature;
        onSuccess(payload);
    });
}

} // namespace Skerry
