#pragma once

#include "engine/base/Delegate.h"

#include <string>

struct PlayerMedalContainer;

// Who the player is to other players.
class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;

    virtual std::string GetPlayerName() = 0;
    virtual int GetPlayerAvatar() = 0;
    virtual const PlayerMedalContainer& GetEventMedals() const = 0;
    virtual std::string GetRandomName() const = 0;
    // Asks the game server; nothing changes unless it agrees.
    virtual void UpdatePlayerProfile(const std::string& name, int avatar, Delegate<void(bool success)> onDone) = 0;
};
