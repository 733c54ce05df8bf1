#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ServerRequestHandler;
class SkerryService;

// The map's button that shows the saga leaderboard, or says that it needs the game server.
class LeaderboardButton : public Behaviour {
    DESCRIBED(LeaderboardButton, Behaviour)

public:
    void OpenLeaderboard();

private:
    void OnAwake() override;

    Inject<ServerRequestHandler> m_serverRequestHandler;
    Inject<SkerryService> m_skerryService;
};
