#include "server/cloud/MessageFeeds.h"

#include "engine/base/Json.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {

MessageFeeds::MessageFeeds(Host& host, Accounts& accounts) {
    // TODO(player-messages): keep feeds and direct messages, with their read marks, claims and reports.
    host.AddCloudRoute("GET", "playercomm/1", "players/{player}/feeds", [&accounts](const Request& request) {
        accounts.Authenticate(request);
        return Response::Of(Json::Object({{"feeds", Json::Array()}}));
    });
    host.AddCloudRoute("GET", "playercomm/1", "players/{player}/messages", [&accounts](const Request& request) {
        accounts.Authenticate(request);
        return Response::Of(Json::Object({{"directMessages", Json::Array()}, {"feeds", Json::Array()}}));
    });
}

} // namespace Server
