/*
 * Bundles the whole backend into one object whose construction order is the declaration order of
 * its members. Each service is handed references to members declared above it, so moving a line up
 * past one that it names would pass on an object not yet built. Destruction runs in reverse, so
 * the host outlives everything that refers to it.
 */
#pragma once

#include "server/Host.h"
#include "server/cloud/Accounts.h"
#include "server/cloud/AssetShelf.h"
#include "server/cloud/Configuration.h"
#include "server/cloud/ConsentDesk.h"
#include "server/cloud/MessageFeeds.h"
#include "server/cloud/Store.h"
#include "server/cloud/SupportDesk.h"
#include "server/cloud/Telemetry.h"
#include "server/cloud/TestersLogs.h"
#include "server/game/GameServer.h"
#include "server/game/Leaderboards.h"
#include "server/game/TeamChat.h"
#include "server/game/TeamDirectory.h"

namespace Server {

// Every service of the backend and the game server, each after those that it needs.
struct Services {
    explicit Services(ServerOptions options) : host(std::move(options)) {}

    Host host;
    Accounts accounts{host};
    Configuration configuration{host, accounts};
    AssetShelf assetShelf{host, accounts};
    ConsentDesk consentDesk{host, accounts};
    Telemetry telemetry{host, accounts};
    TestersLogs testersLogs{host, accounts};
    MessageFeeds messageFeeds{host, accounts};
    SupportDesk supportDesk{host, accounts};
    Store store{host, accounts};
    TeamDirectory teamDirectory{host, accounts, configuration};
    TeamChat teamChat{host, teamDirectory};
    // Takes five other services, so it has to stay below the store, the team directory and the
    // message feeds.
    GameServer gameServer{host, accounts, configuration, store, teamDirectory, messageFeeds};
    Leaderboards leaderboards{host, accounts};
};

} // namespace Server
