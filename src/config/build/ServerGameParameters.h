#pragma once

#include <string>
#include "core/util/runtime/DisposableDataAsset.h"

// Where the game's own servers are, in one environment. In an authored address, "{server}" stands for the game server
// that the program was started with.
class ServerGameParameters : public DisposableDataAsset {
    DESCRIBED(ServerGameParameters, DisposableDataAsset)

public:
    // None ends in a slash.
    std::string ServerUrl() const;
    std::string TeamChatServerUrl() const;
    std::string LeaderboardServerUrl() const;

private:
    std::string m_serverUrl;
    std::string m_teamChatServerUrl;
    std::string m_leaderboardServerUrl;
};
