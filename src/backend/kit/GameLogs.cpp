#include "backend/kit/GameLogs.h"

#include "backend/kit/Session.h"
#include "engine/base/Crypto.h"

namespace Skerry {

GameLogs::GameLogs(Session& session) : Service("GameLogs", &session) {}

void GameLogs::Post(const std::string& description, const std::vector<Item>& items,
                    Delegate<void(std::int64_t)> onSuccess, Delegate<void(ErrorCode, const std::string&)> onError) {
    Json body = Json::Object({{"description", description}, {"logItems", Json::Array()}});
    for (const Item& item : items) {
        body["logItems"].Add(Json::Object({{"description", item.description},
                                           {"fileName", item.fileName},
                                           {"contentType", item.contentType},
                                           {"content", Crypto::ToBase64(item.content)}}));
    }
    Send({"POST", "gamelogs/1", "player/logs", std::move(body)}, [=](const Reply& reply) {
        if (reply.Succeeded()) return onSuccess(reply.body["id"].Int64Or(0));
        onError(reply.IsNetworkFailure() ? ErrorCode::NetworkError : ErrorCode::OtherError, reply.message);
    });
}

} // namespace Skerry
