#pragma once

#include "server/Controls.h"
#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// Where what the game reports ends up: analytics events, game logs and push registrations. Only the latest events and
// logs are kept, of each player and of everyone, and nothing leaves the machine.
class Telemetry {
public:
    Telemetry(Host& host, Accounts& accounts);

private:
    void KeepTotals();
    void KeepWithin(const char* kind, double megabytes);
    Response TakeEvents(const Request& request);
    Response TakeLog(const Request& request);
    void AddPushRoutes();
    // One line each, oldest first: the name, then the parameters as JSON.
    std::string ListEvents(const Controls::Arguments& arguments) const;
    // One line each, oldest first: the id, then the report as it came, its files in Base64.
    std::string ListLogs(const Controls::Arguments& arguments) const;
    std::string ListPushDevices(const Controls::Arguments& arguments) const;

    Host& m_host;
    Accounts& m_accounts;
};

} // namespace Server
