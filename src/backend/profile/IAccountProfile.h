#pragma once

#include <cstdint>
#include <string>

struct PlayerProfileResponse;

// What the backend reads and writes of the player's profile: the name and the seed that its requests carry, the
// profile in the server's state, and whether that state belongs to another account than the save.
class IAccountProfile {
public:
    virtual ~IAccountProfile() = default;

    // The name to propose to the server; empty once the server has set one.
    virtual std::string GetPlayerNameForRequest() = 0;
    // The same for ever, from the first call on.
    virtual std::int64_t GetInitialSeed() = 0;
    virtual void SetPlayerResponse(const PlayerProfileResponse& profile) = 0;
    // The server has sent a tag other than the stored one.
    virtual bool IsAccountChanged() const = 0;
    virtual void RecoverAccount() = 0;
};
