/*
 * Each constructor fills in the path and, where needed, the method and body; a request that sets
 * no method stays a GET.
 */
#include "backend/requests/PlayerRequests.h"

#include "backend/kit/Service.h"

ProfileUpdateRequest::ProfileUpdateRequest(const std::string& name, int avatar) {
    Type = HttpRequestType::POST;
    Url = "player/profile";
    PostData = Json::Object({{"nick", name}, {"avatar", avatar}}).Dump();
}

RequestPublicPlayerProgress::RequestPublicPlayerProgress(const std::string& playerId) {
    Url = Skerry::PathWithId("player/", playerId, "/public");
}

DeletePlayerDataRequest::DeletePlayerDataRequest() {
    Type = HttpRequestType::DELETE;
    Url = "player/state";
}
