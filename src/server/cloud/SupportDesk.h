#pragma once

#include "server/Controls.h"
#include "server/http/HttpMessages.h"
#include "server/store/SenderShares.h"

namespace Server {

class Accounts;
class Host;

// The customer-support desk: each player's requests, with the hidden fields that the game attaches, and the comments
// of the agents who answer them. A control plays the agent.
class SupportDesk {
public:
    static constexpr std::size_t LongestText = 4000;
    static constexpr std::size_t MostFields = 8;
    static constexpr std::size_t LongestFieldName = 64;
    // A player's newest requests are kept, with their answers; one who writes more loses the oldest.
    static constexpr std::int64_t MostKeptRequests = 50;

    SupportDesk(Host& host, Accounts& accounts);

private:
    void KeepTotal();
    Response Requests(const Request& request);
    Response CreateRequest(const Request& request);
    std::string Answer(const Controls::Arguments& arguments);
    std::string List(const Controls::Arguments& arguments) const;

    Host& m_host;
    Accounts& m_accounts;
    SenderShares m_shares;
};

} // namespace Server
