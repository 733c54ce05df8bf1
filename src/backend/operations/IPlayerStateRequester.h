#pragma once

struct PlayerStateResponse;

// A global service that is handed the whole player state after every sync.
class IPlayerStateRequester {
public:
    virtual ~IPlayerStateRequester() = default;
    virtual void SetPlayerStateResponse(const PlayerStateResponse& response) = 0;
};
