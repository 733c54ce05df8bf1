#pragma once

#include <string>

#include "engine/base/Json.h"
#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// Keeps each player's answers to the consents of the build's "consents.json", and any scheduled erasure of their data.
// A consent with a "minimumAge" is answered by the age check; the age itself is not kept.
class ConsentDesk {
public:
    ConsentDesk(Host& host, Accounts& accounts);

private:
    Response List(const Request& request);
    Response TakeAnswer(const Request& request);
    Response TakeAge(const Request& request);
    Response ErasureState(const Request& request);

    void Store(const std::string& playerId, const std::string& consentId, const std::string& answer);
    Json Describe(const std::string& playerId, const std::string& consentId, const Request& request) const;

    Host& m_host;
    Accounts& m_accounts;
    const Json m_consents;
};

} // namespace Server
