/*
 * Declares the player requests, whose template argument decides whether an answer is decoded into
 * a record or kept as text.
 */
#pragma once

#include "backend/requests/RequestBase.h"
#include "backend/responses/PlayerStateResponse.h"

class ProfileUpdateRequest : public RequestBase<PlayerStateResponse> {
public:
    ProfileUpdateRequest(const std::string& name, int avatar);
};

class RequestPublicPlayerProgress : public RequestBase<PlayerPublicStateResponse> {
public:
    explicit RequestPublicPlayerProgress(const std::string& playerId);
};

/* Response stays null even on success, because ServerRequestHandler does not decode the answer to
   a DELETE. */
class DeletePlayerDataRequest : public RequestBase<std::string> {
public:
    DeletePlayerDataRequest();
};
