#pragma once

#include "server/Controls.h"
#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// The form that the testers' console posts its logs to, in numbered chunks of one upload each. Each player's newest
// uploads are kept, within the sizes that the server's settings give, and a control puts one's chunks together.
class TestersLogs {
public:
    static constexpr const char* Path = "/testers/log-form";
    static constexpr std::size_t LargestChunk = 5000;
    static constexpr std::int64_t MostChunks = 4000;
    static constexpr std::int64_t UploadsKept = 20;

    TestersLogs(Host& host, Accounts& accounts);

private:
    Response TakeChunk(const Request& request);
    // Without an id, one line an upload, newest last: its id, the build, how many of its chunks came, and once all
    // have come, the sizes of its log and of its screenshot. With one, that upload's log text.
    std::string List(const Controls::Arguments& arguments) const;

    Host& m_host;
    Accounts& m_accounts;
};

} // namespace Server
