#pragma once

namespace Server {

class Accounts;
class Host;

// The player-message service. Nobody publishes to the local server, so every player has no feeds and no messages.
class MessageFeeds {
public:
    MessageFeeds(Host& host, Accounts& accounts);
};

} // namespace Server
